/*
 * Works out what the player must gather again before a tutorial step can be finished. `ErrandFor`
 * finds the missing item from the step's mission, the pocket and the buildings' slots, and
 * `SourceOf` turns it into an object of the world.
 */
#include "progression/tutorial/errands.h"

#include <algorithm>

#include "crafting/building/build_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/screen_targets.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {

namespace {

using enum PropID;

// One tool of the object's list is enough, carried or worn.
bool HasToolFor(PropID object) {
  const std::vector<PropID>& tools = PropData::GetGoData(object)->getTool;
  return KnapsackManager::GetPropArrFirstProp(Pocket(), tools) ||
         KnapsackManager::GetPropArrFirstProp(EquipmentColumn(), tools);
}

PropID SourceOf(PropID item) {
  switch (item) {
    case M_Branch:
      return D_Bush;
    case M_Rock:
      return D_Rock_S;
    case M_Wood:
      // Without a tool for the birch, wood has to come from the pile.
      return HasToolFor(D_Birch_Tree) ? D_Birch_Tree : D_WoodPile;
    case C_Berry:
      return D_Berry_Tree;
    case C_Raw:
      return Z_Bat;
    default:
      return Null;
  }
}

PropID LackingIngredient(PropID product) {
  const MakeData* recipe = PropData::GetMakeData(product);
  // A product already in a building's slot calls for no more ingredients.
  if (!recipe || IsBeingProduced(product)) return Null;
  for (std::size_t i = 0; i < recipe->propArr.size(); ++i) {
    // Gives the first shortage in the recipe's order: if 3 and 2 are needed and 3 and 1 are held,
    // it is the second ingredient.
    if (KnapsackManager::GetPropCount(Pocket(), recipe->propArr[i]) < recipe->countArr.at(i)) return recipe->propArr[i];
  }
  return Null;
}

}  // namespace

bool IsBeingProduced(PropID product) {
  return std::ranges::any_of(Progress().buildData, [&](const auto& building) {
    return std::ranges::count(building->AutoYieldDataArr, product, &AutoYieldData::propID) > 0;
  });
}

bool IsStepGoalReached(int step) {
  return MissionManager::IsReached(PropData::missionData.at(step)) && TutorialStep::HoldsItsTool(step);
}

PropID ErrandFor(int step) {
  const MissionData& mission = PropData::missionData.at(step);
  const PropID goal = mission.missionPropID;
  if (IsStepGoalReached(step)) return Null;
  // With the tool in hand there is nothing to fetch, since the step's own work remains.
  if (step == TutorialStep::kFellTrees) return HasToolFor(D_Birch_Tree) ? Null : SourceOf(goal);
  if (step == TutorialStep::kMineRock) return HasToolFor(D_Rock_M) ? Null : SourceOf(goal);
  if (step == TutorialStep::kTameBat) return IsInPocket(C_Berry) ? Null : SourceOf(C_Berry);
  // The building is made and only has to be placed.
  if (mission.propGetType == PropGetType::Build && IsInPocket(goal)) return Null;
  // When no ingredient is lacking, `SourceOf` gets `Null` and gives it back.
  return mission.propGetType == PropGetType::Gether ? Null : SourceOf(LackingIngredient(goal));
}

}  // namespace game
