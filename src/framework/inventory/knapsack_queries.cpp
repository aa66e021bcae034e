// KnapsackManager: the questions, none of which changes anything.
#include <algorithm>

#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"

namespace game {
namespace {

// Gives -1 when nothing matches. KnapsackData::Slot turns that into null, so callers can pass the
// result straight on.
template <class Matches>
int FirstSlot(const KnapsackData& container, Matches matches) {
  const auto& slots = container.propDataList;
  // Dereferences every entry it visits without a test, relying on the rule that propDataList holds
  // no null.
  const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return matches(*slot); });
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

/// Whether a cell that takes armour is the place for that piece.
bool IsPlaceFor(const EquipmentGridData& marker, const Prop* prop) {
  // The kind is tested before the cast, since only an EquipmentProp has an equipmentType to read.
  // A null item has no place.
  return prop && prop->propType == PropType::Equipment &&
         static_cast<const EquipmentProp*>(prop)->equipmentType == marker.equipmentType;
}

}  // namespace

// Works out the free room without changing a slot. With a maxCount of 20, one slot holding 15 of
// the item and one empty slot, a count of 24 leaves 24 - 5 - 20 = -1 and fits, while 26 leaves 1
// and does not. Gold takes no slot and so fits even in a full container; an id without a catalogue
// entry never fits.
bool KnapsackManager::IsImpletion(const KnapsackData& knapsackData, PropID propID, int count) {
  if (propID == PropID::C_Gold) return true;
  const auto prop = GetPropData(propID);
  if (!prop) return false;

  std::int64_t rest = count;
  for (const auto& slot : knapsackData.propDataList) {
    if (rest <= 0) break;
    if (slot->propID == propID) {
      rest -= prop->maxCount - slot->count;
    } else if (slot->IsEmpty()) {
      rest -= prop->maxCount;
    }
  }
  return rest <= 0;
}

int KnapsackManager::GetPropCount(const KnapsackData& knapsackData, PropID propID) {
  // Summed in 64 bits and capped on return, so that several huge stacks cannot wrap round to a
  // negative count.
  std::int64_t sum = 0;
  for (const auto& slot : knapsackData.propDataList) {
    if (slot->propID == propID) sum += slot->count;
  }
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

bool KnapsackManager::IsOwnerPropArr(const KnapsackData& knapsackData, const std::vector<PropID>& propArr,
                                     const std::vector<int>& countArr) {
  // The two lists are read in pairs, the count at a position belonging to the id at the same
  // position. Lists of different lengths give false, and two empty lists give true.
  return std::ranges::equal(propArr, countArr,
                            [&](PropID propID, int count) { return GetPropCount(knapsackData, propID) >= count; });
}

std::shared_ptr<ItemGridData> KnapsackManager::IsContainProp(const KnapsackData& knapsackData, PropID propID) {
  return knapsackData.Slot(FirstSlot(knapsackData, [&](const ItemGridData& slot) { return slot.propID == propID; }));
}

std::shared_ptr<ItemGridData> KnapsackManager::GetPropArrFirstProp(const KnapsackData& knapsackData,
                                                                   const std::vector<PropID>& propArr) {
  // The order of the slots decides, not the order of propArr: the item in the lowest slot wins
  // even when it is named last. An empty propArr gives null.
  const auto isWanted = [&](const ItemGridData& slot) { return std::ranges::count(propArr, slot.propID) > 0; };
  return knapsackData.Slot(FirstSlot(knapsackData, isWanted));
}

int KnapsackManager::GetKnapsackBlankIndex(const KnapsackData& knapsackData) {
  // Stricter than GetKnapsackEmpty, which accepts a slot without an item whatever its count says.
  return FirstSlot(knapsackData, [](const ItemGridData& slot) { return slot.IsEmpty() && slot.count == 0; });
}

int KnapsackManager::GetKnapsackEmpty(const KnapsackData& knapsackData) {
  return FirstSlot(knapsackData, [](const ItemGridData& slot) { return slot.IsEmpty(); });
}

int KnapsackManager::GetPropTypeSumCount(PropID propID, PropGetType propGetType) {
  for (const PropTypeData& gain : Progress().propTypeDataList) {
    if (gain.propID == propID && gain.propGetTyp == propGetType) return gain.count;
  }
  return 0;
}

int KnapsackManager::GetContainEquipmentTypeIndex(KnapsackList& equipmentList, ItemGrid& currentItemGrid) const {
  const auto prop = currentItemGrid.GetPropData();
  if (!prop) return -1;
  // at() throws when the equipment column has no slot of that number.
  const auto isFree = [](int number) { return EquipmentColumn().propDataList.at(number)->IsEmpty(); };

  for (const engine::Node* cell : equipmentList.group->Children()) {
    const auto* marker = cell->Get<EquipmentGridData>();
    // Cells without a marker, or with one for another kind of item, are passed over.
    if (!marker || marker->propType != prop->propType) continue;
    if (prop->propType != PropType::Equipment) {
      // Anything but armour goes to the second slot only when the main one is taken and the second
      // is free. With both taken the answer is the main slot, and likewise with both free.
      return !isFree(kMainWeaponSlot) && isFree(kSecondWeaponSlot) ? kSecondWeaponSlot : kMainWeaponSlot;
    }
    // The cell's position among its siblings serves as the slot number, so the cells must stand in
    // the same order as the slots of the equipment column.
    if (IsPlaceFor(*marker, prop.get())) return cell->SiblingIndex();
  }
  return -1;
}

bool KnapsackManager::IsItemGridDataExchange(ItemGrid& rawItemGrid, ItemGrid* currentItemGrid) {
  if (!currentItemGrid) return false;
  const auto* rawMarker = rawItemGrid.GetNode().Get<EquipmentGridData>();
  const auto* currentMarker = currentItemGrid->GetNode().Get<EquipmentGridData>();
  const auto prop = currentItemGrid->GetPropData();
  // An empty target cell, or a pair of cells without markers, puts no limit on the drag.
  if (!prop || (!rawMarker && !currentMarker)) return true;

  const bool isArmour = prop->propType == PropType::Equipment;
  // The item now in the target cell is measured against the marker of the cell where the drag
  // began. When the kinds agree this answer is final, and the target's own marker is not
  // consulted.
  if (rawMarker && rawMarker->propType == prop->propType) return !isArmour || IsPlaceFor(*rawMarker, prop.get());
  if (currentMarker && currentMarker->propType == prop->propType) {
    // Here the dragged item is measured against the target's marker. An empty starting cell gives
    // a null item, which IsPlaceFor refuses.
    return !isArmour || IsPlaceFor(*currentMarker, rawItemGrid.GetPropData().get());
  }
  return false;
}

}  // namespace game
