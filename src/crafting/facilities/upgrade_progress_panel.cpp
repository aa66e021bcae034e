/*
 * Runs a timed progress screen: enabling it starts a bar that fills over kBuildSeconds, and the
 * end of that tween calls ClosePanel, which reports back, refreshes the rail, shows a toast and
 * hides the panel. InitView supplies the text, the icon and the callback that the end needs.
 */
#include "crafting/facilities/upgrade_progress_panel.h"

#include "crafting/building/build_mananger.h"
#include "engine/scene/scene.h"
#include "framework/items/prop_id.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {
namespace {

constexpr float kBuildSeconds = 4.5F;
constexpr float kDegreesPerFrame = 1;

}  // namespace

void UpgradeProgressPanel::Describe(engine::Fields<UpgradeProgressPanel>& fields) {
  using P = UpgradeProgressPanel;
  fields.Add("circle", &P::circle).Add("icon", &P::icon).Add("progress", &P::progress).Add("text", &P::text);
}

void UpgradeProgressPanel::OnEnable() {
  SetTopHierarchy();
  progress->fillAmount = 0;
  engine::Tween(*this, kBuildSeconds, [this](float share) { progress->fillAmount = share; })
      .SetEase(engine::Ease::Linear)
      .Then({this, &UpgradeProgressPanel::ClosePanel});
}

// Turns by frames, not by time: at 60 frames a second, 60 degrees a second.
void UpgradeProgressPanel::OnFrame() { circle->Rotate({0, 0, kDegreesPerFrame}); }

void UpgradeProgressPanel::InitView(PropID propID, std::string message, engine::Callback<> finish) {
  finishCallBack = std::move(finish);
  text->SetText(std::move(message));
  // Without an item the icon stays as it is, and the closing toast uses the name already in
  // b_name.
  if (propID == PropID::Null) return;
  ShowIcon(*icon, propID);
  b_name = PropDisplayName(propID);
}

void UpgradeProgressPanel::ClosePanel() {
  OnFinishCallBack();
  BuildMananger::instance->UpdateRail();
  UI().ShowToast(b_name + "升级成功", true);
  Hide();
}

}  // namespace game
