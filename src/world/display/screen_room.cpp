#include "world/display/screen_room.h"

#include <algorithm>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Box2;
using engine::Vec2;

/// Between a label and the edge of the screen or a button, in pixels.
constexpr float kGap = 6;
/// Buttons can stand in a column: a label is moved past this many at most.
constexpr int kMostMoves = 4;

Box2 Moved(const Box2& box, Vec2 by) { return {box.min + by, box.max + by}; }

bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The move that brings the box within the screen, along each axis where it fits.
Vec2 IntoScreen(const Box2& box) {
  const Vec2 screen = engine::ScreenSize();
  Vec2 by{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (box.Size()[axis] + 2 * kGap > screen[axis]) continue;
    by[axis] = std::max(kGap - box.min[axis], 0.0F) - std::max(box.max[axis] - (screen[axis] - kGap), 0.0F);
  }
  return by;
}

bool IsOnScreen(const Box2& box) { return IntoScreen(box) == Vec2(0); }

void CollectButtons(const engine::Node& node, std::vector<Box2>& buttons) {
  if (!node.IsActiveSelf()) return;
  const auto* button = node.Get<engine::ui::Button>();
  if (button && button->IsRunning()) {
    if (const auto* rect = node.Get<engine::ui::Rect>()) buttons.push_back(rect->ScreenBox());
    return;
  }
  for (const engine::Node* child : node.Children()) CollectButtons(*child, buttons);
}

std::vector<Box2> HudButtons() {
  std::vector<Box2> buttons;
  const GamePanel* hud = GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr;
  if (hud && hud->GetNode().IsActiveInScene()) CollectButtons(hud->GetNode(), buttons);
  return buttons;
}

}  // namespace

Vec2 RoomOnScreen(const Box2& label) {
  Vec2 by = IntoScreen(label);
  const std::vector<Box2> buttons = HudButtons();
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const Box2 box = Moved(label, by);
    const auto covering = std::ranges::find_if(buttons, [&](const Box2& button) { return Overlap(box, button); });
    if (covering == buttons.end()) return by;
    // The shortest way out from under the button that keeps the label on the screen.
    const Vec2 ways[] = {{0, covering->max.y + kGap - box.min.y},
                         {0, covering->min.y - kGap - box.max.y},
                         {covering->min.x - kGap - box.max.x, 0},
                         {covering->max.x + kGap - box.min.x, 0}};
    std::optional<Vec2> shortest;
    for (const Vec2& way : ways) {
      if (IsOnScreen(Moved(box, way)) && (!shortest || glm::length(way) < glm::length(*shortest))) shortest = way;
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

}  // namespace game
