#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/content.h"
#include "engine/physics/geometry.h"

namespace engine {
struct HeightField;
struct Mesh;
}  // namespace engine

namespace engine::physics {

/// The form of one collider where it stands: a convex solid, the ground, or the triangles of a mesh.
/// It does not change, and is cheap to copy.
class Shape {
 public:
  /// Nothing.
  Shape() = default;
  explicit Shape(const Convex& solid);
  Shape(std::shared_ptr<const HeightField> heights, Vec3 origin);
  Shape(Asset<Mesh> mesh, const Mat4& transform);

  const Bounds& GetBounds() const { return bounds; }
  /// Null for a shape of triangles.
  const Convex* Solid() const { return solid ? &*solid : nullptr; }
  /// The height of the ground at `point`, if this is ground and reaches there.
  std::optional<float> GroundHeight(Vec3 point) const;

  /// Appends the pieces that may reach into `area`.
  void CollectPieces(const Bounds& area, std::vector<Convex>& pieces) const;

  /// Of two shapes of triangles, one counts as its bounds.
  bool Overlaps(const Shape& other) const;
  std::optional<Touch> Cast(const Ray& ray, float length) const;
  std::optional<Touch> Sweep(const Capsule& capsule, Vec3 direction, float length) const;

 private:
  class PlacedMesh;

  template <class Visit>
  void VisitPieces(const Bounds& area, Visit visit) const;
  template <class Visit>
  void VisitGround(const Bounds& area, Visit visit) const;

  Bounds bounds;
  std::optional<Convex> solid;
  std::shared_ptr<const HeightField> heights;
  Vec3 origin = kZero;
  std::shared_ptr<PlacedMesh> mesh;
};

}  // namespace engine::physics
