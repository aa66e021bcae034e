// The mask with its hole, the finger and the tip box.
#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "progression/tutorial/guidance_event_penetrate.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Image;

namespace {

// Of the target's diagonal.
constexpr float kHoleRadiusShare = 0.5F;
constexpr float kFingerRadiusShare = 0.25F;

constexpr float kDarkest = 1.1F;
constexpr float kDarkeningSeconds = 1.5F;
/// The settled hole pulses this far around its radius, by `kPulseStep` a frame.
constexpr float kPulseRange = 10;
constexpr float kPulseStep = 0.4F;
constexpr float kDragSeconds = 3;
constexpr float kFingerBeatsPerSecond = 1.4F;
constexpr float kFingerBeatScale = 0.08F;
constexpr float kHalfTurn = 180;

}  // namespace

Vec2 GuidanceMananger::WorldToCanvasPos(Vec3 world) const { return _image->GetRect().ScreenToLocal(world); }

void GuidanceMananger::Raise() {
  Node& node = GetNode();
  if (&node.Parent()->LastChild() != &node) node.MoveToLast();
}

void GuidanceMananger::ShowTipBox(bool shown) { tipsText->GetNode().Parent()->SetActive(shown); }

void GuidanceMananger::PointAt(Image* target, float radiusShare) {
  moveFinger.Stop();
  pointed = target;
  pointedRadiusShare = radiusShare;
  pointedFrame = engine::World::Current().GetTime().frame;
  isPointedSpent = false;
  secondsWithoutHighlight = 0;
  FollowTarget();
  Raise();
}

// Every frame, since a target moves while its panel opens, its list scrolls or the window is resized.
void GuidanceMananger::FollowTarget() {
  if (!pointed || !pointed->GetNode().IsActiveInScene() || moveFinger.IsRunning()) return;
  const auto corners = pointed->GetRect().WorldCorners();
  const Vec2 bottomLeft = WorldToCanvasPos(corners[0]);
  const Vec2 topRight = WorldToCanvasPos(corners[2]);
  const Vec2 center = (bottomLeft + topRight) / 2.0F;
  _radius = glm::distance(bottomLeft, topRight) * pointedRadiusShare;
  // The finger alone leaves the hole where it is.
  if (pointedRadiusShare == kHoleRadiusShare) _image->material->SetVector("_Center", {center, 0, 0});
  FixTextPos(center);

  const auto beat = static_cast<float>(std::sin(engine::GameTime() * kFingerBeatsPerSecond * 2 * engine::kPi));
  fingerImg->GetNode().SetLocalScale(Vec3(1 + kFingerBeatScale * beat));
}

// The tip box is turned towards the middle of the screen, and its text is turned back.
void GuidanceMananger::FixTextPos(Vec2 pos) {
  const bool isRight = pos.x > 0;
  const float yaw = isRight ? 0 : kHalfTurn;
  const Vec3 turn{pos.y > 0 ? kHalfTurn : 0, yaw, 0};

  Node& finger = fingerImg->GetNode();
  finger.SetLocalPosition({pos + Vec2{isRight ? _radius : -_radius, -_radius} / 2.0F, 0});
  finger.SetLocalEuler({0, yaw, 0});

  Node& text = tipsText->GetNode();
  Node& boxRoot = *text.Parent()->Parent();
  boxRoot.SetLocalPosition({pos, 0});
  boxRoot.SetLocalEuler(turn);
  text.SetLocalEuler(-turn);
}

void GuidanceMananger::ShowCircleGuide(Image& target) {
  PointAt(&target, kHoleRadiusShare);
  _image->SetEnabled(true);

  // The hole starts wider than the screen and closes in.
  engine::Material& material = *_image->material;
  const Vec2 center = material.GetVector("_Center");
  for (const Vec3& corner : _image->GetRect().WorldCorners()) {
    _currentRadius = std::max(_currentRadius, glm::distance(center, WorldToCanvasPos(corner)));
  }
  material.SetFloat("_Slider", _currentRadius);

  if (AtStep(TutorialStep::kCook)) {
    _shrinkTime = 0;
  } else {
    darkening = engine::TweenValue(*this, 0.0F, kDarkest, kDarkeningSeconds,
                                   [this](float alpha) { _image->material->color.a = alpha; });
  }
  showText.Stop();
  showText = StartTask(ShowTextTime());
}

void GuidanceMananger::AnimateHole() {
  engine::Material& material = *_image->material;
  const float smoothed =
      _shrinkTime > 0 ? engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, engine::DeltaTime())
                      : _radius;
  if (std::abs(_radius - _currentRadius) > kPulseRange) {
    _currentRadius = smoothed;
    material.SetFloat("_Slider", smoothed);
    return;
  }
  const float radius = material.GetFloat("_Slider") + (isPulseGrowing ? kPulseStep : -kPulseStep);
  material.SetFloat("_Slider", radius);
  if (std::abs(radius - smoothed) > kPulseRange) isPulseGrowing = radius < smoothed;
}

void GuidanceMananger::ShowFinger(Image* target) {
  if (!Running() || !target) return;
  PointAt(target, kFingerRadiusShare);
  fingerImg->GetNode().SetActive(true);
  isUpper = false;
}

void GuidanceMananger::HideFinger() {
  moveFinger.Stop();
  fingerImg->GetNode().SetActive(false);
  isUpper = true;
}

void GuidanceMananger::MoveFinger(Vec3 start, Vec3 end) {
  // The drag is shown for as long as its starting point can be touched.
  Node* source = engine::ui::NodeAt(start);
  PointAt(source ? source->Get<Image>() : nullptr, kFingerRadiusShare);

  Node& finger = fingerImg->GetNode();
  finger.SetActive(true);
  finger.SetLocalPosition({WorldToCanvasPos(start), 0});
  moveFinger = engine::TweenLocalPosition(finger, {WorldToCanvasPos(end), 0}, kDragSeconds);
  moveFinger.SetLoops(engine::Tween::kForever);
}

void GuidanceMananger::HideGuidePanel() { StartTask(Hide()); }

engine::Task GuidanceMananger::Hide() {
  co_await engine::EndOfFrame();
  _image->SetEnabled(false);
}

engine::Task GuidanceMananger::ShowTextTime() {
  co_await engine::Seconds(2 * _shrinkTime);
  _eventPenetrate->Arm();
  ShowTipBox(true);
  fingerImg->GetNode().SetActive(true);
}

engine::Task GuidanceMananger::HideTextTime() {
  co_await engine::EndOfFrame();
  ShowTipBox(false);
  if (!AtStep(TutorialStep::kMakeAxe) && !AtStep(TutorialStep::kPlaceWorkbench)) fingerImg->GetNode().SetActive(false);
}

}  // namespace game
