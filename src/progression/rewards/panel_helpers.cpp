/*
 * Gives the reward panels their shared steps for binding buttons, filling item cells and putting
 * adverts away.
 */
#include "progression/rewards/panel_helpers.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "framework/ui/widgets.h"

namespace game {

void BindClick(const engine::Node& button, engine::Callback<> action) {
  auto& onClick = button.Require<engine::ui::Button>().onClick;
  // Panels bind again whenever they redraw. Without this, one click would also run the actions of
  // earlier redraws.
  onClick.Clear();
  onClick.Add(std::move(action));
}

void FillItemCells(engine::Node& list, const std::vector<PropID>& ids, const std::vector<int>& counts,
                   std::string_view iconName, std::string_view times) {
  // The shorter list decides, so three ids with two counts fill two cells and neither list is read
  // past its end.
  const int size = static_cast<int>(std::min(ids.size(), counts.size()));
  FitCells(list, size);
  for (int i = 0; i < size; ++i) {
    ShowIcon(list.Child(i).Require<engine::ui::Image>(iconName), ids[i]);
    SetLabel(list.Child(i), "count", fmt::format("{}{}", times, counts[i]));
  }
}

void PutAdvertsAway() {
  // The gateway may be gone already when the game shuts down.
  if (ADManager* ads = ADManager::_instance) {
    ads->hideNativeAd();
    ads->RestoreAutoInsert();
  }
}

}  // namespace game
