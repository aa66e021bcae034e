#include "progression/tutorial/tutorial_step.h"

#include "framework/inventory/knapsack_manager.h"

namespace game {

bool TutorialStep::HoldsItsTool(int step) {
  if (step != kMakeAxe) return true;
  return KnapsackManager::IsContainProp(Pocket(), PropID::W_Rock_Axe) ||
         KnapsackManager::IsContainProp(EquipmentColumn(), PropID::W_Rock_Axe);
}

}  // namespace game
