// Keeping the camp and the progress record in line: buildings, farm plots and the pen.
#include <algorithm>

#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "crafting/building/building_constraints.h"
#include "crafting/facilities/auto_yield_panel.h"
#include "crafting/facilities/cropland.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr int kIdleSlotSeconds = 120;
constexpr engine::Color kTilledEarth = engine::Color::FromBytes(156, 119, 86);
/// No place or angle in a sound record comes near this.
constexpr float kLargestCoordinate = 1e5F;

// The comparison is strict and made for each component, so a NaN fails it just as an infinity
// does.
bool IsSound(Vec3 numbers) { return glm::all(glm::lessThan(glm::abs(numbers), Vec3(kLargestCoordinate))); }

/// What a building from the knapsack starts with.
void Furnish(BuildData& record) {
  const bool collectsWater = record.propID == PropID::B_WaterDevice;
  for (AutoYieldData& slot : record.AutoYieldDataArr) {
    slot.propID = collectsWater ? PropID::C_Water : PropID::Null;
    slot.time = collectsWater ? AutoYieldPanel::kSecondsPerWater : kIdleSlotSeconds;
  }
  // One slot is open from the start; UnLockAutoYieldPos opens others later.
  record.AutoYieldDataArr.front().isUnlock = true;
  if (record.propID == PropID::B_Storage)
    record.knapsackData = Inventory().CreateKnapsack(KnapsackType::SaveBox, "储物箱");
}

}  // namespace

// A piece passes by its name alone. Any other name must read as a PropID whose kind digit marks a
// building, and must have a template under Building/, the folder that LoadBuildings instantiates
// from.
bool BuildMananger::IsPlaceable(std::string_view name) {
  if (piece::IsPiece(name)) return true;
  const auto id = engine::EnumFromName<PropID>(name);
  return id && KindDigit(*id) == static_cast<int>(PropType::Bulidng) &&
         engine::Template::Find(fmt::format("Building/{}", name));
}

void BuildMananger::LoadBuildings() {
  // Runs before the loop because tilling a plot can append to buildData, which could invalidate
  // the iteration below.
  UpdateCropland();
  UpdateRail();
  for (const auto& record : Progress().buildData) {
    // Plots are nodes of the scene itself and UpdateCropland has dealt with them, so there is
    // nothing to instantiate.
    if (record->propID == PropID::B_Cropland) continue;
    if (!IsPlaceable(record->name) || !IsSound(record->Position()) || !IsSound(record->Angles())) {
      engine::LogError("The saved building \"{}\" cannot be rebuilt and is left out", record->name);
      continue;
    }
    Node& object = engine::Load<engine::Template>("Building/" + record->name)
                       ->Instantiate(record->Position(), engine::FromEuler(record->Angles()), buildings);
    // SaveBulidData finds a record by the object's name, so the two must agree.
    object.SetName(record->name);
    object.Add<BuildingData>().buildData = record;
  }
}

std::shared_ptr<BuildData> BuildMananger::FindRecord(std::string_view name, Vec3 position) const {
  const auto& records = Progress().buildData;
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record->Matches(name, position); });
  return found == records.end() ? nullptr : *found;
}

// The lookup goes by formerPosition, where the record was last placed, not by where the object is
// now. A building moved from x = 1 to x = 4 is found at 1; its record is then set to 4 and keeps
// its slots and knapsack. Without a match a new record is appended. SaveProgress is left to the
// caller.
std::shared_ptr<BuildData> BuildMananger::SaveBulidData(const Node& object, PropID propID, Vec3 formerPosition) {
  if (auto moved = FindRecord(object.Name(), formerPosition)) {
    moved->SetPlace(object.Position(), object.Euler());
    return moved;
  }
  auto record = std::make_shared<BuildData>();
  record->propID = propID;
  record->name = object.Name();
  record->SetPlace(object.Position(), object.Euler());
  // Cropland goes without Furnish, since TillPlot opens a plot's first slot itself.
  if (propID != PropID::Null && propID != PropID::B_Cropland) Furnish(*record);
  Progress().buildData.push_back(record);
  return record;
}

void BuildMananger::UnLockAutoYieldPos(const std::shared_ptr<BuildData>& record, int index) {
  // The record may come from a video's callback, and by then the building can be gone from the
  // progress. A live pointer alone does not prove that it is still listed.
  if (std::ranges::count(Progress().buildData, record) == 0 || !record->Slot(index)) return;
  record->Slot(index)->isUnlock = true;
  SaveProgress();
}

void BuildMananger::UnLockCropland(int index) {
  auto& unlocked = Progress().croplandUnlockArr;
  if (index < 0 || index >= std::ssize(unlocked) || unlocked[index]) return;
  if (Progress().gold < kCroplandPrice) return UI().ShowToast("金币不足", true);

  // The flag must be set before UpdateCropland, which tills only plots whose flag is set.
  unlocked[index] = true;
  DataManager::instance->UpdateGold(-kCroplandPrice);
  UpdateCropland();
  UI().ShowToast(PathData::Toast_Unlocked, true);
  Inventory().SavePlayerPropData(PropID::B_Cropland, 1, PropGetType::Build);
  SaveProgress();
}

void BuildMananger::UpdateCropland() {
  if (!GameScene::instance) return;
  const Node& plots = *GameScene::instance->croplands;
  const auto& unlocked = Progress().croplandUnlockArr;
  // Flags and plots pair up by index, so with unequal counts no plot is touched.
  if (plots.ChildCount() != std::ssize(unlocked)) return engine::LogError("数据不合理");

  for (int i = 0; i < plots.ChildCount(); ++i) {
    if (unlocked[i] && plots.Child(i).Name() == PathData::B_Cropland_Notdp) TillPlot(plots.Child(i));
  }
}

void BuildMananger::TillPlot(Node& plot) {
  // The record keeps the untilled name, which the plot has again at every start.
  const auto record = SaveBulidData(plot, PropID::B_Cropland, plot.Position());
  record->AutoYieldDataArr.front().isUnlock = true;
  plot.Add<BuildingData>().buildData = record;
  plot.Add<Cropland>();

  plot.Child(0).SetActive(false);
  plot.Require<engine::MeshRenderer>().GetMaterial().color = kTilledEarth;
  // Renaming has to follow SaveBulidData, whose lookup needs the untilled name. It also makes
  // UpdateCropland pass over this plot from now on.
  plot.SetName(PropName(PropID::B_Cropland));
}

void BuildMananger::UpdateRail() {
  if (!GameScene::instance) return;
  Node& parent = *GameScene::instance->nativeBuildings;
  for (const auto& [propID, level] : Progress().nativeBuildList) {
    // The first level's model is the scene's own.
    const BuildUpgradeData* row = level > 1 ? GetNativeBuildUpgradeData(propID, false) : nullptr;
    const auto old = std::ranges::find(parent.Children(), PropName(propID), &Node::Tag);
    // A model that already bears the name of its level's row stays, so a repeated call changes
    // nothing.
    if (!row || old == parent.Children().end() || (*old)->Name() == row->name) continue;

    // Bound before Instantiate adds a child to the same parent, which could invalidate `old`.
    Node& replaced = **old;
    // A row with exactly three numbers sets the place; with any other length the new model stands
    // where the old one did.
    const Vec3 position = row->pos.size() == 3 ? Vec3(row->pos[0], row->pos[1], row->pos[2]) : replaced.Position();
    engine::Load<engine::Template>("Building/" + row->name)
        ->Instantiate(position, replaced.Rotation(), &parent)
        .SetName(row->name);
    replaced.Destroy();
  }
}

int BuildMananger::GetNativeBuildLv(PropID propID) const {
  const PropTable* entry = FindRow(Progress().nativeBuildList, &PropTable::propID, propID);
  return entry ? entry->count : 0;
}

// With isAddLv the row is that of the next level, so level 1 asks for lv 2 while kHighestLevel is
// above 1; at the highest level it stays the current one. The result is null for a building that
// is not listed or has no such row, and otherwise points into PropData::buildUpgradeData.
const BuildUpgradeData* BuildMananger::GetNativeBuildUpgradeData(PropID propID, bool isAddLv) const {
  const int level = GetNativeBuildLv(propID);
  if (level == 0) return nullptr;
  const int wanted = isAddLv && level < kHighestLevel ? level + 1 : level;
  const auto& rows = PropData::buildUpgradeData;
  const auto found =
      std::ranges::find_if(rows, [&](const auto& row) { return row.propID == propID && row.lv == wanted; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace game
