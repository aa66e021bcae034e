// The mask with its hole, the finger and the tip box.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "crafting/items/description_panel.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/material_panel.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "framework/items/prop.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_event_penetrate.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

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
constexpr float kFingerBeatsPerSecond = 1.4F;
constexpr float kFingerBeatScale = 0.08F;
/// A press that the mask holds back makes the finger beat harder for a moment.
constexpr double kNudgeSeconds = 0.8;
constexpr float kNudgeBeatsPerSecond = 4;
constexpr float kNudgeBeatScale = 0.25F;
constexpr float kNudgeHoleWidening = 60;
constexpr float kHalfTurn = 180;
/// How far round its target the hand looks for what it must not cover.
constexpr float kHandReach = 110;
/// What a point of the hand counts on its target, on another button or cell, and on any letters: the finger must lie
/// on the target, and the hand may cover some of it rather than a neighbour; the player must read what he is asked to
/// press and what lies beside it.
constexpr int kOwnButtonWeight = 1;
constexpr int kOtherButtonWeight = 6;
constexpr int kLabelWeight = 10;
/// The berth about another button, in canvas units. A hand that ends against a screen's close button reads as telling
/// the player to close the screen, so it keeps off that berth as off the button; within another's it may lie, but
/// where it can it does not, as it could seem to point at that one.
constexpr float kButtonBerth = 18;
constexpr std::string_view kCloseButton = "close_bt";
/// The pose is chosen again when the target moves, and this often besides, for what opens or closes beside it.
constexpr int kHandRelayFrames = 15;
/// The tip box looks over every button, cell and label of the screen, so while its target and the screen stay as they
/// are it is laid out anew only once a second, for what opened or moved round it. The second is the engine's own, which
/// runs on while the game is stopped, so that a slow frame rate lays it out no more rarely and a fast one no more
/// often.
constexpr double kTipBoxRelaySeconds = 1;
constexpr double kTimeRounding = 1e-5;
/// Between the tip box and the side of its target, where its tail points at it, and round the letters of a label that
/// it keeps clear of: as deep as the tail reaches out of the box, so that the tail crosses no heading either.
constexpr float kTipBoxGap = 24;
/// Round a button or a cell that it keeps clear of: flush against one, as against the close button in a corner, it
/// reads as stuck to it.
constexpr float kTipBoxButtonGap = kTipBoxGap / 2;
/// The tag of a title's ribbon, which the tip box leaves whole to be seen, ends and all, and not only its letters.
constexpr std::string_view kTitleTag = "Title";
/// What darkens the screen behind a window, through which the HUD can still be read.
constexpr std::string_view kVeilTag = "Veil";
/// How far from its target the box may stand and still point at it with its tail, in canvas units.
constexpr float kTailReach = 2 * kTipBoxGap;
/// How far the tail at the box's bottom keeps from its corners, in canvas units.
constexpr float kTailInset = 24;
/// How far the box keeps from the screen's edges, in canvas units, so that it never reads as cut off.
constexpr float kTipBoxScreenMargin = 16;

/// The button that the node is, or lies within, or null.
const Node* ControlOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->Get<engine::ui::Button>()) return at;
  }
  return nullptr;
}

}  // namespace

// The finger's place can lie outside a wide, low target, so the hand's fingertip is laid just inside the target's
// edge, and the hand leans in from outside it. Of the hand's poses it takes the first that covers least of
// the screen's edge and of the other buttons and every label near it, its target's own label included: the player
// must still read what he is asked to press, and see the knapsack's delete button under its use button.
void GuidanceMananger::LayHand(const engine::Box2& target) {
  Node& finger = fingerImg->GetNode();
  const Vec2 place{finger.LocalPosition()};
  const engine::Box2 screen = _image->GetRect().ScreenBox();
  if (handTarget != target || handScreen != screen || handFrames-- <= 0) {
    // On the same target the hand keeps its pose unless another covers less: a hand that hops between poses as alike
    // as two others looks unsure, and as what moves near it, such as a creature's name, comes and goes.
    const bool isSame = handTarget == target && handScreen == screen;
    handTarget = target;
    handScreen = screen;
    handFrames = kHandRelayFrames;
    hand = ChooseHand(place, target, pointed->GetNode(), isSame ? &hand : nullptr);
  }

  // The hand turns and beats about its fingertip, which stays where the player is to touch.
  finger.SetLocalPosition({hand.fingertip, 0});
  finger.SetLocalEuler({0, hand.isRight ? 0 : kHalfTurn, hand.lean});
  finger.Require<engine::ui::Rect>().SetPivot(kHandFingertip);
}

HandPose GuidanceMananger::ChooseHand(Vec2 place, const engine::Box2& target, const Node& targetNode,
                                      const HandPose* kept) const {
  const engine::ui::Rect& canvas = _image->GetRect();
  const engine::Box2 local = canvas.LocalBox();
  const engine::Box2 screen = canvas.ScreenBox();
  const Vec2 pixelsPerUnit = screen.Size() / local.Size();
  const auto toScreen = [&](Vec2 point) { return screen.min + (point - local.min) * pixelsPerUnit; };
  const auto toLocal = [&](Vec2 pixel) { return local.min + (pixel - screen.min) / pixelsPerUnit; };
  const HandSurroundings onScreen = KeepClear(targetNode, engine::Box2{toScreen(target.Center() - Vec2(kHandReach)),
                                                                       toScreen(target.Center() + Vec2(kHandReach))});
  const auto toLocalBox = [&](const engine::Box2& box) { return engine::Box2{toLocal(box.min), toLocal(box.max)}; };
  // The hand beats about its fingertip, and at its largest it still keeps on the screen.
  const Vec2 handSize = fingerImg->GetRect().Size();
  const Vec2 beat(kFingerBeatScale * handSize.y);
  HandSurroundings around{{local.min + beat, local.max - beat}, handSize, {}};
  for (const auto& [box, weight] : onScreen.keepClear) around.keepClear.emplace_back(toLocalBox(box), weight);
  for (const engine::Box2& box : onScreen.beside) around.beside.push_back(toLocalBox(box));
  return ChooseHandPose(place, target, around, kept);
}

// The buttons that can be seen near the target, every label that can be read near it, the target's own and the tip
// box's among them, with what the hand's covering a point of each counts.
HandSurroundings GuidanceMananger::KeepClear(const Node& target, const engine::Box2& near) const {
  const auto overlaps = [&](const engine::Box2& box) {
    return box.min.x < near.max.x && box.max.x > near.min.x && box.min.y < near.max.y && box.max.y > near.min.y;
  };
  struct Shown {
    const Node* node;
    engine::Box2 box;
    bool isButton;
    bool keepsBerth = false;
  };
  std::vector<Shown> shown;
  const auto show = [&](const Node& node, const engine::Box2& box, bool isButton, bool keepsBerth = false) {
    if (overlaps(box)) shown.push_back({&node, box, isButton, keepsBerth});
  };
  const Node& root = *GetNode().Parent();
  for (const auto* button : root.GetAllInChildren<engine::ui::Button>()) {
    show(button->GetNode(), button->GetNode().Require<engine::ui::Rect>().ScreenBox(), true,
         button->GetNode().Name() == kCloseButton);
  }
  for (const auto* toggle : root.GetAllInChildren<engine::ui::Toggle>()) {
    show(toggle->GetNode(), toggle->GetNode().Require<engine::ui::Rect>().ScreenBox(), true);
  }
  // A cell is pressed as a button is, and an empty one, such as a slot for what is worn, is still seen as one.
  for (const auto* cell : root.GetAllInChildren<ItemGrid>()) {
    show(cell->GetNode(), cell->GetNode().Require<engine::ui::Rect>().ScreenBox(), true);
  }
  for (const auto* label : root.GetAllInChildren<engine::ui::Text>()) {
    if (label->GetText().empty() || label->GetNode().IsUnder(GetNode())) continue;
    show(label->GetNode(), label->ScreenInk().value_or(label->GetRect().ScreenBox()), false);
  }

  const engine::ui::Rect& canvas = _image->GetRect();
  const Vec2 berth = Vec2(kButtonBerth) * canvas.ScreenBox().Size() / canvas.LocalBox().Size();
  std::vector<Vec2> middles;
  for (const Shown& one : shown) middles.push_back(one.box.Center());
  const std::vector<Node*> seen = NodesBelowMask(middles);
  HandSurroundings around;
  auto& boxes = around.keepClear;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& [node, box, isButton, keepsBerth] = shown[i];
    const bool isTarget = target.IsUnder(*node) || node->IsUnder(target);
    // A label over which nothing takes touches is seen; a button always takes them.
    const bool isSeen = seen[i] ? seen[i]->IsUnder(*node) || node->IsUnder(*seen[i]) : !isButton;
    if (!isTarget && !isSeen) continue;
    if (keepsBerth && !isTarget) {
      boxes.emplace_back(engine::Box2{box.min - berth, box.max + berth}, kOtherButtonWeight);
      continue;
    }
    boxes.emplace_back(box, !isButton ? kLabelWeight : isTarget ? kOwnButtonWeight : kOtherButtonWeight);
    if (isButton && !isTarget) around.beside.push_back({box.min - berth, box.max + berth});
  }
  if (const Node& tipBox = *tipsText->GetNode().Parent(); tipBox.IsActiveInScene()) {
    boxes.emplace_back(tipsText->ScreenInk().value_or(tipsText->GetRect().ScreenBox()), kLabelWeight);
  }
  return around;
}

Node* GuidanceMananger::NodeBelowMask(Vec2 pixel) const { return NodesBelowMask({&pixel, 1}).front(); }

std::vector<Node*> GuidanceMananger::NodesBelowMask(std::span<const Vec2> pixels) const {
  // The mask and all that it carries: the tip box, laid over a button where it stood a moment ago, would otherwise
  // hide that button from the next search for the box's place, which would then find that place free.
  std::vector<engine::ui::Graphic*> own;
  for (auto* graphic : GetNode().GetAllInChildren<engine::ui::Graphic>()) {
    if (graphic->blocksTouches) own.push_back(graphic);
  }
  for (auto* graphic : own) graphic->blocksTouches = false;
  std::vector<Node*> nodes = engine::ui::NodesAt(pixels);
  for (auto* graphic : own) graphic->blocksTouches = true;
  return nodes;
}

Vec2 GuidanceMananger::WorldToCanvasPos(Vec3 world) const { return _image->GetRect().ScreenToLocal(world); }

void GuidanceMananger::Raise() {
  Node& node = GetNode();
  if (&node.Parent()->LastChild() != &node) node.MoveToLast();
}

// What the tip box must leave to be seen: every button, toggle and item cell that the player can see, every label that
// he can read, the ribbons of titles, and the marks that show the way, in pixels.
std::vector<engine::Box2> GuidanceMananger::TipBoxKeepsClear() const {
  const Node& root = *GetNode().Parent();
  const engine::Box2 screen = _image->GetRect().ScreenBox();
  struct Shown {
    const Node* node;
    engine::Box2 box;
    bool isReadThroughVeil;
  };
  std::vector<Shown> shown;
  const auto keep = [&](const Node& node, const engine::Box2& whole, bool isReadThroughVeil = false) {
    const engine::Box2 box = engine::Intersection(whole, screen);
    if (node.IsActiveInScene() && !node.IsUnder(GetNode()) && box.Size().x > 0 && box.Size().y > 0) {
      shown.push_back({&node, box, isReadThroughVeil});
    }
  };
  const auto keepWhole = [&](const Node& node, bool isReadThroughVeil = false, float gap = 0) {
    if (const auto* rect = node.Get<engine::ui::Rect>()) {
      const engine::Box2 box = rect->ScreenBox();
      keep(node, {box.min - gap, box.max + gap}, isReadThroughVeil);
    }
  };
  const auto keepControl = [&](const Node& node) { keepWhole(node, false, kTipBoxButtonGap); };
  for (const auto* button : root.GetAllInChildren<engine::ui::Button>()) keepControl(button->GetNode());
  for (const auto* toggle : root.GetAllInChildren<engine::ui::Toggle>()) keepControl(toggle->GetNode());
  for (const auto* cell : root.GetAllInChildren<ItemGrid>()) keepControl(cell->GetNode());
  for (const auto* cell : root.GetAllInChildren<IngredientCell>()) keepControl(cell->GetNode());
  // The HUD's bars and purse are read whole, the coin with the frame round the number, and still through the veil of a
  // window, as at the fire, where the coins pay for the frames that are to be unlocked.
  const auto isOnHudBars = [&](const Node& node) {
    return std::ranges::any_of(Hud().keepClear, [&](const Node* part) { return part && node.IsUnder(*part); });
  };
  for (const Node* part : Hud().keepClear) {
    if (part) keepWhole(*part, true);
  }
  for (const auto* label : root.GetAllInChildren<engine::ui::Text>()) {
    if (label->GetText().empty()) continue;
    const Node& node = label->GetNode();
    if (const Node* ribbon = node.Parent(); ribbon && ribbon->Tag() == kTitleTag) keepWhole(*ribbon);
    // The letters with room round them, which a box or its tail touching them would crowd.
    const engine::Box2 ink = label->ScreenInk().value_or(label->GetRect().ScreenBox());
    keep(node, {ink.min - kTipBoxGap, ink.max + kTipBoxGap}, isOnHudBars(node));
  }

  // What another panel covers is not seen.
  std::vector<Vec2> middles;
  for (const Shown& each : shown) middles.push_back(each.box.Center());
  const std::vector<Node*> seen = NodesBelowMask(middles);
  std::vector<engine::Box2> boxes;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& [node, box, isReadThroughVeil] = shown[i];
    // A control's name and icons may lie beside it under a clear part of its own that takes touches for the whole
    // row: they are seen all the same.
    const Node* control = ControlOf(*node);
    const bool isOwnPart = seen[i] && control && seen[i]->IsUnder(*control);
    const bool isUncovered = !seen[i] || node->IsUnder(*seen[i]) || seen[i]->IsUnder(*node) || isOwnPart;
    if (isUncovered || (isReadThroughVeil && seen[i]->Tag() == kVeilTag)) boxes.push_back(box);
  }
  for (const UIManager::Trace& trace : UI().traceUIList) {
    if (!trace.image || !trace.image->IsActiveInScene()) continue;
    for (const auto* rect : trace.image->GetAllInChildren<engine::ui::Rect>()) boxes.push_back(rect->ScreenBox());
  }
  return boxes;
}

// Beside its target, where it leaves what the player must see or press to be seen, and on the screen; where no place
// is free, where it covers least. Its tail points at the target from the side that faces it.
// A screen that opens with its target is laid out only at the end of that frame, and one that grows still moves round
// its target while it does, so the box is laid out again in the frame after it was pointed, when it is shown, and when
// the last opening panel has grown: its first place is then already its settled one.
void GuidanceMananger::PlaceTipBox(bool isAnew) {
  Node& box = *tipsText->GetNode().Parent();
  const engine::Box2 target = pointed->GetRect().ScreenBox();
  const engine::Box2 screen = _image->GetRect().ScreenBox();
  const bool isPanelOpening = UI().IsPanelOpening();
  const bool hasSettled = std::exchange(wasPanelOpening, isPanelOpening) && !isPanelOpening;
  const bool isJustPointed = engine::World::Current().GetTime().frame == pointedFrame + 1;
  isAnew = isAnew || hasSettled || isJustPointed;
  const double now = engine::RealTime();
  // Frames of a rounded length must still add up to the second.
  const bool isDue = now - tipLaidAt > kTipBoxRelaySeconds - kTimeRounding;
  if (!isAnew && tipTarget == target && tipScreen == screen && !isDue) return;
  tipTarget = target;
  tipScreen = screen;
  tipLaidAt = now;

  // The box is laid out upright and turned to bring its tail round, so its own size is taken unturned.
  box.SetLocalEuler(Vec3{0});
  const engine::Box2 around{target.min - kTipBoxGap, target.max + kTipBoxGap};
  const Vec2 size = box.Require<engine::ui::Rect>().ScreenBox().Size();
  const Vec2 margin = kTipBoxScreenMargin * screen.Size() / _image->GetRect().Size();
  const Vec2 center =
      DescriptionPanel::PlaceClear(around, size, {screen.min + margin, screen.max - margin}, TipBoxKeepsClear());
  box.SetPosition({center, 0});

  const engine::Box2 placed{center - size / 2.0F, center + size / 2.0F};
  const bool isLeft = placed.max.x <= target.min.x, isRight = placed.min.x >= target.max.x;
  const bool isAbove = placed.min.y >= target.max.y, isBelow = placed.max.y <= target.min.y;
  const bool isBeside = isLeft || isRight;
  // A box that had to stand further off, beyond a row of tabs or a heading, would point its tail at those: it stands
  // without one, as a caption of what the finger shows.
  const float unitsPerPixel = box.Require<engine::ui::Rect>().Size().x / size.x;
  const float gap = std::max({target.min.x - placed.max.x, placed.min.x - target.max.x, placed.min.y - target.max.y,
                              target.min.y - placed.max.y});
  const bool isNear = gap * unitsPerPixel <= kTailReach;
  box.Require("sideTail").SetActive(isNear && isBeside);
  Node& tail = box.Require("tail");
  tail.SetActive(isNear && !isBeside && (isAbove || isBelow));
  // The tail at the bottom slides along it to stand over the target's middle, as far as the box's corners allow.
  auto& tailRect = tail.Require<engine::ui::Rect>();
  const float fromRight = std::clamp((target.Center().x - placed.max.x) * unitsPerPixel,
                                     -(size.x * unitsPerPixel - kTailInset), -kTailInset);
  tailRect.SetAnchoredPosition({fromRight, tailRect.AnchoredPosition().y});
  // Laid out left of and above its target, with the tails on the right and at the bottom; a flip turns them round.
  const Vec3 turn{isBelow && !isBeside ? kHalfTurn : 0, isBeside && isRight ? kHalfTurn : 0, 0};
  box.SetLocalEuler(turn);
  tipsText->GetNode().SetLocalEuler(-turn);
}

void GuidanceMananger::ShowTipBox(bool shown) {
  Node& box = *tipsText->GetNode().Parent();
  const bool isShowing = shown && !box.IsActiveSelf();
  box.SetActive(shown);
  if (isShowing && pointed && pointed->GetNode().IsActiveInScene()) PlaceTipBox(true);
}

void GuidanceMananger::PointAt(Image* target, float radiusShare) {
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
  if (!pointed || !pointed->GetNode().IsActiveInScene()) return;
  const auto corners = pointed->GetRect().WorldCorners();
  const Vec2 bottomLeft = WorldToCanvasPos(corners[0]);
  const Vec2 topRight = WorldToCanvasPos(corners[2]);
  const Vec2 center = (bottomLeft + topRight) / 2.0F;
  _radius = glm::distance(bottomLeft, topRight) * pointedRadiusShare;
  // The finger alone leaves the hole where it is.
  if (pointedRadiusShare == kHoleRadiusShare) _image->material->SetVector("_Center", {center, 0, 0});
  FixTextPos(center);
  // The hand keeps off the tip box's words, so the box is placed first.
  PlaceTipBox();
  if (fingerImg->GetNode().IsActiveSelf()) LayHand({bottomLeft, topRight});

  const bool isNudging = engine::GameTime() < nudgeUntil;
  const double beatsPerSecond = isNudging ? kNudgeBeatsPerSecond : kFingerBeatsPerSecond;
  const auto beat = static_cast<float>(std::sin(engine::GameTime() * beatsPerSecond * 2 * engine::kPi));
  fingerImg->GetNode().SetLocalScale(Vec3(hand.scale * (1 + (isNudging ? kNudgeBeatScale : kFingerBeatScale) * beat)));
}

// Below the target and towards the screen's edge, half the finger's radius from its middle.
Vec2 GuidanceMananger::FingerOffset(Vec2 center, float radius) {
  return Vec2{center.x > 0 ? radius : -radius, -radius} / 2.0F;
}

Vec2 GuidanceMananger::FingerPlace(const engine::Box2& target) {
  return target.Center() + FingerOffset(target.Center(), glm::length(target.Size()) * kFingerRadiusShare);
}

// The finger is turned towards the middle of the screen.
void GuidanceMananger::FixTextPos(Vec2 pos) {
  Node& finger = fingerImg->GetNode();
  finger.SetLocalPosition({pos + FingerOffset(pos, _radius), 0});
  finger.SetLocalEuler({0, pos.x > 0 ? 0 : kHalfTurn, 0});
}

void GuidanceMananger::ShowCircleGuide(Image& target) {
  maskedTarget = {};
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
  fingerImg->GetNode().SetActive(false);
  isUpper = true;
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
