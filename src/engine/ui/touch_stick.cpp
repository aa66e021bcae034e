/*
 * A press claims the stick for one finger, drags move the thumb, and OnFrame turns the thumb's
 * offset into axis values. Fingers and keys share that offset: both set it through MoveThumb, and
 * the keys get their turn only while no finger holds the stick. Release brings everything back to
 * rest, whether the finger lifts, the keys go up, the touch vanishes or the component is disabled.
 */
#include "engine/ui/touch_stick.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"

namespace engine::ui {
namespace {

/// Passes the touches on a dynamic stick's area to the stick.
class StickArea : public Component, public PressHandler, public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    if (stick && stick->IsRunning()) stick->OnPointerDown(event);
  }
  void OnPointerUp(const PointerEvent& event) override {
    if (stick) stick->OnPointerUp(event);
  }
  void OnDrag(const PointerEvent& event) override {
    if (stick) stick->OnDrag(event);
  }
  bool DragsAtOnce() const override { return true; }

  Handle<TouchStick> stick;
};

// Opposite keys cancel out, and a focused text field keeps its typing from steering.
Vec2 KeyDirection() {
  if (TextField::IsAnyFocused()) return Vec2(0);
  const auto held = [](Key letter, Key arrow) {
    return GetInput().IsKeyHeld(letter) || GetInput().IsKeyHeld(arrow) ? 1.0F : 0.0F;
  };
  return {held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)};
}

// Rescales what lies beyond the dead zone, so that the value grows from 0 at its edge instead of
// jumping. With a dead zone of 0.2, a deflection of -0.6 gives -(0.6 - 0.2) / 0.8 = -0.5.
float AxisValue(float deflection, float deadZone) {
  if (std::abs(deflection) <= deadZone) return 0;
  return std::copysign(Clamp01((std::abs(deflection) - deadZone) / (1 - deadZone)), deflection);
}

}  // namespace

void TouchStick::Describe(Fields<TouchStick>& fields) {
  fields.Add("radius", &TouchStick::radius).Add("deadZone", &TouchStick::SetDeadZone);
  fields.Add("thumb", &TouchStick::thumb).Add("touchArea", &TouchStick::touchArea);
}

void TouchStick::SetVisible(bool show) {
  visible = show;
  if (auto* base = GetNode().Get<Image>()) base->SetEnabled(show);
  if (thumb) thumb->SetEnabled(show);
  OnVisibilityChanged(show);
}

void TouchStick::OnPointerDown(const PointerEvent& event) {
  // The first finger keeps the stick; others are ignored until it is released.
  if (finger) return;
  finger = event.fingerId;
  heldByKeys = false;
  MoveThumb(Vec2(0));
  if (!touchArea) return;
  Rect& rect = EnsureRect(GetNode());
  // Must be read before the node moves, since Release puts the stick back here.
  restPosition = rect.AnchoredPosition();
  GetNode().SetPosition(GetNode().Position() + Vec3(event.position - rect.ScreenBox().Center(), 0));
  SetVisible(true);
}

void TouchStick::OnDrag(const PointerEvent& event) {
  if (finger != event.fingerId) return;
  const auto* canvas = GetNode().GetInParents<Canvas>();
  // Dividing by the canvas scale gives canvas units: 90 across at a scale of 2 moves the thumb by
  // 45.
  MoveThumb(glm::floor((event.position - event.pressPosition) / (canvas ? canvas->ScaleFactor() : 1)));
}

void TouchStick::OnPointerUp(const PointerEvent& event) {
  if (finger == event.fingerId) Release();
}

void TouchStick::OnFrame() {
  if (touchArea && !watchesTouchArea) WatchTouchArea();
  // No release is reported when the touch area was hidden under the finger.
  if (finger && std::ranges::count(GetInput().Touches(), *finger, &Touch::fingerId) == 0) Release();
  if (!finger) FollowKeys();
  UpdateAxes();
}

void TouchStick::OnDisable() {
  // An idle stick is skipped, so that its handlers hear of no release that had no hold.
  if (finger || heldByKeys) Release();
}

void TouchStick::WatchTouchArea() {
  watchesTouchArea = true;
  touchArea->GetNode().Add<StickArea>().stick = this;
  SetVisible(false);
}

// The keys stand for a finger on the stick, so they drive it only where a finger would reach it: a panel over the stick
// stops the walking by keys as it stops the thumb.
bool TouchStick::CanBeReached() {
  // Tests the stick's centre. The touch area counts too, as it takes the presses for a dynamic
  // stick.
  const Node* reached = NodeAt(EnsureRect(GetNode()).ScreenBox().Center());
  return reached && (reached->IsUnder(GetNode()) || (touchArea && reached->IsUnder(touchArea->GetNode())));
}

void TouchStick::FollowKeys() {
  const Vec2 direction = KeyDirection();
  if (direction != Vec2(0) && !CanBeReached()) {
    if (heldByKeys) Release();
    return;
  }
  if (direction != Vec2(0)) {
    if (!std::exchange(heldByKeys, true) && touchArea) SetVisible(true);
    // A diagonal of (1, 1) is longer than the radius; MoveThumb shortens it, leaving about 0.71 of
    // the radius on each axis.
    MoveThumb(direction * radius);
  } else if (heldByKeys) {
    Release();
  }
}

void TouchStick::MoveThumb(Vec2 offset) {
  // A disabled axis is zeroed before the length is limited, so that movement along it takes
  // nothing from the other.
  thumbPosition = {axisX.enabled ? offset.x : 0, axisY.enabled ? offset.y : 0};
  if (glm::length(thumbPosition) > radius) thumbPosition = glm::normalize(thumbPosition) * radius;
  if (thumb) thumb->GetRect().SetAnchoredPosition(thumbPosition);
}

void TouchStick::UpdateAxes() {
  axisX.axisValue = AxisValue(thumbPosition.x / radius, axisX.deadZone);
  axisY.axisValue = AxisValue(thumbPosition.y / radius, axisY.deadZone);
  OnStickUpdated();
}

void TouchStick::Release() {
  finger.reset();
  heldByKeys = false;
  MoveThumb(Vec2(0));
  // Zeroed here because OnReleased runs before the next UpdateAxes.
  axisX.axisValue = axisY.axisValue = 0;
  if (touchArea) SetVisible(false);
  // Empty after a hold by keys, which never moves the base.
  if (const auto rest = std::exchange(restPosition, std::nullopt)) EnsureRect(GetNode()).SetAnchoredPosition(*rest);
  OnReleased();
  OnStickUpdated();
}

}  // namespace engine::ui
