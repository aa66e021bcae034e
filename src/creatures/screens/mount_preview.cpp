/*
 * Scales the model by one over the diagonal of its mesh bounds and shifts it so that their centre
 * lies on its parent's origin.
 */
#include "creatures/screens/mount_preview.h"

#include "engine/render/mesh_renderer.h"

namespace game {

void MountPreview::Describe(engine::Fields<MountPreview>& fields) { fields.Add("model", &MountPreview::model); }

void MountPreview::OnLoaded() {
  const engine::Bounds bounds = model->Require<engine::MeshRenderer>().LocalBounds();
  const float scale = 1 / glm::length(bounds.Size());
  // The offset is scaled too, since scale applies before position: a size of (2, 3, 6) gives 1/7,
  // and a centre 3 up moves down by 3/7.
  model->SetLocal({-bounds.Center() * scale, engine::kNoRotation, engine::Vec3(scale)});
}

}  // namespace game
