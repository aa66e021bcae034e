// KnapsackManager: adding, taking and moving items.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/inventory/stacks.h"
#include "framework/save/data_manager.h"
#include "framework/save/save_checks.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/mission_manager.h"
#include "progression/missions/misson_guide.h"

namespace game {
namespace {

using Slots = std::vector<std::shared_ptr<ItemGridData>>;

/// Tops up the stacks, then starts new ones. Gives the slots touched, in that order.
Slots Fill(KnapsackData& container, const Prop& prop, int count, int hp) {
  Slots touched;
  // Lowers the captured count, so what does not fit is carried to the next slot. With a limit of
  // 10, adding 12 to a stack of 7 puts 3 there and 9 in a new stack.
  const auto topUp = [&](const std::shared_ptr<ItemGridData>& slot) {
    const int taken = std::min(count, prop.maxCount - slot->count);
    slot->count += taken;
    count -= taken;
    touched.push_back(slot);
  };
  for (const auto& slot : container.propDataList) {
    if (count > 0 && slot->propID == prop.propID && slot->count < prop.maxCount) topUp(slot);
  }
  // Runs second, so an empty slot is not opened while a matching stack still has room.
  for (int number = 0; auto& slot : container.propDataList) {
    if (count > 0 && slot->IsEmpty()) {
      // Starts at 0 because topUp adds the amount. The given hp reaches new stacks only; topped-up
      // ones keep theirs.
      slot = std::make_shared<ItemGridData>(prop.propID, 0, number, hp, number);
      topUp(slot);
    }
    ++number;
  }
  return touched;
}

void Take(ItemGridData& slot, int count) {
  slot.count -= count;
  if (slot.count <= 0) KnapsackManager::DestroyProp(slot);
}

void EndGuidanceToGather(PropID propID) {
  MissonGuide* guide = MissonGuide::Guiding();
  if (!guide) return;
  const MissionData& mission = *guide->currentMissonData;
  if (mission.missionPropID == propID && mission.propGetType == PropGetType::Gether) guide->ExitGuide();
}

}  // namespace

// Adds the whole amount or nothing, and returns the last slot touched.
std::shared_ptr<ItemGridData> KnapsackManager::AddProp(KnapsackData& knapsackData, PropID propID, int count,
                                                       bool isShowToast, PropGetType propGetType,
                                                       std::optional<int> hp) {
  if (count < 1) return nullptr;
  // Gold goes to the balance and takes no slot, so null here does not mean that it was refused.
  if (propID == PropID::C_Gold) {
    DataManager::instance->UpdateGold(count);
    return nullptr;
  }
  const auto prop = GetPropData(propID);
  if (!prop) return nullptr;
  // Has to come before Fill, so that a refusal leaves the container untouched.
  if (!IsImpletion(knapsackData, propID, count)) {
    engine::Log("================{}", PropName(propID));
    UI().ShowToast(PathData::Toast_PocketFull, true);
    return nullptr;
  }

  const Slots touched = Fill(knapsackData, *prop, count, hp.value_or(prop->hp));
  for (const auto& slot : touched) slot->propGetType = propGetType;
  SaveProgress();
  if (isShowToast) UI().ShowToast(fmt::format("{}x{}", prop->name, count), false);

  // Compares addresses: gains count towards missions only when they enter the pocket itself.
  if (&knapsackData == Knapsack_Pocket.get()) {
    EndGuidanceToGather(propID);
    SavePlayerPropData(propID, count, propGetType);
    // Counted once: a trip through a storage box must not count it again.
    for (const auto& slot : touched) slot->propGetType = PropGetType::Null;
  }
  // Relies on the checks above: with room and a count of at least 1, Fill has touched a slot.
  return touched.back();
}

// Keeps one running total for each pair of item and way of obtaining it. Null marks items that
// were already counted, and they stop here.
void KnapsackManager::SavePlayerPropData(PropID propID, int count, PropGetType propGetType) {
  if (propGetType == PropGetType::Null) return;
  auto& gains = Progress().propTypeDataList;
  const auto gain = std::ranges::find_if(
      gains, [&](const PropTypeData& other) { return other.propID == propID && other.propGetTyp == propGetType; });
  if (gain == gains.end()) {
    gains.push_back({propID, AddWithin(0, count), propGetType});
  } else {
    gain->count = AddWithin(gain->count, count);
  }
  // The total is updated first, since the mission checks follow from it, and the screens are told
  // last.
  MissionManager::instance->DetectionMissionDoneState(PropData::achievementData, propID);
  MissionManager::instance->DetectionMissionDoneState(PropData::missionData, propID);
  EventListener::Dispatch(PathData::Event_UpdateGamePanelMissionItems);
}

bool KnapsackManager::GrantRewardInKnapsackSingle(PropID propID, int count, bool /*isShowPopup*/) {
  return AddProp(Pocket(), propID, count, true, PropGetType::Award) != nullptr;
}

// Appends a slot instead of filling empty ones, and does not split by stack limit: 500 of an item
// arrive as one entry. The old slot count becomes the new slot's number.
void KnapsackManager::AddPropInEail(PropID propID, int count) {
  const auto prop = GetPropData(propID);
  if (!prop || count < 1) return;
  KnapsackData& mail = MailBox();
  const int number = mail.SlotCount();
  mail.propDataList.push_back(std::make_shared<ItemGridData>(propID, count, number, prop->hp, number));
  SaveProgress();
}

void KnapsackManager::PutinKnapsackAllProp(KnapsackData& takeOutKd, KnapsackData& putinKd) {
  if (&takeOutKd == &putinKd) return;
  for (int number = takeOutKd.SlotCount() - 1; number >= 0; --number) {
    ItemGridData& slot = *takeOutKd.propDataList[number];
    // Passes on the slot's own mark, so loot still marked Gether can be counted in the pocket,
    // while items marked Null are not counted twice.
    MoveStack(slot, putinKd, slot.propGetType);
  }
  SaveProgress();
}

void KnapsackManager::DeductKnapsackProp(const std::vector<PropID>& propArr, const std::vector<int>& countArr) {
  // Checks the full list first, so that a shortage of one item does not leave the others already
  // taken.
  if (!IsOwnerPropArr(Pocket(), propArr, countArr)) {
    engine::Log("不够扣除");
    return;
  }
  for (std::size_t i = 0; i < propArr.size(); ++i) {
    // Spread over the stacks in slot order: needing 7 from stacks of 5 and 4 empties the first and
    // leaves 2 in the second.
    int need = countArr[i];
    for (const auto& slot : Pocket().propDataList) {
      if (need <= 0) break;
      if (slot->propID != propArr[i]) continue;
      const int taken = std::min(need, slot->count);
      Take(*slot, taken);
      need -= taken;
    }
  }
  SaveProgress();
}

// itemGridData serves only to give the slot number; the slot is looked up again in the container.
// Taking more than it holds empties it.
void KnapsackManager::ReductionSingleProp(KnapsackData& knapsackData, const ItemGridData& itemGridData, int count) {
  const auto slot = knapsackData.Slot(itemGridData.rawIndex);
  if (!slot || count < 1) return;
  Take(*slot, count);
  SaveProgress();
}

// Empties the slot in place. The object stays in its container, so the numbers of the other slots
// do not shift.
void KnapsackManager::DestroyProp(ItemGridData& slot) {
  slot.propID = PropID::Null;
  slot.count = 0;
}

void KnapsackManager::ExchangePropData(KnapsackData& kpA, int indexA, KnapsackData& kpB, int indexB) {
  const auto a = kpA.Slot(indexA);
  const auto b = kpB.Slot(indexB);
  // The same slot twice has to stop here, or the merge below would double the stack and then
  // destroy it.
  if (!a || !b || a == b) return;

  const auto common = a->propID == b->propID ? GetPropData(a->propID) : nullptr;
  // Merges whole stacks only: with a limit of 10, 4 and 5 become 9 in b, but 6 and 5 change
  // places.
  if (common && a->count + b->count <= common->maxCount) {
    b->count += a->count;
    DestroyProp(*a);
  } else {
    // Swaps the contents and not the slot objects, because each object's rawIndex names its place.
    std::swap(a->propID, b->propID);
    std::swap(a->count, b->count);
    std::swap(a->hp, b->hp);
  }
  SaveProgress();
}

}  // namespace game
