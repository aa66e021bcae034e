/*
 * Keeps the list of markers to outline and finds the renderers and colours that go with them. The
 * list holds handles, so a marker that is gone reads as null and is passed over until the list is
 * next tidied.
 */
#include "engine/render/outline.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

void OutlineEffect::Describe(Fields<OutlineEffect>& fields) {
  fields.Add("color", &OutlineEffect::color).Add("widthPixels", &OutlineEffect::widthPixels);
}

void OutlineEffect::Register(OutlineMarker& marker) {
  // Keeps a marker from being listed twice; registering it again moves it to the end. Handles of
  // vanished markers are dropped on the way.
  Unregister(marker);
  markers.emplace_back(&marker);
}

void OutlineEffect::Unregister(OutlineMarker& marker) {
  std::erase_if(markers, [&](const OutlineMarker* listed) { return !listed || listed == &marker; });
}

bool OutlineEffect::IsRegistered(const OutlineMarker& marker) const {
  return std::ranges::any_of(markers, [&](const OutlineMarker* listed) { return listed == &marker; });
}

std::vector<MeshRenderer*> OutlineEffect::Outlined() const {
  std::vector<MeshRenderer*> renderers;
  for (const OutlineMarker* marker : markers) {
    auto* renderer = marker && !marker->hidden ? marker->GetNode().Get<MeshRenderer>() : nullptr;
    if (renderer && renderer->IsRunning()) renderers.push_back(renderer);
  }
  return renderers;
}

Color OutlineEffect::ColorOf(const MeshRenderer& renderer) const {
  const auto* marker = renderer.GetNode().Get<OutlineMarker>();
  return marker && marker->color ? *marker->color : color;
}

}  // namespace engine
