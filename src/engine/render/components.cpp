#include "engine/components.h"

#include "engine/render/armature.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/projector.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterRenderComponents() {
  RegisterComponent<Armature>("Armature");
  RegisterComponent<BoneAttachment>("BoneAttachment");
  RegisterComponent<Camera>("Camera");
  RegisterComponent<Lamp>("Lamp");
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<OutlineEffect>("OutlineEffect");
  RegisterComponent<OutlineMarker>("OutlineMarker");
  RegisterComponent<Projector>("Projector");
  RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  RegisterComponent<Sun>("Sun");
  RegisterPreloader("Models", [](std::string_view path) { Model::Find(path); });
}

}  // namespace engine
