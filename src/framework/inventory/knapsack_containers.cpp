// KnapsackManager: the catalogue, and the making and finding of containers.
#include <algorithm>
#include <stdexcept>

#include "creatures/ai/enemy_ai.h"
#include "engine/scene/world.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"

namespace game {
namespace {

// These names are also the keys by which saved containers are found. Changing one makes
// InitKnapsackData miss the saved container and create an empty one.
constexpr char kPocketName[] = "背包";
constexpr char kEquipmentColumnName[] = "装备栏";
constexpr char kMailName[] = "邮箱";
constexpr std::pair<KnapsackType, const char*> kStandardKnapsacks[] = {
    {KnapsackType::Pocket, kPocketName},
    {KnapsackType::EquipmentColumn, kEquipmentColumnName},
    {KnapsackType::Mail, kMailName}};

template <class Kind, class Row>
std::shared_ptr<Prop> MakeIfListed(const std::vector<Row>& table, PropID propID) {
  return FindRow(table, &Row::propID, propID) ? std::make_shared<Kind>(propID) : nullptr;
}

// Turns use before loading into a clear exception instead of a null dereference.
KnapsackData& RequireLoaded(const std::shared_ptr<KnapsackData>& container) {
  if (!container) throw std::logic_error("the inventory is used before a game was started or continued");
  return *container;
}

}  // namespace

KnapsackData& Pocket() { return RequireLoaded(Inventory().Knapsack_Pocket); }
KnapsackData& EquipmentColumn() { return RequireLoaded(Inventory().Knapsack_EquipmentColumn); }
KnapsackData& MailBox() { return RequireLoaded(Inventory().Knapsack_Mail); }

void KnapsackManager::OnCreate() {
  // The first manager created stays the instance; a later one does not replace it.
  if (!instance) instance = this;
}

// Builds a new object on each successful call, so callers do not share one. It gives null both for
// an ID missing from its table and for a kind that has no case.
std::shared_ptr<Prop> KnapsackManager::GetPropData(PropID propID) {
  switch (static_cast<PropType>(KindDigit(propID))) {
    case PropType::Material:
      return MakeIfListed<MaterialProp>(PropData::materialJsonData, propID);
    case PropType::Consumab:
      return MakeIfListed<ConsumablesProp>(PropData::consumablesJsonData, propID);
    case PropType::Equipment:
      return MakeIfListed<EquipmentProp>(PropData::equipmentJsonData, propID);
    case PropType::Weapon:
      return MakeIfListed<WeaponProp>(PropData::weaponJsonData, propID);
    case PropType::Bulidng:
      return MakeIfListed<BuildingProp>(PropData::bulidingJsonData, propID);
    case PropType::Zoo:
      return PropData::GetZooData(propID) ? std::make_shared<ZooProp>(propID) : nullptr;
  }
  return nullptr;
}

const MakeData* KnapsackManager::GetMakeData(PropID propID) { return PropData::GetMakeData(propID); }

int KnapsackManager::CountMissingStandardKnapsacks(const KnapsackDataList& list) {
  return static_cast<int>(std::ranges::count_if(
      kStandardKnapsacks, [&](const auto& standard) { return !FindKnapsackByName(list, standard.second); }));
}

// Prepares the containers after a save is loaded or begun. The counter is first raised to the
// highest saved id: with a counter of 2 and ids up to 5 it becomes 5, and the next container gets
// 6.
void KnapsackManager::InitKnapsackData() {
  SaveModuleData& progress = Progress();
  KnapsackDataList& saved = progress.saveKnapsackDataList;
  // A file may have lost its counter, and the next id must be free.
  for (const auto& container : saved)
    progress.saveKnapsackSoleID = std::max(progress.saveKnapsackSoleID, container->id);

  for (const auto& [type, name] : kStandardKnapsacks) {
    // Only missing containers are created, so saved ones keep their contents.
    if (!FindKnapsackByName(saved, name)) CreateKnapsack(type, name, &saved);
  }
  // Has to follow the loop, so that new containers are found too, and precede the use of
  // Knapsack_EquipmentColumn below.
  GetKnapsackData();

  // The hands and the quick slot are reached by their numbers.
  const KnapsackJsonData& size = PropData::knapsackJsonData[static_cast<int>(KnapsackType::EquipmentColumn)];
  // Tops up a shorter saved column: a table size of 8 with 6 saved slots adds 2.
  Knapsack_EquipmentColumn->AppendEmptySlots(size.row * size.line - Knapsack_EquipmentColumn->SlotCount());
}

// The members share their objects with the saved list, so changes made through Pocket() are
// changes to the progress data.
void KnapsackManager::GetKnapsackData() {
  const KnapsackDataList& saved = Progress().saveKnapsackDataList;
  Knapsack_Pocket = FindKnapsackByName(saved, kPocketName);
  Knapsack_EquipmentColumn = FindKnapsackByName(saved, kEquipmentColumnName);
  Knapsack_Mail = FindKnapsackByName(saved, kMailName);
}

// Without a list the container is loose: it keeps id 0, uses up no number and is not put among the
// saved ones. With a list it gets the next id and is stored there.
std::shared_ptr<KnapsackData> KnapsackManager::CreateKnapsack(KnapsackType knapsackType, std::string name,
                                                              KnapsackDataList* knapsackDataList,
                                                              std::shared_ptr<KnapsackSaveContainer3D> container3D) {
  // Throws std::out_of_range when the table has no row for this type.
  const KnapsackJsonData& size = PropData::knapsackJsonData.at(static_cast<std::size_t>(knapsackType));
  auto container = std::make_shared<KnapsackData>();
  container->id = 0;
  if (knapsackDataList) {
    // Looks ahead without taking the number, so a clash returns null and leaves the counter as it
    // was.
    const int nextID = Progress().saveKnapsackSoleID + 1;
    if (std::ranges::count(*knapsackDataList, nextID, &KnapsackData::id) > 0) {
      engine::Log("已存在具有相同的 id ：{}", nextID);
      return nullptr;
    }
    container->id = GetKnapsackSoleID();
    // The list holds the same object, so the fields set below show up there as well.
    knapsackDataList->push_back(container);
  }
  container->knapsackType = knapsackType;
  // An unnamed container is called by its id, such as "7", so the id has to be set before this.
  container->name = name.empty() ? std::to_string(container->id) : std::move(name);
  container->container3D = std::move(container3D);
  container->row = size.row;
  container->maxRow = size.maxRow;
  container->lineNum = size.line;
  container->AppendEmptySlots(size.row * size.line);
  SaveProgress();
  return container;
}

int KnapsackManager::GetKnapsackSoleID() { return ++Progress().saveKnapsackSoleID; }

std::shared_ptr<KnapsackData> KnapsackManager::FindKnapsackByName(const KnapsackDataList& list,
                                                                  std::string_view knapsackName) {
  // Gives the first match in list order if several containers share a name.
  const auto found = std::ranges::find(list, knapsackName, &KnapsackData::name);
  return found == list.end() ? nullptr : *found;
}

bool KnapsackManager::ExpansionKnapsackRow(KnapsackData& knapsackData) {
  if (knapsackData.row >= knapsackData.maxRow) {
    engine::Log("背包行数已达到最大");
    return false;
  }
  ++knapsackData.row;
  // New slots go at the end, so existing slot numbers stay valid.
  knapsackData.AppendEmptySlots(knapsackData.lineNum);
  SaveProgress();
  return true;
}

// Makes a loose container of loot named after the creature. It is still returned, but empty, when
// the two drop lists differ in length.
std::shared_ptr<KnapsackData> KnapsackManager::CreateZooAssetsKnapsack(const EnemyAI& enemyAI) {
  auto loot = CreateKnapsack(KnapsackType::ZooBackpack, enemyAI.aiName);
  if (enemyAI.propArr.size() != enemyAI.countArr.size()) {
    engine::Log("数据组长度不一致");
    return loot;
  }
  for (std::size_t i = 0; i < enemyAI.propArr.size(); ++i) {
    // Varies the listed count by one either way, so a 3 has the bounds 2 and 4. A draw of 0 makes
    // AddProp return without adding anything.
    const int count = engine::Rng().Int(enemyAI.countArr[i] - 1, enemyAI.countArr[i] + 1);
    // Marked Gether so that the gain can be counted when the loot reaches the pocket.
    AddProp(*loot, enemyAI.propArr[i], count, false, PropGetType::Gether);
  }
  return loot;
}

// Replaces the slots with as many empty ones, so rows gained by expansion are kept. It does not
// save by itself.
void KnapsackManager::DestroyKnapsackData(KnapsackData& knapsackData) {
  const int count = knapsackData.SlotCount();
  knapsackData.propDataList.clear();
  knapsackData.AppendEmptySlots(count);
}

void KnapsackManager::DestroyKnapsack(int knapsackID, KnapsackDataList& list) {
  const auto found = std::ranges::find(list, knapsackID, &KnapsackData::id);
  if (found == list.end()) return;
  // Drops the list's share only; the object lives on while another shared_ptr holds it.
  list.erase(found);
  SaveProgress();
  engine::Log("背包删除成功：{}", knapsackID);
}

}  // namespace game
