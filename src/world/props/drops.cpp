/*
 * Turns the drop lists of a table row into counted rows or single draws, and puts gathered rows
 * into the pocket whole or not at all. DropsOf and CountByKind both merge equal kinds through
 * AddToRows. FitTogether relies on that merging when it adds up the slots, which GatherIntoPocket
 * has it do before anything is added.
 */
#include "world/props/drops.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/config/table_rows.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop.h"

namespace game {
namespace {

void AddToRows(std::vector<PropTable>& rows, PropID id, int count) {
  if (count <= 0) return;
  const auto row = std::ranges::find(rows, id, &PropTable::propID);
  if (row == rows.end()) {
    rows.push_back({id, count});
  } else {
    row->count += count;
  }
}

/// The empty slots that the row would take once its stacks are topped up.
int SlotsNeeded(const KnapsackData& container, const PropTable& row) {
  const auto item = KnapsackManager::GetPropData(row.propID);
  if (!item || row.propID == PropID::C_Gold) return 0;
  // At least 1, because the rest is divided by it below.
  const int stack = std::max(1, item->maxCount);
  int rest = row.count;
  for (const auto& slot : container.propDataList) {
    if (slot->propID == row.propID) rest -= std::max(0, stack - slot->count);
  }
  // Rounds up to whole stacks. With stacks of 20, a row of 50 and one slot holding 15, the slot
  // takes 5 and the other 45 need (45 + 19) / 20 = 3 slots.
  return rest > 0 ? (rest + stack - 1) / stack : 0;
}

}  // namespace

std::vector<PropTable> DropsOf(const MapAssetsGoData& row) {
  std::vector<PropTable> rows;
  for (std::size_t i = 0; i < std::min(row.propArr.size(), row.countArr.size()); ++i) {
    AddToRows(rows, row.propArr[i], row.countArr[i]);
  }
  return rows;
}

std::vector<PropID> DrawDrops(const MapAssetsGoData& row, engine::Random& random) {
  std::vector<PropID> drawn;
  for (auto left = DropsOf(row); !left.empty();) {
    const auto kind = left.begin() + random.Int(0, static_cast<int>(left.size()));
    drawn.push_back(kind->propID);
    if (--kind->count == 0) left.erase(kind);
  }
  return drawn;
}

std::vector<PropTable> CountByKind(std::span<const PropID> ids) {
  std::vector<PropTable> rows;
  for (const PropID id : ids) AddToRows(rows, id, 1);
  return rows;
}

bool FitTogether(const KnapsackData& container, const std::vector<PropTable>& rows) {
  auto room = std::ranges::count_if(container.propDataList, &ItemGridData::IsEmpty);
  // Each row is measured against the same unchanged container. Two rows of one kind would both
  // claim the same free space: with 5 left in a stack, two rows of 5 would each ask for no slot.
  for (const PropTable& row : rows) room -= SlotsNeeded(container, row);
  return room >= 0;
}

bool GatherIntoPocket(const std::vector<PropTable>& rows) {
  if (!FitTogether(Pocket(), rows)) return false;
  for (const PropTable& row : rows) Inventory().AddProp(Pocket(), row.propID, row.count, true, PropGetType::Gether);
  return true;
}

}  // namespace game
