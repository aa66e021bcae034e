/*
 * Scrolls a content rectangle inside its parent's box by dragging, gliding and springing back.
 * Range gives the positions at which the content's node shows no gap, and the other steps measure
 * against it. While a finger holds the grip, OnDrag places the content and OnAfterFrame derives a
 * velocity from its movement; once the grip is gone, Glide spends that velocity and pulls the
 * content back from beyond its ends. The thumb is placed last, from the position that results.
 */
#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Rates are per real second, so that lists also glide while the game stands still.
constexpr float kFriction = 3;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
/// In canvas units a second.
constexpr float kRestingSpeed = 8;
/// The content can be pulled this far past its end, at most.
constexpr float kStretch = 90;
constexpr float kShortestThumb = 32;

Vec2 Within(Vec2 position, const Box2& range) { return glm::clamp(position, range.min, range.max); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Add("content", &ScrollView::content).Add("thumb", &ScrollView::thumb);
  fields.Add("horizontal", &ScrollView::horizontal).Add("vertical", &ScrollView::vertical);
}

// Needs a content. The x range runs left and the y range up from the place where the top left
// corners meet: content 800 high in a view 300 high can rise by 500. Content smaller than the view
// has no spare room, and its range shrinks to that one place.
Box2 ScrollView::Range() const {
  UiSystem::Current().UpdateLayouts();
  const Box2 view = BoxOf(content->GetNode().Parent());
  const Box2 box = content->LocalBox();
  const Vec2 scale = content->GetNode().LocalScale();
  const Vec2 spare = glm::max(box.Size() * scale - view.Size(), Vec2(0));
  const Vec2 atTopLeft{view.min.x - box.min.x * scale.x, view.max.y - box.max.y * scale.y};
  return {atTopLeft - Vec2(spare.x, 0), atTopLeft + Vec2(0, spare.y)};
}

Vec2 ScrollView::ContentPosition() const { return content->GetNode().LocalPosition(); }

void ScrollView::MoveContent(Vec2 position) {
  const Vec2 before = ContentPosition();
  const Vec2 after{horizontal ? position.x : before.x, vertical ? position.y : before.y};
  if (after != before) content->GetNode().SetLocalPosition({after, 0});
}

float ScrollView::Share(int axis, float whenFixed) const {
  if (!content) return whenFixed;
  const Box2 range = Range();
  // The share along y is 0 at the top, and along x it is 1 at the left. The callers turn it round,
  // so a vertical position of 1 is the top and a horizontal position of 0 the left end, which are
  // also the answers when nothing can scroll.
  return range.Size()[axis] > 0 ? Clamp01((ContentPosition() - range.min)[axis] / range.Size()[axis]) : whenFixed;
}

void ScrollView::SetShare(int axis, float share) {
  if (!content) return;
  const Box2 range = Range();
  Vec2 position = ContentPosition();
  position[axis] = Lerp(range.min[axis], range.max[axis], share);
  // Otherwise the next Glide would carry the content on from the new place.
  velocity[axis] = 0;
  MoveContent(position);
}

float ScrollView::VerticalPosition() const { return 1 - Share(1, 0); }

void ScrollView::SetVerticalPosition(float position) { SetShare(1, 1 - position); }

float ScrollView::HorizontalPosition() const { return 1 - Share(0, 1); }

void ScrollView::SetHorizontalPosition(float position) { SetShare(0, 1 - position); }

// The offset is taken from where the finger was before `delta`, so the OnDrag that follows also
// makes up the distance spent on passing the drag threshold.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content || !IsRunning()) return;
  // The latest finger takes over.
  grip = Grip{event.fingerId, ContentPosition() - ScreenToNode(GetNode(), event.position - event.delta)};
  lastPosition = ContentPosition();
  velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || !grip || grip->fingerId != event.fingerId) return;
  const Vec2 wanted = ScreenToNode(GetNode(), event.position) + grip->offset;
  // The sum catches an infinity or a NaN in either coordinate, which ScreenToNode causes for a
  // node scaled to nothing.
  if (!std::isfinite(wanted.x + wanted.y)) return;
  const Box2 range = Range();
  const Vec2 excess = wanted - Within(wanted, range);
  // Resistance grows with the pull: a finger 180 units past the end moves the content 45 past it,
  // and no pull reaches the full 90.
  MoveContent(Within(wanted, range) + kStretch * excess / (glm::abs(excess) + 2 * kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (grip && grip->fingerId == event.fingerId) grip.reset();
}

void ScrollView::OnDisable() {
  grip.reset();
  velocity = Vec2(0);
}

void ScrollView::OnAfterFrame() {
  const float seconds = World::Current().GetTime().realDelta;
  if (!content || seconds <= 0) return;
  // The cell that was passing the drag on may have gone before the finger was lifted.
  if (grip && std::ranges::count(GetInput().Touches(), grip->fingerId, &Touch::fingerId) == 0) grip.reset();
  if (grip) {
    // The velocity is smoothed over several frames, so one uneven frame before the release does
    // not decide the glide. At 60 frames a second each frame goes a third of the way to the newest
    // speed.
    velocity = Lerp(velocity, (ContentPosition() - lastPosition) / seconds, kVelocitySmoothing * seconds);
    lastPosition = ContentPosition();
  } else {
    Glide(seconds);
  }
  if (thumb) ShowThumb();
}

void ScrollView::Glide(float seconds) {
  const Box2 range = Range();
  Vec2 position = ContentPosition() + velocity * seconds;
  const Vec2 allowed = Within(position, range);
  for (const int axis : {0, 1}) {
    const float excess = position[axis] - allowed[axis];
    // Exponential decay makes the glide nearly independent of the frame rate. Inside the range the
    // excess is exactly zero, as clamping returns the same value.
    velocity[axis] *= std::exp(-(excess == 0 ? kFriction : 2 * kSpringBack) * seconds);
    if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
    // From 60 units past the end, about 30 are left after 0.05 seconds. Remainders below 0.1 snap
    // to the end, so the content comes to rest.
    const float left = std::clamp(excess, -kStretch, kStretch) * std::exp(-kSpringBack * seconds);
    position[axis] = allowed[axis] + (std::abs(left) < 0.1F ? 0 : left);
  }
  MoveContent(position);
}

void ScrollView::ShowThumb() {
  const float spare = Range().Size().y;
  Node& node = thumb->GetNode();
  node.SetActive(spare > 1);
  if (spare <= 1) return;
  const Box2 track = BoxOf(node.Parent());
  const float room = track.Size().y;
  // The thumb takes the visible share of the track: with a room of 300 and 600 to spare it is 100
  // high, a third.
  thumb->SetHeight(std::max(kShortestThumb, room * room / (room + spare)));
  const float bottom = track.min.y + (room - thumb->Size().y) * VerticalPosition();
  // The node's position is that of its pivot, so the box's lower edge is subtracted; this has to
  // follow SetHeight, which changes that edge.
  node.SetLocalPosition({node.LocalPosition().x, bottom - thumb->LocalBox().min.y, 0});
}

}  // namespace engine::ui
