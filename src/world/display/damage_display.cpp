/*
 * Shows the effects of blows: a trailing hit-point bar, pooled damage numbers and a marker turned
 * towards the attacker. The head panel sets `slowChange` when its values change, and `OnFrame`
 * then lowers the trail until it meets the real bar. The marker is driven by an event instead, and
 * hides itself through a delayed call.
 */
#include "world/display/damage_display.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/ui/widgets.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

// In shares of a full bar: a drop from 1 to 0.6 takes 0.8 s to catch up.
constexpr float kTrailBarsPerSecond = 0.5F;
constexpr double kIndicatorSeconds = 1;
constexpr char kHideIndicator[] = "HideIndicator";

}  // namespace

void SlowHp::Describe(engine::Fields<SlowHp>& fields) { fields.Add("bar", &SlowHp::bar); }

void SlowHp::Refill() { GetNode().Require<engine::ui::Image>().fillAmount = 1; }

void SlowHp::OnFrame() {
  if (!slowChange) return;
  float& fill = GetNode().Require<engine::ui::Image>().fillAmount;
  // A bar that has risen above the trail ends the chase too, and the trail stays where it is.
  slowChange = fill > bar->fillAmount;
  if (slowChange) fill = std::max(bar->fillAmount, fill - kTrailBarsPerSecond * engine::DeltaTime());
}

void DamageText::Describe(engine::Fields<DamageText>& fields) { fields.Method("Recycle", &DamageText::Recycle); }

void DamageText::Show(int value) {
  // It may last have hung on a panel of another size.
  GetNode().SetLocalScale(engine::kOne);
  SetLabel(GetNode(), "Text", std::to_string(value));
}

void DamageText::Recycle() {
  SetLabel(GetNode(), "Text", {});
  Assets().RecycleDamageText(GetNode());
}

void DamageIndicator::Describe(engine::Fields<DamageIndicator>& fields) {
  fields.Add("indicator", &DamageIndicator::indicator).Add("target", &DamageIndicator::target);
}

void DamageIndicator::OnFirstFrame() {
  EventListener::On(PathData::Event_ShowIndicator, this, &DamageIndicator::ShowIndicator);
}

void DamageIndicator::ShowIndicator(engine::Vec3 pos) {
  // Without this, the timer of an earlier blow would hide the marker too soon for the new one.
  CancelCalls(kHideIndicator);
  indicator->SetActive(target != nullptr);
  if (!target) return;

  const engine::Vec3 toAttacker = engine::Flat(pos - ThePlayer().GetNode().Position());
  const float angle = engine::AngleBetween(engine::Flat(target->Forward()), toAttacker);
  // The angle carries no sign, so the side is found separately: an attacker squarely to the right
  // gives -90, to the left 90.
  const bool isOnTheLeft = glm::dot(target->Right(), pos - target->Position()) < 0;
  indicator->SetLocalEuler({0, 0, isOnTheLeft ? angle : -angle});
  CallLater(kHideIndicator, kIndicatorSeconds, [this] { indicator->SetActive(false); });
}

}  // namespace game
