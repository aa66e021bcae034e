#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape that follows its node, on its node's layer. It exists while it is running.
///
/// A trigger lets things pass and reports them. A pair is reported when their layers collide and at least one of
/// them belongs to a `RigidBody` (kinematic or not) or a `CharacterController`, on its node or above it.
/// A collider that is switched off, deactivated or destroyed inside a trigger leaves without an exit call.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  /// In the node's space.
  Vec3 Center() const;
  void SetCenter(Vec3 center);
  Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec3 Size() const;
  void SetSize(Vec3 size);
};

class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const;
  void SetRadius(float radius);
};

/// Upright, with `height` from end to end.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);

  float Radius() const;
  void SetRadius(float radius);
  float Height() const;
  void SetHeight(float height);
};

/// The triangles of a model, or of the `MeshRenderer` on its node. Not for moving bodies.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);
};

/// The ground of the `Terrain` on its node.
class TerrainCollider : public Collider {
 public:
  static void Describe(Fields<TerrainCollider>& fields);
};

/// The first touch of two solid colliders, as one of them sees it.
struct Collision {
  Collider* other = nullptr;
  Vec3 point = kZero;
  /// Away from the other collider's surface.
  Vec3 normal = kUp;
};

}  // namespace engine
