#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class RenderScene;
struct DrawItem;
struct Sighting;
struct Sphere;

/// Draws a mesh at its node. In content: `MeshRenderer: {model: Models/Props/rock}`,
/// optionally with a `color` that tints it or a `material`.
class MeshRenderer : public Component {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  /// Takes the model's meshes and material.
  void SetModel(Asset<Model> model);
  /// Null once a mesh has been set by itself.
  const Asset<Model>& GetModel() const { return model; }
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

  /// Renderers that name one body are drawn as one thing while they are see-through: the depth of all of them is
  /// laid down before any of them blends, so that no part shows through another, as the trunk within a crown.
  void SetBody(const Node* node) { body = node; }

  void SetCastShadows(bool cast);
  void SetReceiveShadows(bool receive);

  /// Adds this renderer's mesh, as it stands now, to what is drawn.
  void Submit(DrawList& list, const Sighting& sighting);
  /// Encloses all that it can draw, in the world.
  virtual Sphere Reach() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { MarkStale(); }
  void OnHierarchyChanged() override { MarkStale(); }

 protected:
  /// Says where the item's mesh stands and how it is bent.
  virtual void Place(DrawItem& item);

  Asset<Model> model;

 private:
  friend class RenderScene;

  void MarkStale();
  void ReadMaterial(const Value& value);
  void SetColor(Color color) { GetMaterial().color = color; }

  Asset<Mesh> mesh;
  Asset<Mesh> farMesh;
  std::vector<Asset<Material>> materials{Material::Default()};
  std::vector<std::shared_ptr<Material>> ownMaterials;
  const Node* body = nullptr;
  bool castShadows = true;
  bool receiveShadows = true;
  /// The scene that lists it while it runs, and its place there.
  RenderScene* scene = nullptr;
  std::size_t slot = 0;
};

/// Draws a boned model in the pose of the nearest `Armature` on its node or above it, matching bones by name,
/// so that clothes are models of their own on the same body.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Fields<SkinnedMeshRenderer>& fields);

  Sphere Reach() const override;

 protected:
  void Place(DrawItem& item) override;

 private:
  void MatchBones(const Skeleton& posed);

  const Skeleton* matchedOwn = nullptr;
  const Skeleton* matchedPosed = nullptr;
  /// For each bone of the model, the armature's bone that moves it, or -1.
  std::vector<int> drivers;
  std::vector<Mat4> skin;
};

}  // namespace engine
