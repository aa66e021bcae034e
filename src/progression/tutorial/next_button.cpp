/*
 * Works out which single image on the screen the player should press next, from the step, the
 * pocket, what stands in reach and which screens are open. NextButton deals with death, building
 * and errands first, then hands an unreached goal to ToReachGoal, which picks the helper for
 * making, placing, fighting or gathering. The helpers walk a chain of presses: the button that
 * opens a screen, the item's cell, then the button that acts on the selection. No progress is
 * stored between calls, so a press counts only through the game state that the next call reads. A
 * helper's null means that no press helps yet.
 */
#include "progression/tutorial/next_button.h"

#include <initializer_list>

#include "crafting/building/build_mananger.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "crafting/production/forge_panel.h"
#include "crafting/production/make_panel.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/screens/tame_zoo_panel.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/candidates.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/errands.h"
#include "progression/tutorial/screen_targets.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;
using engine::ui::Image;

namespace {

/// The attack button is suggested while a creature is this near, in metres.
constexpr float kStrikingDistance = 2.5F;

// A button that is missing, hidden or covered becomes null, so callers can try another with a
// plain test.
Image* Touchable(Image* image) { return CanTouch(image) ? image : nullptr; }
// The node is dereferenced, so it must not be null, unlike the image above.
Image* Touchable(const Node* button) { return Touchable(button->Get<Image>()); }

// The order of the paths is the order of preference: given a tab of the frame and then a HUD
// button, the HUD button is returned only where the tab cannot be touched.
Image* FirstTouchable(std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    if (Image* image = Touchable(FindScreenTarget(path))) return image;
  }
  return nullptr;
}

// Cells without data are passed over. The first cell with the item decides: if it cannot be
// touched the result is null, and no later cell with the same item is tried.
Image* CellOf(const KnapsackList& list, PropID propID) {
  for (const ItemGrid* cell : list.group->GetAllInChildren<ItemGrid>()) {
    const auto entry = cell->GetItemGridData();
    if (entry && entry->propID == propID) return Touchable(cell->item.Get());
  }
  return nullptr;
}

/// The item's cell, or `button` once that cell is selected.
Image* SelectThenPress(const KnapsackList& list, PropID propID, std::string_view button) {
  const auto selected = list.SelectedEntry();
  return selected && selected->propID == propID ? FirstTouchable({button}) : CellOf(list, propID);
}

// Null until an object of this very kind is in reach, so the player has to walk up to one first.
Image* ToGather(PropID object) {
  const Prop3D* inReach = ThePlayer().currentProp3D;
  return inReach && inReach->propID == object ? Touchable(Hud().pickUpButton) : nullptr;
}

Image* ToMakeByHand(PropID product, std::string_view tab) {
  if (!HasIngredients(product)) return nullptr;
  const Node* screen = FindOpenScreen(PathData::UIPanel_MakePanel);
  if (!screen) return FirstTouchable({"CoreSystemPanel/selection_game/MakePanel", "GamePanel/make_bt"});
  Image* button = SelectThenPress(*screen->Require<MakePanel>().knapsackList, product, "MakePanel/make_bt");
  // No button comes back when the list shows no touchable cell for the product, as under another
  // recipe tab, or when the make button itself cannot be touched. The recipe tab is offered in
  // both cases.
  return button ? button : FirstTouchable({tab});
}

Image* ToUse(PropID item) {
  const Node* screen = FindOpenScreen(PathData::UIPanel_KnapsackPanel);
  if (!screen) return FirstTouchable({"CoreSystemPanel/selection_game/KnapsackPanel", "GamePanel/knapsack_bt"});
  const KnapsackList& pocket = *screen->Require<KnapsackPanel>().pocketList;
  // A selection in the pocket counts only while the pocket is the current list. Otherwise the cell
  // has to be pressed first, even if its entry is already selected.
  if (UI().currentKnapsackList.Get() != &pocket) return CellOf(pocket, item);
  return SelectThenPress(pocket, item, "KnapsackPanel/use_bt");
}

// A building is used from the knapsack like any item until it is picked up. After that there is
// only the put button, and null while the spot does not allow it.
Image* ToPlace(PropID building) {
  const BuildMananger& builder = *BuildMananger::instance;
  if (!builder.isPickUp) return ToUse(building);
  return builder.canPut ? FirstTouchable({"GamePanel/put_bt"}) : nullptr;
}

Image* ToProduce(PropID product, PropID building) {
  const bool isUnderWay = IsBeingProduced(product);
  // Ingredients matter only before the work starts. Testing them during it could hide the done
  // button from a player who has none left.
  if (!isUnderWay && !HasIngredients(product)) return nullptr;
  const Node* inReach = BuildMananger::instance->currentObj;
  // The building in reach is recognised by its node's name, which has to equal PropName exactly.
  if (!inReach || inReach->Name() != PropName(building)) return nullptr;

  const Node* screen = FindOpenScreen(PathData::UIPanel_ForgePanel);
  if (!screen) return Touchable(Hud().interactive_bt);
  if (isUnderWay) return FirstTouchable({"ForgePanel/done_bt"});
  return SelectThenPress(*screen->Require<ForgePanel>().forgeList, product, "ForgePanel/okBtn");
}

Image* ToFight(PropID kind) {
  Candidates creatures;
  creatures.AddLiveCreatures([&](const EnemyAI& creature) { return creature.prop == kind; });
  const Node* nearest = creatures.NearestToPlayer();
  // A creature at exactly 2.5 metres still counts as near, one at 2.6 does not, and with no live
  // creature of the kind there is nothing to strike.
  const bool isNear =
      nearest && glm::distance(nearest->Position(), ThePlayer().GetNode().Position()) <= kStrikingDistance;
  return isNear ? FirstTouchable({"GamePanel/atk_bt"}) : nullptr;
}

/// Whether the player stands at, or last stood at, a fallen creature of that kind.
const EnemyAI* BodyInReach(PropID kind) {
  const EnemyAI* creature = ThePlayer().currentEnemy;
  return creature && creature->prop == kind && creature->IsFallen() ? creature : nullptr;
}

Image* ToLoot(PropID kind) {
  const EnemyAI* body = BodyInReach(kind);
  // A body with nothing left in it counts as no body, so the player is sent on to fell another.
  if (!body || !body->CheckZooKnapsack()) return ToFight(kind);
  Image* takeAll = FirstTouchable({"PickupAssetsPanel/getAllButton"});
  return takeAll ? takeAll : Touchable(Hud().pickUpButton);
}

Image* ToTame(PropID kind) {
  const EnemyAI* body = BodyInReach(kind);
  // A fallen creature that is not dying cannot be tamed, so it is treated like one still to be
  // felled.
  if (!body || !body->isDying) return ToFight(kind);
  const auto food = KnapsackManager::GetPropArrFirstProp(Pocket(), body->likeFoods);
  const Node* screen = FindOpenScreen(PathData::UIPanel_TameZooPanel);
  if (!food) return nullptr;
  if (!screen) return Touchable(Hud().tame_bt);
  const ItemGrid* offered = screen->Require<TameZooPanel>().FoodCell();
  // Food already in the feeding cell leaves only the feed button. Before that the food's cell is
  // selected and then cancel_bt pressed, which here is a step forward and no way out.
  if (offered && offered->GetPropData()) return FirstTouchable({"TameZooPanel/okButton"});
  return SelectThenPress(*screen->GetInChildren<KnapsackList>(), food->propID, "TameZooPanel/cancel_bt");
}

Image* ToReachGoal(int step, PropID subject) {
  switch (step) {
    case TutorialStep::kMakeAxe:
      return ToMakeByHand(PropID::W_Rock_Axe, "MakePanel/tab_weapons");
    case TutorialStep::kMakePickaxe:
      return ToMakeByHand(PropID::W_Rock_PickAxe, "MakePanel/tab_weapons");
    case TutorialStep::kMakeWorkbench:
    case TutorialStep::kPlaceWorkbench:
      // Both workbench steps share this answer: a workbench in the pocket is placed, and without
      // one it is made by hand, whichever of the two steps is running.
      return IsInPocket(PropID::B_WorkBench) ? ToPlace(PropID::B_WorkBench)
                                             : ToMakeByHand(PropID::B_WorkBench, "MakePanel/tab_buildings");
    case TutorialStep::kHuntBat:
      return ToLoot(subject);
    case TutorialStep::kTameBat:
      return ToTame(subject);
    case TutorialStep::kBuildCampfire:
      return IsInPocket(PropID::B_CampingFrame) ? ToPlace(PropID::B_CampingFrame)
                                                : ToProduce(PropID::B_CampingFrame, subject);
    case TutorialStep::kCook:
      return ToProduce(PropID::C_Barbecue, subject);
    default:
      return ToGather(subject);
  }
}

/// Building takes the knapsack and attack buttons away, so it has to end unless it is what the mission asks for.
bool IsBuildingAside(const MissionData& mission) {
  const BuildMananger& builder = *BuildMananger::instance;
  // currentObj is read only while isPickUp is set, and has to be there then.
  return builder.isDIY || (builder.isPickUp && builder.currentObj->Name() != PropName(mission.missionPropID));
}

/// Whether the step's goal is reached out in the world, with no screen on the way to it: gathered, or the bat felled.
bool IsStepInTheWorld(int step) {
  return step == TutorialStep::kGatherBranches || step == TutorialStep::kGatherStones ||
         step == TutorialStep::kFellTrees || step == TutorialStep::kMineRock || step == TutorialStep::kGatherBerries ||
         step == TutorialStep::kHuntBat;
}

/// Out of a screen that the tutorial has led into. The shop, the mail and the like are the player's own affair.
Image* ToLeaveScreen() {
  // These two are tabs of one frame and close with its button, while the screens below have close
  // buttons of their own.
  if (FindOpenScreen(PathData::UIPanel_MakePanel) || FindOpenScreen(PathData::UIPanel_KnapsackPanel)) {
    return FirstTouchable({"CoreSystemPanel/close_bt"});
  }
  return FirstTouchable({"ForgePanel/close_bt", "PickupAssetsPanel/close_bt", "TameZooPanel/close_bt"});
}

}  // namespace

Image* NextButton(PropID subject, bool isInLastStepsScreen) {
  if (ThePlayer().IsDead()) return nullptr;
  const int step = Progress().guideStep;
  const MissionData& mission = PropData::missionData.at(step);
  if (IsBuildingAside(mission)) return FirstTouchable({"CoreSystemPanel/close_bt", "GamePanel/exitBuild_bt"});

  Image* button = nullptr;
  if (const PropID source = ErrandFor(step); source != PropID::Null) {
    // An errand goes before the step's own goal. A source with creature data is hunted for its
    // loot, and anything else is gathered.
    button = PropData::GetZooData(source) ? ToLoot(source) : ToGather(source);
  } else if (!IsStepGoalReached(step)) {
    button = ToReachGoal(step, subject);
  } else if (Progress().everyDayMissionList.at(step) != RewardState::kClaimed) {
    // The reward is on its way, once the window that it waits for is closed.
    return !UI().IsModalOpen() && UI().HoldsTurns() ? ToLeaveScreen() : nullptr;
  } else if (step == TutorialStep::kMakeAxe && IsInPocket(PropID::W_Rock_Axe)) {
    // The axe's step outlasts its claimed reward: an axe still in the pocket has yet to be taken
    // in hand.
    button = ToUse(PropID::W_Rock_Axe);
  }
  if (button) return button;
  // A screen that the player opens while the step's goal lies out in the world is his own affair.
  return IsStepInTheWorld(step) && !isInLastStepsScreen ? nullptr : ToLeaveScreen();
}

}  // namespace game
