#include <algorithm>

#include <fmt/ranges.h>

#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "playtest/inspect.h"

namespace playtest {
namespace {

using engine::Box2;
using engine::Node;
using engine::Vec2;

/// 4:3, 16:9 and 21:9.
constexpr engine::IVec2 kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};
/// In canvas units, which are pixels at 1280 by 720.
constexpr float kLeastTouch = 44;
constexpr float kLeastLetters = 14;
/// In pixels: frames and shadows may stick out a little, and neighbours may share an edge.
constexpr float kSlack = 2;

struct Seen {
  const Node* node;
  /// What can be seen of it, in pixels.
  Box2 box;
  bool isControl;
};

bool IsControl(const Node& node) {
  const auto* button = node.Get<engine::ui::Button>();
  return (button && button->IsRunning()) || node.Get<engine::ui::Toggle>() || node.Get<engine::ui::Slider>() ||
         node.Get<engine::ui::TextField>();
}

bool IsLabel(const Node& node) {
  const auto* label = node.Get<engine::ui::Text>();
  return label && label->IsRunning() && !label->GetText().empty() && label->color.a > 0;
}

bool IsEmpty(const Box2& box) { return box.max.x - box.min.x < kSlack || box.max.y - box.min.y < kSlack; }

/// Walks the active nodes at and below `node` that can be seen: not clipped away, not faded out.
void Collect(const Node& node, const Box2& window, std::vector<Seen>& seen) {
  if (!node.IsActiveInScene()) return;
  const auto* group = node.Get<engine::ui::Group>();
  if (group && group->IsRunning() && group->alpha <= 0) return;
  Box2 room = window;
  if (const auto* rect = node.Get<engine::ui::Rect>()) {
    const Box2 box = Intersection(rect->ScreenBox(), window);
    if (node.Get<engine::ui::Clip>()) room = box;
    if (IsEmpty(box) && node.Get<engine::ui::Clip>()) return;
    if (!IsEmpty(box) && (IsControl(node) || IsLabel(node))) seen.push_back({&node, box, IsControl(node)});
  }
  for (const Node* child : node.Children()) Collect(*child, room, seen);
}

bool IsOnScreen(const Box2& box) {
  const Vec2 screen = engine::ScreenSize();
  return box.min.x > -kSlack && box.min.y > -kSlack && box.max.x < screen.x + kSlack && box.max.y < screen.y + kSlack;
}

/// Whether a touch at the middle of what can be seen of it reaches it, or something above it in the tree.
bool IsUncovered(const Seen& item) {
  const Node* reached = engine::ui::NodeAt(item.box.Center());
  return reached && (reached->IsUnder(*item.node) || item.node->IsUnder(*reached));
}

/// The screen, or the part of the HUD, that it belongs to: the child of the canvas that it is under.
const Node* PanelOf(const Node& node) {
  const Node* panel = &node;
  while (panel->Parent() && !panel->Parent()->Get<engine::ui::Canvas>()) panel = panel->Parent();
  return panel;
}

/// Within one screen, controls must keep apart. One screen may cover another, but two that can both be touched
/// must not overlap.
bool MayOverlap(const Seen& one, const Seen& other) {
  if (one.node->IsUnder(*other.node) || other.node->IsUnder(*one.node)) return true;
  return PanelOf(*one.node) != PanelOf(*other.node) && !(IsUncovered(one) && IsUncovered(other));
}

std::vector<Seen> SeenAt(const Node& top) {
  // The whole of the screen, so that a clipped child is judged by what shows.
  const Box2 everything{Vec2(-1e6F), Vec2(1e6F)};
  std::vector<Seen> seen;
  Collect(top, everything, seen);
  return seen;
}

bool IsSameScreen(const std::vector<Seen>& one, const std::vector<Seen>& other) {
  return std::ranges::equal(one, other, [](const Seen& a, const Seen& b) {
    return a.node == b.node && glm::all(glm::lessThan(glm::abs(a.box.min - b.box.min), Vec2(0.5F))) &&
           glm::all(glm::lessThan(glm::abs(a.box.max - b.box.max), Vec2(0.5F)));
  });
}

/// The part of the screen that a label's letters cover where it can be seen; nothing when they do not fit.
std::optional<Box2> InkOf(const Seen& label) {
  const auto ink = label.node->Require<engine::ui::Text>().ScreenInk();
  if (!ink) return std::nullopt;
  return Intersection(*ink, label.box);
}

void CheckShape(const Node& top, std::vector<std::string>& faults) {
  const engine::IVec2 shape = engine::Platform::Current().ScreenSize();
  const auto fault = [&](const Node& node, std::string_view what) {
    faults.push_back(fmt::format("at {}x{} {} {}", shape.x, shape.y, node.Path(), what));
  };
  std::vector<Seen> seen = SeenAt(top);
  for (Seen& item : seen) {
    const auto& rect = item.node->Require<engine::ui::Rect>();
    // In canvas units.
    const Vec2 size = rect.ScreenBox().Size() / item.node->GetInParents<engine::ui::Canvas>()->ScaleFactor();
    if (item.isControl) {
      if (std::min(size.x, size.y) < kLeastTouch - 0.5F) fault(*item.node, "is too small to touch");
    } else if (const auto ink = InkOf(item)) {
      // Judged by its letters, not by the room that it was given.
      item.box = *ink;
      const float letters = item.node->Require<engine::ui::Text>().Fit()->size * size.x / rect.Size().x;
      if (letters < kLeastLetters - 0.5F) fault(*item.node, fmt::format("is too small to read ({:.0f})", letters));
    } else {
      fault(*item.node, "does not fit its text");
    }
    if (!IsOnScreen(item.box)) fault(*item.node, "leaves the screen");
  }
  for (auto a = seen.begin(); a != seen.end(); ++a) {
    for (auto b = std::next(a); b != seen.end(); ++b) {
      if (!IsEmpty(Intersection(a->box, b->box)) && !MayOverlap(*a, *b)) {
        fault(*a->node, fmt::format("overlaps {}", b->node->Path()));
      }
    }
  }
}

}  // namespace

void ExpectTidy(Request& request) {
  Player& player = request.player;
  const Node& top = player.WaitFor(request.arguments.empty() ? "Canvas" : request.arguments[0]);
  // Screens fly and grow in; they are judged once they have come to rest.
  constexpr double kMostSettlingSeconds = 3;
  std::vector<Seen> before;
  player.WaitUntil([&] { return IsSameScreen(std::exchange(before, SeenAt(top)), before); }, kMostSettlingSeconds);
  engine::Platform& platform = engine::Platform::Current();
  const engine::IVec2 shape = platform.ScreenSize();
  std::vector<std::string> faults;
  for (const engine::IVec2& each : kShapes) {
    platform.SetScreenSize(each);
    player.Step();
    CheckShape(top, faults);
  }
  platform.SetScreenSize(shape);
  player.Step();
  if (!faults.empty()) throw PlayError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace playtest
