/*
 * Shows the slots of one water collector and lets the player take finished water or open a slot by
 * watching a video. Opening the panel fetches the record of the building in BuildMananger's
 * currentObj, and a repeating call then redraws the slots until the panel is disabled. The clicks
 * change that shared record directly, so the progress holds the result at once. Redrawing only
 * reads the slots; their time is not advanced here.
 */
#include "crafting/facilities/auto_yield_panel.h"

#include "adbridge/video/native_bridge.h"
#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "crafting/production/slot_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_manager.h"

namespace game {
namespace {

using engine::ui::Image;

constexpr char kRedrawCall[] = "UpdateYieldData";

void DrawSlot(const engine::Node& view, const AutoYieldData& slot) {
  DrawSlotState(view, view, slot);
  view.Require("progress").SetActive(slot.HasProduct());
  view.Require("get_bt").SetActive(slot.IsDone());
  // The cast keeps this from being an integer division: a time of 180 fills the bar and 45 gives
  // 0.25.
  view.Require<Image>("progress").fillAmount = static_cast<float>(slot.time) / AutoYieldPanel::kSecondsPerWater;
}

}  // namespace

void AutoYieldPanel::Describe(engine::Fields<AutoYieldPanel>& fields) {
  using P = AutoYieldPanel;
  fields.Extends<UI_Ctrl>().Add("items", &P::items).Method("OnCloseClick", &P::OnCloseClick);
  fields.Method("OnGetButtonClick", &P::OnGetButtonClick).Method("OnAddButtonClick", &P::OnAddButtonClick);
}

void AutoYieldPanel::OnEnable() {
  record = BuildingData::RecordOf(BuildMananger::instance->currentObj);
  // Leaving here also skips the repeating call, so nothing redraws a panel without a record.
  if (!record) {
    engine::LogError("未找到建筑数据");
    return Hide();
  }
  Init();
  PlayUIStartAnim();
  UpdateYieldData();
  CallRepeatedly(kRedrawCall, 1, 1, [this] { UpdateYieldData(); });
}

void AutoYieldPanel::OnDisable() { CancelCalls(kRedrawCall); }

void AutoYieldPanel::UpdateYieldData() {
  if (!record) return;
  for (int i = 0; i < BuildData::kSlotCount; ++i) DrawSlot(items->Child(i), record->AutoYieldDataArr[i]);
}

void AutoYieldPanel::OnGetButtonClick(int index) {
  AutoYieldData* slot = record ? record->Slot(index) : nullptr;
  if (!slot || !slot->IsDone()) return;
  // The full time is put back before the reward, so the slot starts its next water from 180.
  slot->time = kSecondsPerWater;
  RewardManager::Instance().RewardSingle(Pocket(), {slot->propID, 1}, true);
  SaveProgress();
  UpdateYieldData();
}

void AutoYieldPanel::OnAddButtonClick(int index) {
  if (!record) return;
  // The callback holds its own pointer to the record, so the unlock goes to the building the video
  // was watched for even if the panel has since been opened at another.
  NativeBridge::Instance->ShowVideoAd({this, [this, paidFor = record, index] {
                                         BuildMananger::instance->UnLockAutoYieldPos(paidFor, index);
                                         UI().ShowToast(PathData::Toast_Unlocked, true);
                                         UpdateYieldData();
                                       }});
}

}  // namespace game
