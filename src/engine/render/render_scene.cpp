/*
 * Keeps the lists of what can be drawn and fills a draw list from them. Each renderer knows its
 * slot in the packed entries, and an entry marked stale is brought up to date at the next `Fill`.
 */
#include "engine/render/render_scene.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void Scenery::OnEnable() {
  RenderScene::Current().scenery.push_back(this);
  RenderScene::Current().NoteChange();
}

void Scenery::OnDisable() {
  std::erase(RenderScene::Current().scenery, this);
  RenderScene::Current().NoteChange();
}

void RenderScene::Add(MeshRenderer& renderer) {
  changed = true;
  renderer.scene = this;
  renderer.slot = entries.size();
  entries.push_back({&renderer});
}

void RenderScene::Remove(MeshRenderer& renderer) {
  changed = true;
  // The batch has to be left before the entry is overwritten. The last entry then fills the gap
  // and its renderer learns the new slot, so removal shifts nothing else.
  if (FarBatches::Batch* batch = entries[renderer.slot].batch) FarBatches::Leave(*batch, renderer);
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

void RenderScene::Refresh(Entry& entry) {
  // What keeps changing would have its batch rebuilt in every frame.
  constexpr int kMostChangesAtRest = 8;
  const MeshRenderer& renderer = *entry.renderer;
  entry.reach = renderer.Reach();
  entry.layer = renderer.GetNode().GetLayer();
  entry.castsShadow = renderer.castShadows;
  entry.stale = false;
  if (entry.batch) FarBatches::Leave(*std::exchange(entry.batch, nullptr), renderer);
  // The first eight refreshes join a batch; from the ninth on the renderer is drawn by itself.
  if (entry.changes == kMostChangesAtRest) return;
  ++entry.changes;
  entry.batch = batches.Join(renderer, entry.reach);
}

void RenderScene::Fill(DrawList& list) {
  for (Entry& entry : entries) {
    if (entry.stale) Refresh(entry);
  }
  batches.Submit(list);
  for (const Entry& entry : entries) {
    // Its batch is drawn in its place, so submitting it too would draw it twice.
    if (entry.batch && entry.batch->standsIn) continue;
    const Sighting sighting = list.Sight(entry.reach, entry.layer, entry.castsShadow);
    if (sighting) entry.renderer->Submit(list, sighting);
  }
  for (Scenery* piece : scenery) piece->Submit(list);
  list.Sort();
}

}  // namespace engine
