/*
 * Shows or hides the parts of a production slot to match its data, and fills in the icon and the
 * time only when there is a product.
 */
#include "crafting/production/slot_view.h"

#include "crafting/building/build_data.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "framework/ui/widgets.h"
#include "framework/util/calculate_utils.h"

namespace game {

void DrawSlotState(const engine::Node& frame, const engine::Node& view, const AutoYieldData& slot) {
  frame.Require("add").SetActive(!slot.isUnlock);
  frame.Require("icon").SetActive(slot.HasProduct());
  view.Require("time").SetActive(slot.IsBusy());
  // Without a product there is no icon to look up, and the icon node is already hidden.
  if (!slot.HasProduct()) return;
  ShowIcon(frame.Require<engine::ui::Image>("icon"), slot.propID);
  SetLabel(view, "time", CalculateUtils::NumberToMinute(slot.time));
}

}  // namespace game
