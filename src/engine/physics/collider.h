#pragma once

#include <memory>

#include "engine/core/positive.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

struct HeightField;
namespace physics {
class Shape;
struct Proxy;
}  // namespace physics

/// A shape that follows its node, on its node's layer. It exists while it is running.
///
/// A trigger lets things pass and reports them. A pair is reported when their layers collide and at least one of
/// them belongs to a `RigidBody` (kinematic or not) or a `CharacterController`, on its node or above it.
/// A collider that is switched off or deactivated in a trigger contact leaves with an exit call to the other side, in
/// the next step; one that is destroyed leaves nothing to name, and those who hold it learn of it by their handles.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger);
  /// In the node's space.
  Vec3 Center() const { return center; }
  void SetCenter(Vec3 newCenter);
  Bounds WorldBounds() const;

  /// Its form where its node stands now, running or not.
  virtual physics::Shape MakeShape() const = 0;
  /// Its entry in the physics, while it is running.
  physics::Proxy* GetProxy() const { return proxy; }

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnHierarchyChanged() override { Reshape(); }

 protected:
  /// Tells the physics that more than its place has changed.
  void Reshape();

 private:
  physics::Proxy* proxy = nullptr;
  Vec3 center = kZero;
  bool trigger = false;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec3 Size() const { return size; }
  void SetSize(Vec3 newSize);

  physics::Shape MakeShape() const override;

 private:
  Vec3 size = kOne;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float newRadius);

  physics::Shape MakeShape() const override;

 private:
  Positive radius{0.5F};
};

/// Upright, with `height` from end to end.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);

  float Radius() const { return radius; }
  void SetRadius(float newRadius);
  float Height() const { return height; }
  void SetHeight(float newHeight);
  /// Whether a walker that meets it head-on is turned round it rather than stopped (`goneRound`): for scenery such
  /// as a shrub, which nobody walks into but to pass it. A thing that he walks up to, to take it, stops him.
  bool IsGoneRound() const { return goneRound; }

  physics::Shape MakeShape() const override;

 protected:
  /// The capsule with its length along `axis`.
  physics::Shape ShapeAlong(Vec3 axis) const;

 private:
  Positive radius{0.5F};
  Positive height{2};
  bool goneRound = false;
};

/// The triangles of a model, or of the `MeshRenderer` on its node. Not for moving bodies.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);

  void SetModel(Asset<Model> model);
  void SetMesh(Asset<Mesh> newMesh);

  physics::Shape MakeShape() const override;

 private:
  Asset<Mesh> mesh;
};

/// The ground of the `Terrain` on its node.
class TerrainCollider : public Collider {
 public:
  static void Describe(Fields<TerrainCollider>& fields);

  /// Takes the place of the `Terrain`'s heights.
  void SetHeights(std::shared_ptr<const HeightField> field);

  physics::Shape MakeShape() const override;

 private:
  std::shared_ptr<const HeightField> heights;
};

/// The first touch of two solid colliders, as one of them sees it.
struct Collision {
  Collider* other = nullptr;
  Vec3 point = kZero;
  /// Away from the other collider's surface.
  Vec3 normal = kUp;
};

}  // namespace engine
