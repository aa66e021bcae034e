/*
 * Ties the render components to their names and registers two preloaders, one that looks up models
 * and one that also hands the textures it finds to the renderer.
 */
#include "engine/components.h"

#include "engine/render/armature.h"
#include "engine/render/camera.h"
#include "engine/render/landscape/ground_cover.h"
#include "engine/render/landscape/scatter.h"
#include "engine/render/landscape/water.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"
#include "engine/scene/world.h"

namespace engine {

// The strings are the keys that content uses, as in `Armature: {model: ...}`, so renaming one here
// breaks the content that has it.
void RegisterRenderComponents() {
  RegisterComponent<Armature>("Armature");
  RegisterComponent<BoneAttachment>("BoneAttachment");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<DropToGround>("DropToGround");
  RegisterComponent<GroundCover>("GroundCover");
  RegisterComponent<Lamp>("Lamp");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<OutlineEffect>("OutlineEffect");
  RegisterComponent<OutlineMarker>("OutlineMarker");
  RegisterComponent<Projector>("Projector");
  RegisterComponent<Scatter>("Scatter");
  RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  RegisterComponent<Sun>("Sun");
  RegisterComponent<Terrain>("Terrain");
  RegisterComponent<Water>("Water");
  RegisterPreloader("Models", [](std::string_view path) { Model::Find(path); });
  RegisterPreloader("", [](std::string_view path) {
    // The current renderer is looked up when the preloader runs, not when it is registered. A path
    // without a texture is passed over.
    if (const Asset<Texture> picture = Texture::Find(path)) Renderer::Current().Prepare(picture);
  });
}

}  // namespace engine
