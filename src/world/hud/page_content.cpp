/*
 * Fills three bars from the progress record each time the page is enabled and does not follow
 * later changes. OnEnable passes each value with its maximum to ShowStat, which sets the width and
 * the text.
 */
#include "world/hud/page_content.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "framework/save/data_manager.h"
#include "framework/ui/widgets.h"
#include "world/hud/stat_bar.h"

namespace game {
namespace {

// The width of a full bar, fixed here rather than read from the node. A value of 50 of 100 gives
// 137.5, which is rounded to 138.
constexpr float kFullWidth = 275;

void ShowStat(const engine::Node& bar, int value, int max) {
  bar.Require<engine::ui::Rect>("value").SetWidth(BarWidth(kFullWidth, value, max));
  SetLabel(bar, "progress", fmt::format("{}/{}", value, max));
}

}  // namespace

void PageContent_2::Describe(engine::Fields<PageContent_2>& fields) {
  fields.Add("hpProgress", &PageContent_2::hpProgress)
      .Add("foodProgress", &PageContent_2::foodProgress)
      .Add("moistrueProgress", &PageContent_2::moistrueProgress);
}

void PageContent_2::OnEnable() {
  const SaveModuleData& progress = Progress();
  ShowStat(*hpProgress, progress.hpValue, progress.maxHpValue);
  ShowStat(*foodProgress, progress.foodFullValue, progress.maxFoodFullValue);
  ShowStat(*moistrueProgress, progress.moistureValue, progress.maxMoistureValue);
}

}  // namespace game
