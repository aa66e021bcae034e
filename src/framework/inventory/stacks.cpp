#include "framework/inventory/stacks.h"

#include "framework/inventory/knapsack_manager.h"

namespace game {

bool MoveStack(ItemGridData& slot, KnapsackData& target, PropGetType way) {
  if (!KnapsackManager::IsImpletion(target, slot.propID, slot.count)) return false;
  // Emptied first, so that no save on the way holds the stack twice.
  const ItemGridData stack = slot;
  KnapsackManager::DestroyProp(slot);
  Inventory().AddProp(target, stack.propID, stack.count, false, way, stack.hp);

  return true;
}

}  // namespace game
