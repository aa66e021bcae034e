#include "engine/render/render_scene.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void Scenery::OnEnable() { RenderScene::Current().scenery.push_back(this); }
void Scenery::OnDisable() { std::erase(RenderScene::Current().scenery, this); }

void RenderScene::Add(MeshRenderer& renderer) {
  renderer.scene = this;
  renderer.slot = entries.size();
  entries.push_back({&renderer});
}

void RenderScene::Remove(MeshRenderer& renderer) {
  entries.back().renderer->slot = renderer.slot;
  entries[renderer.slot] = entries.back();
  entries.pop_back();
  renderer.scene = nullptr;
}

std::optional<float> RenderScene::GroundAt(Vec3 point) const {
  for (const Scenery* piece : scenery) {
    if (const std::optional<float> ground = piece->GroundAt(point)) return ground;
  }
  return std::nullopt;
}

void RenderScene::Fill(DrawList& list) {
  for (Entry& entry : entries) {
    MeshRenderer* renderer = entry.renderer;
    if (entry.stale)
      entry = {renderer, renderer->Reach(), renderer->GetNode().GetLayer(), renderer->castShadows, false};
    if (const Sighting sighting = list.Sight(entry.reach, entry.layer, entry.castsShadow))
      renderer->Submit(list, sighting);
  }
  for (Scenery* piece : scenery) piece->Submit(list);
  list.Sort();
}

}  // namespace engine
