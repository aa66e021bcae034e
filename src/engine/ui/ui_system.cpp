/*
 * Changed nodes queue up in one list until UpdateLayouts works them out together. Run does this
 * before it routes touches, so that they meet current rectangles, and both collecting methods do
 * it again before painting. A hold on touches lasts until both a real time and a frame number have
 * passed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <unordered_set>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

/// About how large a unit of a world canvas appears. It moves in steps, so that few sizes of each glyph are made.
float ApparentPixelsPerUnit(const Canvas& canvas, const Camera& camera, float depth) {
  const float metresInView = 2 * depth * std::tan(camera.fieldOfView / 2 * kDegToRad);
  // Screen pixels per canvas unit at this depth, from the height that the camera sees there.
  const float exact = std::abs(canvas.GetNode().WorldScale().y) * ScreenSize().y / metresInView;
  // Rounds up to the next half power of two between 0.25 and 2: 0.6 becomes about 0.71, and 0.8
  // becomes 1.
  return std::exp2(std::ceil(2 * std::log2(std::clamp(exact, 0.25F, 2.0F))) / 2);
}

}  // namespace

void InvalidateLayout(Node& node) {
  // An inactive node is invalidated when it wakes.
  if (node.IsActiveInScene()) UiSystem::Current().Invalidate(node);
}

UiSystem::UiSystem() { Renderer::Current().AddQuadSource(*this); }

void UiSystem::AddCanvas(Canvas& canvas) {
  // Drops canvases that are gone or stopped. One added again moves to the end, and so is drawn
  // after others of equal order.
  std::erase_if(canvases, [&](const Canvas* known) { return !known || known == &canvas || !known->IsRunning(); });
  canvases.emplace_back(&canvas);
}

std::vector<Canvas*> UiSystem::Canvases(Canvas::Space space) const {
  std::vector<Canvas*> running;
  for (Canvas* canvas : canvases) {
    if (canvas && canvas->IsRunning() && canvas->space == space) running.push_back(canvas);
  }
  std::ranges::stable_sort(running, {}, &Canvas::order);
  return running;
}

void UiSystem::Invalidate(Node& node) {
  // Changes made by a rebuild itself are dropped, or each rebuild could queue another.
  if (!arranging) invalid.emplace_back(&node);
}

void UiSystem::FollowScreenSize() {
  if (screenSize == ScreenSize()) return;
  screenSize = ScreenSize();
  for (Canvas* canvas : Canvases(Canvas::Space::Screen)) canvas->CoverScreen();
}

void UiSystem::UpdateLayouts() {
  // Comes before the check for an empty queue, so that whatever a resize invalidates is handled in
  // this pass.
  FollowScreenSize();
  if (invalid.empty() || arranging) return;

  std::unordered_set<Node*> tops;
  for (Node* node : std::exchange(invalid, {})) {
    // A queued node may have died or gone inactive since. The others climb to the top of their
    // unbroken chain of layout parents.
    if (!node || !node->IsActiveInScene()) continue;
    while (node->Parent() && node->Parent()->Get<Layout>()) node = node->Parent();
    tops.insert(node);
  }
  arranging = true;
  for (Node* top : tops) {
    Node* above = top->Parent();
    while (above && !tops.contains(above)) above = above->Parent();
    // A node below another queued one is skipped, since rebuilding the upper one covers it.
    if (!above) RebuildLayout(*top);
  }
  arranging = false;
}

void UiSystem::Run(Phase phase) {
  if (phase != Phase::Input && phase != Phase::Presentation) return;
  UpdateLayouts();
  if (phase != Phase::Input) return;
  const auto& events = GetInput().TouchEvents();
  if (std::ranges::count(events, TouchPhase::Began, &TouchEvent::phase) > 0) {
    // Cleared before routing, so that a control pressed in this frame can take the focus anew.
    focus = nullptr;
    if (beforeTouchesBegin) beforeTouchesBegin();
  }
  // A copy, since a touch's handlers may hold the touches again.
  const std::vector<Handle<Node>> open = openWhileHeld;
  router.Route(
      events, RealTime(), [this] { return AreTouchesHeld(); }, open);
}

void UiSystem::HoldTouches(double seconds) {
  // Nodes left open by an expired hold are forgotten; those of a running hold stay open.
  if (!AreTouchesHeld()) openWhileHeld.clear();
  // A shorter hold never cuts a longer one: at time 7, one second more leaves an end of 10 as it
  // is.
  touchesHeldUntil = std::max(touchesHeldUntil, RealTime() + seconds);
  touchesHeldThroughFrame = World::Current().GetTime().frame + 1;
}

void UiSystem::HoldTouches(double seconds, Node& open) {
  // Must come first, as it may clear the list.
  HoldTouches(seconds);
  openWhileHeld.emplace_back(&open);
}

bool UiSystem::AreTouchesHeld() const {
  return RealTime() < touchesHeldUntil || World::Current().GetTime().frame <= touchesHeldThroughFrame;
}

void UiSystem::CollectWorldQuads(const Camera& camera, std::vector<QuadBatch>& batches) {
  UpdateLayouts();
  const Node& eye = camera.GetNode();
  const auto depth = [&](const Canvas* canvas) {
    // Measured along the view direction, so it is negative behind the camera.
    return glm::dot(canvas->GetNode().Position() - eye.Position(), eye.Forward());
  };
  auto seen = Canvases(Canvas::Space::World);
  std::erase_if(seen, [&](const Canvas* canvas) {
    return !camera.layers.Has(canvas->GetNode().GetLayer()) || depth(canvas) <= 0 || depth(canvas) > camera.farClip;
  });
  // Farthest first, so that nearer canvases are painted over them; equal depths keep their canvas
  // order.
  std::ranges::stable_sort(seen, std::greater{}, depth);
  for (const Canvas* canvas : seen) {
    Painter(*canvas, ApparentPixelsPerUnit(*canvas, camera, depth(canvas))).PaintInto(batches);
  }
}

void UiSystem::CollectScreenQuads(std::vector<QuadBatch>& batches) {
  UpdateLayouts();
  for (const Canvas* canvas : Canvases(Canvas::Space::Screen)) {
    Painter(*canvas, canvas->ScaleFactor()).PaintInto(batches);
  }
}

}  // namespace engine::ui
