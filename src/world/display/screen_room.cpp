#include "world/display/screen_room.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/touch_stick.h"
#include "framework/ui/ui_manager.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Box2;
using engine::Vec2;

/// Buttons can stand in a column and the bars lie over the mission lines: a label is moved past this many parts of
/// the HUD at most.
constexpr int kMostMoves = 6;
/// Boxes that meet within this many pixels only share an edge; a move to an edge lands a little off it.
constexpr float kEdge = 0.5F;

/// The move that brings the box within the screen, along each axis where it fits.
Vec2 IntoScreen(const Box2& box) {
  const Vec2 screen = engine::ScreenSize();
  const float gap = kLabelRoom * engine::ui::ScreenScale();
  Vec2 by{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (box.Size()[axis] + 2 * gap > screen[axis]) continue;
    by[axis] = std::max(gap - box.min[axis], 0.0F) - std::max(box.max[axis] - (screen[axis] - gap), 0.0F);
  }
  return by;
}

bool IsOnScreen(const Box2& box) { return IntoScreen(box) == Vec2(0); }

void CollectControls(const engine::Node& node, std::vector<Box2>& boxes) {
  if (!node.IsActiveSelf()) return;
  const auto* button = node.Get<engine::ui::Button>();
  const auto* stick = node.Get<engine::ui::TouchStick>();
  if ((button && button->IsRunning()) || (stick && stick->IsRunning())) {
    const auto* rect = node.Get<engine::ui::Rect>();
    if (!rect) return;
    // A button's name can stand below it, outside its own box.
    Box2 box = rect->ScreenBox();
    for (const auto* label : node.GetAllInChildren<engine::ui::Text>()) {
      if (!label->GetNode().IsActiveInScene() || label->GetText().empty()) continue;
      const Box2 ink = label->ScreenInk().value_or(label->GetRect().ScreenBox());
      box = {glm::min(box.min, ink.min), glm::max(box.max, ink.max)};
    }
    boxes.push_back(box);
    return;
  }
  for (const engine::Node* child : node.Children()) CollectControls(*child, boxes);
}

/// The boxes of the HUD's parts, ungrown. Every marker and label keeps off them in the frame's late callbacks, and
/// walking the HUD for each of them was the dearest thing of a frame on a phone. None of those callbacks shows, hides
/// or moves a button or a bar, and the layout catches up only after them, so the parts are collected once for that
/// turn; at any other time they are collected anew on each asking, as the HUD may just have changed.
class HudParts final : public engine::System {
 public:
  static std::vector<Box2> OfNow() {
    HudParts& parts = engine::World::Current().Get<HudParts>();
    if (!parts.isLateTurn) return Collect();
    if (!parts.ofTurn) parts.ofTurn = Collect();
    return *parts.ofTurn;
  }

  void Run(engine::Phase phase) override {
    isLateTurn = phase == engine::Phase::Animation;
    ofTurn.reset();
  }

 private:
  static std::vector<Box2> Collect() {
    std::vector<Box2> boxes;
    const GamePanel* hud = GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr;
    if (!hud || !hud->GetNode().IsActiveInScene()) return boxes;
    CollectControls(hud->GetNode(), boxes);
    for (const engine::Node* bars : hud->keepClear) {
      if (!bars || !bars->IsActiveInScene()) continue;
      if (const auto* rect = bars->Get<engine::ui::Rect>()) boxes.push_back(rect->ScreenBox());
    }
    return boxes;
  }

  /// Whether the frame is in its late callbacks, between the animation's turn and the presentation's.
  bool isLateTurn = false;
  std::optional<std::vector<Box2>> ofTurn;
};

}  // namespace

Box2 Moved(const Box2& box, Vec2 by) { return {box.min + by, box.max + by}; }

Box2 Grown(const Box2& box, float room) {
  const float by = room * engine::ui::ScreenScale();
  return {box.min - by, box.max + by};
}

bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x - kEdge && b.min.x < a.max.x - kEdge && a.min.y < b.max.y - kEdge &&
         b.min.y < a.max.y - kEdge;
}

std::vector<Box2> HudKeepOut(float room) {
  std::vector<Box2> boxes = HudParts::OfNow();
  for (Box2& box : boxes) box = Grown(box, room);
  return boxes;
}

Vec2 RoomOnScreen(const Box2& label) {
  Vec2 by = IntoScreen(label);
  std::vector<Box2> keepOut = HudKeepOut();
  // A marker's distance is read beside it; a label over them would hide which way to go.
  if (UIManager::instance) {
    for (const UIManager::Trace& trace : UI().traceUIList) {
      if (!trace.image || !trace.image->IsActiveInScene()) continue;
      for (const auto* rect : trace.image->GetAllInChildren<engine::ui::Rect>()) {
        if (rect->GetNode().IsActiveInScene()) keepOut.push_back(Grown(rect->ScreenBox()));
      }
    }
  }
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const Box2 box = Moved(label, by);
    const auto covering = std::ranges::find_if(keepOut, [&](const Box2& part) { return Overlap(box, part); });
    if (covering == keepOut.end()) return by;
    // The shortest way out from under that part of the HUD that keeps the label on the screen.
    const Vec2 ways[] = {{0, covering->max.y - box.min.y},
                         {0, covering->min.y - box.max.y},
                         {covering->min.x - box.max.x, 0},
                         {covering->max.x - box.min.x, 0}};
    // A way back along a move already made would lead under the part that the move left.
    const auto turnsBack = [&](Vec2 way) { return way.x * by.x < 0 || way.y * by.y < 0; };
    std::optional<Vec2> shortest;
    for (const Vec2& way : ways) {
      if (turnsBack(way) || !IsOnScreen(Moved(box, way))) continue;
      if (!shortest || glm::length(way) < glm::length(*shortest)) shortest = way;
    }
    if (!shortest) return by;
    by += *shortest;
  }
  return by;
}

std::optional<Box2> ScreenBoxOfWorldLabel(const engine::Node& root, const engine::Camera& camera,
                                          const engine::Node* leaveOut) {
  std::optional<Box2> box;
  bool isBehind = false;
  const auto add = [&](const engine::Node& node, const auto& self) -> void {
    if (&node == leaveOut || !node.IsActiveSelf()) return;
    if (const auto* rect = node.Get<engine::ui::Rect>()) {
      for (const engine::Vec3& corner : rect->WorldCorners()) {
        const engine::Vec3 pixel = camera.WorldToScreen(corner);
        isBehind = isBehind || pixel.z <= 0;
        const Vec2 at(pixel);
        box = box ? Box2{glm::min(box->min, at), glm::max(box->max, at)} : Box2{at, at};
      }
    }
    for (const engine::Node* part : node.Children()) self(*part, self);
  };
  add(root, add);
  return isBehind ? std::nullopt : box;
}

std::optional<Box2> ScreenBoxOfBody(const engine::Node& body, const engine::Camera& camera) {
  std::optional<Box2> box;
  for (const auto* renderer : body.GetAllInChildren<engine::MeshRenderer>()) {
    if (!renderer->GetNode().IsActiveInScene()) continue;
    const engine::Bounds bounds = renderer->WorldBounds();
    if (bounds.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                            corner & 4 ? bounds.max.z : bounds.min.z};
      const engine::Vec3 pixel = camera.WorldToScreen(at);
      if (pixel.z <= 0) return std::nullopt;
      const Vec2 seen(pixel);
      box = box ? Box2{glm::min(box->min, seen), glm::max(box->max, seen)} : Box2{seen, seen};
    }
  }
  return box;
}

}  // namespace game
