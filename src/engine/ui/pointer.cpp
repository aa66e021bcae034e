#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

/// Adds the nodes whose graphics cover `pixel`, in the order in which they are drawn.
void CollectHits(Node& node, const Box2& parentBox, Vec2 pixel, std::vector<Handle<Node>>& hits) {
  if (const auto* group = node.Get<Group>(); group && group->IsRunning() && !group->blocksTouches) return;
  if (node.Get<TouchedAtFullSize>()) pixel = TouchedAtFullSize::AsAtFullSize(node, pixel);
  const auto* rect = node.Get<Rect>();
  const Box2 box = rect ? rect->FitInto(parentBox) : parentBox;

  if (const auto* clip = node.Get<Clip>(); clip && clip->IsRunning()) {
    const Vec2 point = ScreenToNode(node, pixel);
    if (!box.Contains(point)) return;
    if (clip->round && glm::distance(point, box.Center()) > std::min(box.Size().x, box.Size().y) / 2) return;
  }
  const auto* graphic = node.Get<Graphic>();
  if (graphic && graphic->IsRunning() && graphic->blocksTouches && box.Contains(ScreenToNode(node, pixel))) {
    hits.emplace_back(&node);
  }
  for (Node* child : node.Children()) {
    if (child->IsActiveSelf() && !child->Get<Canvas>()) CollectHits(*child, box, pixel, hits);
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

Node* NodeAt(Vec2 pixel) {
  UiSystem& ui = UiSystem::Current();
  ui.UpdateLayouts();
  std::vector<Handle<Node>> hits;
  for (const Canvas* canvas : ui.Canvases(Canvas::Space::Screen)) CollectHits(canvas->GetNode(), {}, pixel, hits);
  // Filters are game code and may change the tree, so they are asked only after the walk.
  std::ranges::reverse(hits);
  for (const Handle<Node>& hit : hits) {
    if (hit && TakesTouch(*hit, pixel)) return hit;
  }
  return nullptr;
}

}  // namespace engine::ui
