/*
 * Maps a step to the product that it makes on a screen, and checks that the axe's step has its
 * axe.
 */
#include "progression/tutorial/tutorial_step.h"

#include "framework/inventory/knapsack_manager.h"

namespace game {

PropID TutorialStep::ProductOf(int step) {
  switch (step) {
    case kMakeAxe:
      return PropID::W_Rock_Axe;
    case kMakePickaxe:
      return PropID::W_Rock_PickAxe;
    case kMakeWorkbench:
      return PropID::B_WorkBench;
    case kBuildCampfire:
      return PropID::B_CampingFrame;
    case kCook:
      return PropID::C_Barbecue;
    default:
      return PropID::Null;
  }
}

bool TutorialStep::HoldsItsTool(int step) {
  // Only the axe's step can fail here, and an axe in the equipment column counts like one in the
  // pocket.
  if (step != kMakeAxe) return true;
  return KnapsackManager::IsContainProp(Pocket(), PropID::W_Rock_Axe) ||
         KnapsackManager::IsContainProp(EquipmentColumn(), PropID::W_Rock_Axe);
}

}  // namespace game
