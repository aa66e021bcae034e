#include "world/display/screen_room.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

bool IsOnScreen(const Box2& box) {
  const Vec2 by = IntoScreen(box);
  return std::abs(by.x) < kEdge && std::abs(by.y) < kEdge;
}

/// The HUD's buttons and stick, in the order they are drawn, with the names that can stand below them.
struct Control {
  engine::Handle<const engine::Node> node;
  const engine::ui::Button* button = nullptr;
  const engine::ui::TouchStick* stick = nullptr;
  std::vector<engine::Handle<const engine::ui::Text>> labels;
  /// The control that this one lies within, as an index into the list; a running one hides this one's box in its own.
  int within = -1;

  bool IsRunning() const { return (button && button->IsRunning()) || (stick && stick->IsRunning()); }
};

void CollectControls(const engine::Node& node, int within, std::vector<Control>& controls) {
  const auto* button = node.Get<engine::ui::Button>();
  const auto* stick = node.Get<engine::ui::TouchStick>();
  if (button || stick) {
    std::vector<engine::Handle<const engine::ui::Text>> labels;
    for (const auto* label : node.GetAllInChildren<engine::ui::Text>(true)) labels.emplace_back(label);
    controls.push_back({&node, button, stick, std::move(labels), within});
    within = static_cast<int>(controls.size()) - 1;
  }
  for (const engine::Node* child : node.Children()) CollectControls(*child, within, controls);
}

/// The boxes of the HUD's parts, ungrown. Every marker and label keeps off them in every frame, and a walk of the whole
/// HUD for its buttons would be the dearest part of a frame on a phone, so the buttons are looked for again only when
/// the HUD's branch changes its shape; which of them show, and where, is read anew. None of the frame's late callbacks
/// shows, hides or moves a button or a bar, and the layout catches up only after them, so the boxes are also read only
/// once for that turn.
class HudParts final : public engine::System {
 public:
  static std::vector<Box2> OfNow() {
    HudParts& parts = engine::World::Current().Get<HudParts>();
    if (!parts.isLateTurn) return parts.Read();
    if (!parts.ofTurn) parts.ofTurn = parts.Read();
    return *parts.ofTurn;
  }

  /// The world's labels placed so far in this frame, where they are drawn.
  static std::vector<Box2>& LabelsOfFrame() { return engine::World::Current().Get<HudParts>().labels; }

  void Run(engine::Phase phase) override {
    isLateTurn = phase == engine::Phase::Animation;
    ofTurn.reset();
    // The labels are placed in the late callbacks, each frame anew.
    if (isLateTurn) labels.clear();
  }

 private:
  std::vector<Box2> Read() {
    std::vector<Box2> boxes;
    const GamePanel* hud = GameScene::instance ? GameScene::instance->gamePanel.Get() : nullptr;
    if (!hud || !hud->GetNode().IsActiveInScene()) return boxes;
    const engine::Node& top = hud->GetNode();
    if (gatheredFrom.Get() != &top || shape != top.ShapeVersion()) {
      gatheredFrom = &top;
      shape = top.ShapeVersion();
      controls.clear();
      CollectControls(top, -1, controls);
    }
    // A control counts where it shows and runs, unless one that it lies within already counts; within a control
    // that shows but does not run, the ones below it may count.
    std::vector<bool> hidesBelow(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Control& control = controls[i];
      if (!control.node) continue;
      const bool isCovered = control.within >= 0 && hidesBelow[control.within];
      const bool counts = !isCovered && control.node->IsActiveInScene() && control.IsRunning();
      hidesBelow[i] = isCovered || counts;
      if (!counts) continue;
      const auto* rect = control.node->Get<engine::ui::Rect>();
      if (!rect) continue;
      // A button's name can stand below it, outside its own box.
      Box2 box = rect->ScreenBox();
      for (const engine::ui::Text* label : control.labels) {
        if (!label || !label->GetNode().IsActiveInScene() || label->GetText().empty()) continue;
        const Box2 ink = label->ScreenInk().value_or(label->GetRect().ScreenBox());
        box = {glm::min(box.min, ink.min), glm::max(box.max, ink.max)};
      }
      boxes.push_back(box);
    }
    for (const engine::Node* bars : hud->keepClear) {
      if (!bars || !bars->IsActiveInScene()) continue;
      if (const auto* rect = bars->Get<engine::ui::Rect>()) boxes.push_back(rect->ScreenBox());
    }
    return boxes;
  }

  /// Whether the frame is in its late callbacks, between the animation's turn and the presentation's.
  bool isLateTurn = false;
  std::optional<std::vector<Box2>> ofTurn;
  std::vector<Box2> labels;
  engine::Handle<const engine::Node> gatheredFrom;
  std::uint64_t shape = 0;
  std::vector<Control> controls;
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
  // Two labels drawn over each other cannot be told apart, nor which creature each names.
  std::vector<Box2>& placed = HudParts::LabelsOfFrame();
  for (const Box2& other : placed) keepOut.push_back(Grown(other));

  // The nearest place clear of every part has each of its sides where it was, at the screen's margin or against a
  // part's side: so the moves worth trying along each axis are those, and the shortest one that is clear is taken.
  const auto isClear = [&](Vec2 move) {
    const Box2 box = Moved(label, move);
    return IsOnScreen(box) && std::ranges::none_of(keepOut, [&](const Box2& part) { return Overlap(box, part); });
  };
  // Most labels stand clear where they are, and need no search.
  if (isClear(Vec2(0))) {
    placed.push_back(label);
    return Vec2(0);
  }
  const Vec2 onScreen = IntoScreen(label);
  const Vec2 screen = engine::ScreenSize();
  const float gap = kLabelRoom * engine::ui::ScreenScale();
  std::array<std::vector<float>, 2> steps;
  for (int axis = 0; axis < 2; ++axis) {
    steps[axis] = {0, onScreen[axis], gap - label.min[axis], screen[axis] - gap - label.max[axis]};
    for (const Box2& part : keepOut) {
      steps[axis].push_back(part.max[axis] - label.min[axis] + kEdge);
      steps[axis].push_back(part.min[axis] - label.max[axis] - kEdge);
    }
  }
  const auto lengthOf = [](Vec2 move) { return glm::dot(move, move); };
  // Most labels clear the HUD along one axis: the shortest such move bounds the others worth sorting and trying.
  std::optional<Vec2> straight;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float step : steps[axis]) {
      Vec2 move(0);
      move[axis] = step;
      if ((!straight || lengthOf(move) < lengthOf(*straight)) && isClear(move)) straight = move;
    }
  }
  std::vector<Vec2> moves;
  for (const float x : steps[0]) {
    for (const float y : steps[1]) {
      const Vec2 move(x, y);
      if (x != 0 && y != 0 && (!straight || lengthOf(move) < lengthOf(*straight))) moves.push_back(move);
    }
  }
  std::ranges::sort(moves, {}, lengthOf);
  const auto clear = std::ranges::find_if(moves, isClear);
  // Where no place is clear it stays on the screen, under the HUD if it must.
  const Vec2 by = clear != moves.end() ? *clear : straight.value_or(onScreen);
  placed.push_back(Moved(label, by));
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

// The corners of a model's box, once projected, stand well outside its outline where it is near the camera and seen
// from above, so that a marker set on that box's top floats over what lies beyond; its own points are what shows.
std::optional<Box2> ScreenBoxOfBody(const engine::Node& body, const engine::Camera& camera) {
  std::optional<Box2> box;
  const auto add = [&](engine::Vec3 at) {
    const engine::Vec3 pixel = camera.WorldToScreen(at);
    if (pixel.z <= 0) return false;
    const Vec2 seen(pixel);
    box = box ? Box2{glm::min(box->min, seen), glm::max(box->max, seen)} : Box2{seen, seen};
    return true;
  };
  for (const auto* renderer : body.GetAllInChildren<engine::MeshRenderer>()) {
    if (!renderer->GetNode().IsActiveInScene()) continue;
    if (const engine::Mesh* mesh = renderer->GetMesh().get(); mesh && !mesh->vertices.empty()) {
      const engine::Mat4& matrix = renderer->GetNode().WorldMatrix();
      for (const engine::Vertex& vertex : mesh->vertices) {
        if (!add(engine::Vec3(matrix * engine::Vec4(vertex.position, 1)))) return std::nullopt;
      }
      continue;
    }
    const engine::Bounds bounds = renderer->WorldBounds();
    if (bounds.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      if (!add({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                corner & 4 ? bounds.max.z : bounds.min.z})) {
        return std::nullopt;
      }
    }
  }
  return box;
}

}  // namespace game
