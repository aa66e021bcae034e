#include "engine/ui/pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

/// A point that is looked up, and the nodes whose graphics cover it, in the order in which they are drawn.
struct Probe {
  Vec2 pixel;
  std::vector<Handle<Node>>* hits;
};

/// Adds the nodes whose graphics cover each point. One walk serves every point, since asking a node for its
/// components costs more than testing a point.
void CollectHits(Node& node, const Box2& parentBox, std::span<const Probe> probes) {
  if (const auto* group = node.Get<Group>(); group && group->IsRunning() && !group->blocksTouches) return;
  std::vector<Probe> moved;
  if (node.Get<TouchedAtFullSize>()) {
    for (const Probe& probe : probes) moved.push_back({TouchedAtFullSize::AsAtFullSize(node, probe.pixel), probe.hits});
    probes = moved;
  }
  const auto* rect = node.Get<Rect>();
  const Box2 box = rect ? rect->FitInto(parentBox) : parentBox;

  if (const auto* clip = node.Get<Clip>(); clip && clip->IsRunning()) {
    std::vector<Probe> inside;
    for (const Probe& probe : probes) {
      const Vec2 point = ScreenToNode(node, probe.pixel);
      if (!box.Contains(point)) continue;
      if (clip->round && glm::distance(point, box.Center()) > std::min(box.Size().x, box.Size().y) / 2) continue;
      inside.push_back(probe);
    }
    if (inside.empty()) return;
    moved = std::move(inside);
    probes = moved;
  }
  if (const auto* graphic = node.Get<Graphic>(); graphic && graphic->IsRunning() && graphic->blocksTouches) {
    for (const Probe& probe : probes) {
      if (box.Contains(ScreenToNode(node, probe.pixel))) probe.hits->emplace_back(&node);
    }
  }
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf() && !child->Get<Canvas>()) CollectHits(*child, box, probes);
  }
}

bool TakesTouch(const Node& node, Vec2 pixel) {
  for (const auto& component : node.Components()) {
    const auto* filter = dynamic_cast<const TouchFilter*>(component.get());
    if (!filter || !component->IsRunning()) continue;
    bool takes = true;
    RunGuarded([&] { takes = filter->TakesTouch(pixel); });
    return takes;
  }
  return true;
}

}  // namespace

Node* NodeAt(Vec2 pixel) { return NodesAt({&pixel, 1}).front(); }

std::vector<Node*> NodesAt(std::span<const Vec2> pixels) {
  UiSystem& ui = UiSystem::Current();
  ui.UpdateLayouts();
  std::vector<std::vector<Handle<Node>>> hits(pixels.size());
  std::vector<Probe> probes;
  for (std::size_t i = 0; i < pixels.size(); ++i) probes.push_back({pixels[i], &hits[i]});
  for (const Canvas* canvas : ui.Canvases(Canvas::Space::Screen)) CollectHits(canvas->GetNode(), {}, probes);
  // Filters are game code and may change the tree, so they are asked only after the walk.
  std::vector<Node*> nodes(pixels.size(), nullptr);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    for (const Handle<Node>& hit : std::views::reverse(hits[i])) {
      if (hit && TakesTouch(*hit, pixels[i])) {
        nodes[i] = hit.Get();
        break;
      }
    }
  }
  return nodes;
}

}  // namespace engine::ui
