// The mask with its hole, the finger and the tip box.
#include <algorithm>
#include <array>
#include <cmath>

#include "crafting/items/item_grid.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "framework/items/prop.h"
#include "framework/ui/widgets.h"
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
/// A press that the mask holds back makes the finger beat harder for a moment.
constexpr double kNudgeSeconds = 0.8;
constexpr float kNudgeBeatsPerSecond = 4;
constexpr float kNudgeBeatScale = 0.25F;
constexpr float kNudgeHoleWidening = 60;
constexpr float kHalfTurn = 180;
/// The hand's leans from upright, in degrees, in the order in which they are tried, and its length.
constexpr std::array kHandLeans{50.0F, 20.0F, 80.0F, 120.0F, 160.0F};
constexpr float kHandReach = 90;
constexpr float kHandHalfWidth = 30;
/// Where the fingertip is on the hand's picture, and how far inside its target's edge it goes.
constexpr Vec2 kFingertip{0.41F, 0.92F};
constexpr float kFingertipInset = 12;
/// A dragged item's icon hangs from the fingertip by its upper corner.
constexpr Vec3 kCarriedOffset{-20, 20, 0};
/// Between the tip box and the side of its target.
constexpr float kTipBoxGap = 24;
/// How far a box over or under its target reaches past the target's middle, away from the screen's.
constexpr float kTipBoxOverhang = 30;

}  // namespace

// The finger's place can lie outside a wide, low target, so the hand is drawn from there with its fingertip just
// inside the target's edge, and leans in from outside it.
void GuidanceMananger::LayHand(const engine::Box2& target) {
  Node& finger = fingerImg->GetNode();
  const Vec2 place{finger.LocalPosition()};
  const Vec2 inset = glm::min(Vec2(kFingertipInset), target.Size() / 2.0F);
  const Vec2 fingertip = glm::clamp(place, target.min + inset, target.max - inset);
  const bool isRight = place.x > target.Center().x;
  const float lean = HandLean(fingertip, isRight);
  finger.SetLocalEuler({0, isRight ? 0 : kHalfTurn, lean});

  // From the place to the fingertip in the hand's own turned and mirrored frame.
  Vec2 reach = fingertip - place;
  if (!isRight) reach.x = -reach.x;
  const float turn = -glm::radians(lean);
  reach = {reach.x * std::cos(turn) - reach.y * std::sin(turn), reach.x * std::sin(turn) + reach.y * std::cos(turn)};
  auto& rect = finger.Require<engine::ui::Rect>();
  rect.SetPivot(kFingertip - reach / rect.Size());
}

// The hand leans in from below and to the side where it can, else from straight below, from the side or from above:
// it stays on the screen and off every button but its own, such as the knapsack's delete button under its use button.
float GuidanceMananger::HandLean(Vec2 fingertip, bool isRight) const {
  const engine::ui::Rect& canvas = _image->GetRect();
  const engine::Box2 local = canvas.LocalBox();
  const engine::Box2 screen = canvas.ScreenBox();
  const Vec2 pixelsPerUnit = screen.Size() / local.Size();
  const auto isClear = [&](float lean) {
    const Vec2 along{isRight ? std::sin(lean) : -std::sin(lean), -std::cos(lean)};
    const Vec2 across{along.y, -along.x};
    for (const float reach : {0.4F, 1.0F}) {
      for (const float side : {-1.0F, 1.0F}) {
        const Vec2 point = fingertip + along * (reach * kHandReach) + across * (side * kHandHalfWidth * reach);
        if (!local.Contains(point)) return false;
        const Node* under = engine::ui::NodeAt(screen.min + (point - local.min) * pixelsPerUnit);
        const bool isButton =
            under && (under->GetInParents<engine::ui::Button>() || under->GetInParents<engine::ui::Toggle>());
        if (isButton && !under->IsUnder(pointed->GetNode())) return false;
      }
    }
    return true;
  };
  // The mask itself is not in the way.
  const bool blocked = std::exchange(_image->blocksTouches, false);
  const auto clear = std::ranges::find_if(kHandLeans, [&](float lean) { return isClear(glm::radians(lean)); });
  _image->blocksTouches = blocked;
  return clear == kHandLeans.end() ? kHandLeans.front() : *clear;
}

Vec2 GuidanceMananger::WorldToCanvasPos(Vec3 world) const { return _image->GetRect().ScreenToLocal(world); }

void GuidanceMananger::Raise() {
  Node& node = GetNode();
  if (&node.Parent()->LastChild() != &node) node.MoveToLast();
}

// Beside a target in the lower half, the box keeps off what lies above it, such as the ingredients over the make
// button; over one in the upper half (under it, once flipped), it keeps off the row of tabs or buttons it is in.
void GuidanceMananger::PlaceTipBox(const engine::Box2& target) {
  Node& box = *tipsText->GetNode().Parent();
  auto& rect = box.Require<engine::ui::Rect>();
  const bool isBeside = target.Center().y <= 0;
  const Vec2 half = target.Size() / 2.0F;
  rect.SetAnchoredPosition(isBeside ? Vec2{-(half.x + kTipBoxGap), 0}
                                    : Vec2{kTipBoxOverhang, half.y + kTipBoxGap + rect.Size().y / 2});
  box.Require("sideTail").SetActive(isBeside);
  box.Require("tail").SetActive(!isBeside);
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
  LayHand({bottomLeft, topRight});
  PlaceTipBox({bottomLeft, topRight});

  const bool isNudging = engine::GameTime() < nudgeUntil;
  const double beatsPerSecond = isNudging ? kNudgeBeatsPerSecond : kFingerBeatsPerSecond;
  const auto beat = static_cast<float>(std::sin(engine::GameTime() * beatsPerSecond * 2 * engine::kPi));
  fingerImg->GetNode().SetLocalScale(Vec3(1 + (isNudging ? kNudgeBeatScale : kFingerBeatScale) * beat));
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

void GuidanceMananger::NudgeFinger() {
  if (!pointed) return;
  nudgeUntil = engine::GameTime() + kNudgeSeconds;
  // The hole opens a little and closes on its target again.
  if (_image->IsEnabled()) _currentRadius = _radius + kNudgeHoleWidening;
  fingerImg->GetNode().SetActive(true);
  ShowTipBox(true);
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

  // What is dragged goes along under the finger, so that the drag reads as carrying it and not as a sweep.
  const ItemGrid* cell = source ? source->GetInParents<ItemGrid>() : nullptr;
  if (const auto item = cell ? cell->GetPropData() : nullptr) ShowIcon(*carried, item->propID);

  Node& finger = fingerImg->GetNode();
  finger.SetActive(true);
  finger.Require<engine::ui::Rect>().SetPivot(kFingertip);
  finger.SetLocalPosition({WorldToCanvasPos(start), 0});
  moveFinger = engine::TweenLocalPosition(finger, {WorldToCanvasPos(end), 0}, kDragSeconds);
  moveFinger.SetLoops(engine::Tween::kForever);
}

void GuidanceMananger::CarryAlong() {
  Node& icon = carried->GetNode();
  const bool isDragging = moveFinger.IsRunning() && fingerImg->GetNode().IsActiveSelf();
  if (icon.IsActiveSelf() != isDragging) icon.SetActive(isDragging);
  if (isDragging) icon.SetLocalPosition(fingerImg->GetNode().LocalPosition() + kCarriedOffset);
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
