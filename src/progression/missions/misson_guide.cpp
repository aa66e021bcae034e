#include "progression/missions/misson_guide.h"

#include <algorithm>

#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "crafting/production/make_panel.h"
#include "creatures/ai/enemy_ai.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/maps/trace_type.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {

namespace {

struct DebugKey {
  engine::Key key;
  std::size_t row;
};
constexpr DebugKey kDebugKeys[] = {{engine::Key::Z, 2}, {engine::Key::X, 6}, {engine::Key::C, 20}};

/// How deep the search for a missing material looks into the recipes of materials that are made themselves; it
/// also stops a recipe that, by a fault of the tables, needs itself.
constexpr int kRecipeDepth = 2;
/// Within so many metres of a place where creatures come back, he is there; beyond the second, he has left it.
constexpr float kAtSpawnerMetres = 3;
constexpr float kLeftSpawnerMetres = 8;

bool Holds(const std::vector<PropID>& ids, PropID id) { return std::ranges::find(ids, id) != ids.end(); }

bool CheckMissonGuideTarget(const Prop3D& prop3D, PropID targetPropID) {
  return prop3D.propID == targetPropID || Holds(prop3D.mapAssetsGoData->propArr, targetPropID);
}

/// How many of the material a world object gives when taken: a grass clump is worth a longer walk than a bush.
float YieldOf(const Prop3D& object, PropID material) {
  const MapAssetsGoData& row = *object.mapAssetsGoData;
  for (std::size_t i = 0; i < row.propArr.size() && i < row.countArr.size(); ++i) {
    if (row.propArr[i] == material) return static_cast<float>(row.countArr[i]);
  }
  return 1;
}

bool IsHavePropInEnemy(const EnemyAI& enemyAI, PropID propID) { return Holds(enemyAI.propArr, propID); }

bool IsHavePropInEnemy(PropID enemyID, PropID propID) {
  const MapAssetsZooData* row = PropData::GetZooData(enemyID);
  return row && Holds(row->propArr, propID);
}

bool IsMaterialOrConsumable(PropID propID) { return KindDigit(propID) <= static_cast<int>(PropType::Consumab); }

/// How often the recipe is made for at least `count` of its product.
int Makings(const MakeData& recipe, int count) {
  const int batch = std::max(recipe.makeCount, 1);
  return (count + batch - 1) / batch;
}

/// Selecting the recipe ends the guidance.
void OpenRecipe(PropID product) {
  KnapsackList& recipes = *UI().ShowCoreSystemPanel(PathData::UIPanel_MakePanel).Require<MakePanel>().knapsackList;
  recipes.isSelectFirst = false;
  recipes.GuideSelectItemGrid(product);
}

}  // namespace

MissonGuide* MissonGuide::Guiding() {
  MissonGuide* guide = GuidanceMananger::instance ? GuidanceMananger::instance->missonGuide.Get() : nullptr;
  return guide && guide->currentMissonData ? guide : nullptr;
}

void MissonGuide::OnFirstFrame() { propArr = Candidates::FindWorldObjects(); }

void MissonGuide::OnFrame() {
  if (currentMissonData) GetNearObj();
  ReadDebugKeys();
}

void MissonGuide::ReadDebugKeys() {
  for (const auto& [key, row] : kDebugKeys) {
    if (!engine::GetInput().WasKeyPressed(key) || engine::ui::TextField::IsAnyFocused()) continue;
    if (row < PropData::missionData.size()) StartGuide(PropData::missionData[row]);
  }
}

void MissonGuide::StartGuide(const MissionData& missonData) {
  if (Progress().guideStep < GuidanceMananger::kLastStep) {
    UI().ShowToast("新手引导阶段，无法使用该功能", true);
    return;
  }
  ExitGuide();
  currentMissonData = &missonData;
  if (missonData.propGetType == PropGetType::Null) engine::Log("当前任务无法指引");
  if (missonData.propGetType == PropGetType::Make) MakeMissonGuide();
  if (missonData.propGetType == PropGetType::Build) BuildMissonGuide();
}

void MissonGuide::ExitGuide() {
  engine::Log("退出任务指引");
  currentMissonData = nullptr;
  guideTarget.Clear();
  waitedAt = nullptr;
  makeProp = PropID::Null;
  makeItem = PropID::Null;
  fetchProp = PropID::Null;
}

void MissonGuide::MakeMissonGuide() {
  const PropID item = currentMissonData->missionPropID;
  const MakeData* recipe = PropData::GetMakeData(item);
  if (!recipe || recipe->makePos.empty()) return;
  // Where it is made comes first: the building's own recipe is shown while there is none.
  if (const PropID place = recipe->makePos.front(); place != PropID::B_Knapsack) {
    makeProp = place;
    UpdatePropList(place);
    makeProp = PropID::Null;
    if (guideList.IsEmpty()) return MakeAt(item);
  }
  // A player who lacks a material is first led to where it grows or roams, as for a gathering mission: the making
  // screen would only tell him that he has too little, not where to find it.
  const NextStep next = NextStepFor(item);
  fetchProp = next.fetch;
  if (fetchProp == PropID::Null) MakeAt(next.make);
}

void MissonGuide::MakeAt(PropID product) {
  const MakeData* recipe = PropData::GetMakeData(product);
  if (!recipe || recipe->makePos.empty()) return;
  const PropID place = recipe->makePos.front();
  if (place == PropID::B_Knapsack) return OpenRecipe(product);
  makeProp = place;
  makeItem = product;
  UpdatePropList(place);
  if (!guideList.IsEmpty()) return;
  OpenRecipe(place);
  UI().ShowToast("需要先建造" + PropDisplayName(place), true);
}

void MissonGuide::FetchMaterial() {
  const PropID missing = NextStepFor(currentMissonData->missionPropID).fetch;
  if (missing != fetchProp) guideTarget.Clear();
  fetchProp = missing;
  if (missing == PropID::Null) {
    // Everything is in the pocket: on to the making, as when the mission was asked for. A screen that this opens
    // comes by itself, so it waits until no other panel is up.
    UI().OpenInTurn({this,
                     [this, mission = currentMissonData] {
                       if (currentMissonData == mission && fetchProp == PropID::Null) MakeMissonGuide();
                     }},
                    "MissonGuide");
    return;
  }
  guideList.Clear();
  // Only what he can take now: not a herb that is still growing back, nor a tree while he carries no axe. Of those,
  // the one that gives most for the walk.
  guideList.AddWorldObjects(
      propArr,
      [&](const Prop3D& object) { return CheckMissonGuideTarget(object, missing) && ThePlayer().CanGather(object); },
      [&](const Prop3D& object) { return YieldOf(object, missing); });
  GetEnemyTargetList(missing);
  if (engine::Node* nearest = guideList.NearestToPlayer(guideTarget.Target())) {
    MarkTarget(*nearest, missing);
  } else {
    ExitGuide();
    UI().ShowToast("资源还未刷新，再等等吧！", true);
  }
}

MissonGuide::NextStep MissonGuide::NextStepFor(PropID product) const {
  // The materials are for as many as the mission still asks, at least one.
  const MakeData* recipe = PropData::GetMakeData(product);
  const int wanted = currentMissonData->count - MissionManager::ProgressOf(*currentMissonData);
  std::map<PropID, int> spoken;
  return NextStepFor(product, recipe ? std::max(Makings(*recipe, wanted), 1) : 1, kRecipeDepth, spoken);
}

MissonGuide::NextStep MissonGuide::NextStepFor(PropID product, int times, int depth,
                                               std::map<PropID, int>& spoken) const {
  NextStep next{.make = product};
  const MakeData* recipe = PropData::GetMakeData(product);
  if (!recipe) return next;
  bool isMakeChosen = false;
  for (std::size_t i = 0; i < recipe->propArr.size() && i < recipe->countArr.size(); ++i) {
    const PropID material = recipe->propArr[i];
    const int needed = recipe->countArr[i] * times;
    const int held = std::clamp(KnapsackManager::GetPropCount(Pocket(), material) - spoken[material], 0, needed);
    spoken[material] += held;
    if (held == needed) continue;
    // A material that is made is had by making it: what its own recipe lacks is what the player has to fetch.
    if (const MakeData* own = PropData::GetMakeData(material)) {
      if (depth == 0) continue;
      const NextStep inner = NextStepFor(material, Makings(*own, needed - held), depth - 1, spoken);
      if (inner.fetch != PropID::Null) return inner;
      if (!isMakeChosen) next.make = inner.make;
      isMakeChosen = true;
    } else if (HasSource(material)) {
      return {.fetch = material};
    }
  }
  return next;
}

bool MissonGuide::HasSource(PropID material) const {
  // Taken ones count, for they grow again; so do creatures that are still to come.
  for (const Prop3D* object : propArr) {
    if (object && CheckMissonGuideTarget(*object, material)) return true;
  }
  Candidates spawners;
  spawners.AddSpawners([&](PropID creature) { return IsHavePropInEnemy(creature, material); });
  return !spawners.IsEmpty();
}

void MissonGuide::BuildMissonGuide() {
  const PropID item = currentMissonData->missionPropID;
  if (KnapsackManager::GetPropCount(Pocket(), item) <= 0) return MakeMissonGuide();
  auto& screen = UI().ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel).Require<KnapsackPanel>();
  screen.pocketList->GuideSelectItemGrid(item);
}

void MissonGuide::GetNearObj() {
  if (fetchProp != PropID::Null) return FetchMaterial();
  const PropID item = currentMissonData->missionPropID;
  UpdatePropList(item);
  if (guideList.IsEmpty() && currentMissonData->propGetType == PropGetType::Gether) {
    ExitGuide();
    UI().ShowToast("资源还未刷新，再等等吧！", true);
  } else if (engine::Node* nearest = guideList.NearestToPlayer()) {
    MarkTarget(*nearest, item);
  }
}

void MissonGuide::MarkTarget(engine::Node& target, PropID item) {
  guideTarget.MoveTo(&target, TraceType::Door, PropName(item));
  const float metres = glm::distance(engine::Flat(target.Position()), engine::Flat(ThePlayer().GetNode().Position()));
  if (waitedAt && (waitedAt != &target || metres > kLeftSpawnerMetres)) waitedAt = nullptr;
  // The way leads to where they come back only when none is alive: he is there, and there is nothing to see.
  const bool isSpawner = target.IsUnder(*GameScene::instance->enemyBornPointList);
  if (!isSpawner || waitedAt || metres > kAtSpawnerMetres) return;
  waitedAt = &target;
  UI().ShowToast("这里的动物还没回来，再等等吧！", true);
}

void MissonGuide::UpdatePropList(PropID propID) {
  guideList.Clear();
  switch (currentMissonData->propGetType) {
    case PropGetType::Gether:
      if (propID == PropID::M_Bone || propID == PropID::C_DinosaurEgg) {
        GetEnemyTargetList(propID);
      } else if (IsMaterialOrConsumable(propID)) {
        guideList.AddWorldObjects(propArr,
                                  [&](const Prop3D& object) { return CheckMissonGuideTarget(object, propID); });
      }
      break;
    case PropGetType::Hunting:
    case PropGetType::Tame:
      GetEnemyTargetList(propID);
      break;
    case PropGetType::Make:
    case PropGetType::Build:
      AddBuildingSites();
      break;
    case PropGetType::Null:
    case PropGetType::Award:
      break;
  }
}

void MissonGuide::AddBuildingSites() {
  const PropID item = currentMissonData->missionPropID;
  const GameScene& scene = *GameScene::instance;
  if (item == PropID::B_Rail) {
    guideList.Add(scene.bigScene->FindDescendant(PathData::B_Rail_Upgrade));
  } else if (item == PropID::B_Cropland || makeProp == PropID::B_Cropland) {
    for (int plot = 0; const bool isUnlocked : Progress().croplandUnlockArr) {
      if (isUnlocked) guideList.Add(&scene.croplands->Child(plot));
      ++plot;
    }
    if (guideList.IsEmpty()) guideList.Add(&scene.croplands->Child(0));
  } else {
    guideList.AddPlacedBuildings(makeProp);
  }
}

void MissonGuide::GetEnemyTargetList(PropID propID) {
  if (currentMissonData->propGetType == PropGetType::Tame) {
    guideList.AddFallenCreatures([&](const EnemyAI& creature) { return creature.prop == propID && creature.isDying; });
  }
  guideList.AddLiveCreatures(
      [&](const EnemyAI& creature) { return creature.prop == propID || IsHavePropInEnemy(creature, propID); });
  if (!guideList.IsEmpty()) return;
  guideList.AddSpawners([&](PropID creature) { return creature == propID || IsHavePropInEnemy(creature, propID); });
}

}  // namespace game
