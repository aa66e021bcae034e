/*
 * Guards the step from a parsed save to a live record, in two passes. CheckListLengths works on
 * the document while it is still JSON and refuses overlong lists. CheckLoaded works on the record:
 * it drops or renumbers what can be mended, and throws for numbers out of range. Null entries have
 * to go before the loops that dereference what is left.
 */
#include "framework/save/save_checks.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "crafting/building/build_data.h"
#include "engine/core/value.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/save_records.h"

namespace game {
namespace {

/// The screens make a cell for every slot that a container may ever have.
constexpr int kMostRows = 200;
constexpr int kMostSlotsInRow = 50;
constexpr int kLastSigninDay = 6;

// Both ends are allowed values.
void RequireWithin(std::string_view field, int value, int least, int most = kLargestCount) {
  if (value < least || value > most) throw engine::DataError(fmt::format("{} cannot be {}", field, value));
}

void RequireShort(const engine::Value& record, std::string_view name, int most) {
  // Only the length is judged here, so a missing field, or one that is no list, passes.
  const engine::Value* list = record.IsMap() ? record.Find(name) : nullptr;
  if (!list || !list->IsList() || std::ssize(list->Items()) <= most) return;
  list->Fail(
      fmt::format("{} holds {} entries, more than the {} that a game can have", name, list->Items().size(), most));
}

void Check(KnapsackData& container) {
  RequireWithin("id", container.id, 0);
  RequireWithin("row", container.row, 0, kMostRows);
  RequireWithin("maxRow", container.maxRow, 0, kMostRows);
  RequireWithin("lineNum", container.lineNum, 0, kMostSlotsInRow);
  // The place in the list decides the number: a null followed by a slot that calls itself 7 comes
  // out as an empty slot 0 and a slot 1.
  for (int number = 0; auto& slot : container.propDataList) {
    // The slots after it must keep their numbers.
    if (!slot) slot = std::make_shared<ItemGridData>(PropID::Null, 0, number, 0, number);
    RequireWithin("count", slot->count, 0);
    // The screens reach a slot by the number that it gives for itself.
    slot->index = slot->rawIndex = number++;
  }
}

}  // namespace

// Expects a map, as ReadDocument ensures: RequireShort tests for one itself, but the direct calls
// of Find below do not.
void CheckListLengths(const engine::Value& progress) {
  for (const auto& [name, most] : {std::pair("saveKnapsackDataList", kMostContainers),
                                   {"MountSaveDataList", kMostMounts},
                                   {"buildData", kMostBuildings},
                                   {"CurrentMounts", kMostMounts},
                                   {"propTypeDataList", kMostEntries},
                                   {"currentMissionList", kMostEntries},
                                   {"everyDayMissionList", kMostEntries},
                                   {"achievementMissionList", kMostEntries},
                                   {"nativeBuildList", kMostEntries},
                                   {"zooItemBookList", kMostEntries}}) {
    RequireShort(progress, name, most);
  }
  // The outer lists have passed by now, so this visits at most 100 containers, and the next loop
  // at most 2000 buildings.
  if (const engine::Value* containers = progress.Find("saveKnapsackDataList"); containers && containers->IsList()) {
    for (const engine::Value& container : containers->Items()) RequireShort(container, "propDataList", kMostSlots);
  }
  if (const engine::Value* buildings = progress.Find("buildData"); buildings && buildings->IsList()) {
    for (const engine::Value& building : buildings->Items()) {
      const engine::Value* box = building.IsMap() ? building.Find("knapsackData") : nullptr;
      if (box) RequireShort(*box, "propDataList", kMostSlots);
    }
  }
}

int AddWithin(int value, int change, int maximum) {
  // The sum is taken in 64 bits, because two ints can overflow before the clamp sees them. With a
  // maximum of 100, 90 + 20 gives 100 and 5 - 8 gives 0. The maximum must not be negative, or the
  // clamp has no valid range.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + change, 0, maximum));
}

void CheckLoaded(SaveModuleData& progress) {
  RequireWithin("maxHpValue", progress.maxHpValue, 1);
  RequireWithin("maxFoodFullValue", progress.maxFoodFullValue, 1);
  RequireWithin("maxMoistureValue", progress.maxMoistureValue, 1);
  RequireWithin("saveKnapsackSoleID", progress.saveKnapsackSoleID, 0);
  RequireWithin("guideStep", progress.guideStep, 0);
  RequireWithin("survivalTime", progress.survivalTime, 0);
  for (const PropTypeData& gain : progress.propTypeDataList) RequireWithin("count", gain.count, 0);

  std::erase(progress.saveKnapsackDataList, nullptr);
  std::erase(progress.MountSaveDataList, nullptr);
  std::erase(progress.CurrentMounts, nullptr);
  std::erase(progress.buildData, nullptr);
  // An id outside the mission table is dropped, not refused. The table must be loaded before this
  // runs, since an empty one would cost the record all its missions.
  std::erase_if(progress.currentMissionList, [](int id) { return id < 0 || id >= std::ssize(PropData::missionData); });

  // The saved counter may lag behind the ids: 5 with a container of id 9 gives 9. With two
  // standard containers missing, the highest last id that passes is 999,999,998.
  int lastID = progress.saveKnapsackSoleID;
  for (const auto& container : progress.saveKnapsackDataList) {
    Check(*container);
    lastID = std::max(lastID, container->id);
  }
  // The counter follows the largest id, and each standard container that the game then adds takes the next one.
  RequireWithin("the last container id", lastID, 0,
                kLargestCount - KnapsackManager::CountMissingStandardKnapsacks(progress.saveKnapsackDataList));
  // A building need not have a box. The ids of these boxes do not count towards lastID.
  for (const auto& building : progress.buildData) {
    if (building->knapsackData) Check(*building->knapsackData);
  }
}

void CheckLoaded(const SaveSystemData& settings) { RequireWithin("signinDay", settings.signinDay, 0, kLastSigninDay); }

}  // namespace game
