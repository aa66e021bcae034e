#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a mesh at its node. In content: `MeshRenderer: {model: Models/Props/rock}`.
class MeshRenderer : public Component {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  /// Takes the model's meshes and material.
  void SetModel(Asset<Model> model);
  void SetMesh(Asset<Mesh> mesh);
  const Asset<Mesh>& GetMesh() const;
  /// The mesh's own bounds, not scaled by the node.
  Bounds LocalBounds() const;
  Bounds WorldBounds() const;

  /// One for each sub-mesh, possibly shared with other renderers.
  const std::vector<Asset<Material>>& SharedMaterials() const;
  void SetSharedMaterials(std::vector<Asset<Material>> materials);
  /// This renderer's own copies, made on first use: changing them changes no other object.
  const std::vector<std::shared_ptr<Material>>& Materials();
  /// The first of `Materials`.
  Material& GetMaterial();

  void SetCastShadows(bool cast);
  void SetReceiveShadows(bool receive);
};

/// Draws a boned model in the pose of the nearest `Armature` on its node or above it, matching bones by name,
/// so that clothes are models of their own on the same body.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Fields<SkinnedMeshRenderer>& fields);
};

}  // namespace engine
