/*
 * Translates an engine shape into a Bullet one. Boxes and capsules become Bullet's own forms,
 * centered on their origin, with `place` holding where they stand. Everything else goes to
 * `TriangleSource`, which answers in world coordinates and so leaves `place` at identity.
 */
#include "engine/physics/bullet_shape.h"

#include <array>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet_math.h"

namespace engine::physics {
namespace {

// The least half size or radius given to Bullet: a flat box of half height 0 becomes 0.01 thick.
constexpr float kThinnest = 0.005F;

/// Hands the simulation the triangles of the ground or of a mesh as it asks for them.
class TriangleSource : public btConcaveShape {
 public:
  explicit TriangleSource(Shape shape) : shape(std::move(shape)) {
    // Bullet takes CUSTOM_CONCAVE_SHAPE_TYPE for a class of its own, and casts to it.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
  }

  void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
    std::vector<Convex> pieces;
    shape.CollectPieces({FromBullet(min), FromBullet(max)}, pieces);
    int index = 0;
    for (const Convex& piece : pieces) {
      // Each piece must be a triangle, or `std::get` throws. The index counts within this query
      // only, so it does not name the same triangle from one query to the next.
      const auto& [a, b, c] = std::get<Triangle>(piece);
      std::array corners{ToBullet(a), ToBullet(b), ToBullet(c)};
      callback->processTriangle(corners.data(), 0, index++);
    }
  }

  // The transform is ignored because the triangles already stand in the world; a body holding this
  // form has to stay at identity.
  void getAabb(const btTransform&, btVector3& min, btVector3& max) const override {
    min = ToBullet(shape.GetBounds().min);
    max = ToBullet(shape.GetBounds().max);
  }
  void setLocalScaling(const btVector3&) override {}
  const btVector3& getLocalScaling() const override { return scaling; }
  // Zero inertia suits a body that does not move.
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "TriangleSource"; }

 private:
  Shape shape;
  btVector3 scaling{1, 1, 1};
};

}  // namespace

BulletShape::BulletShape(const Shape& shape) {
  if (const auto* box = std::get_if<Box>(shape.Solid())) {
    form = std::make_unique<btBoxShape>(ToBullet(glm::max(box->halfSize, kThinnest)));
    place = ToBullet(box->center, box->rotation);
  } else if (const auto* capsule = std::get_if<Capsule>(shape.Solid())) {
    const float radius = std::max(capsule->radius, kThinnest);
    const float length = glm::distance(capsule->a, capsule->b);
    place.setOrigin(ToBullet((capsule->a + capsule->b) * 0.5F));
    // Ends this close give no dependable axis to turn to, and a sphere needs none.
    if (length < kThinnest) {
      form = std::make_unique<btSphereShape>(radius);
    } else {
      // Bullet's capsule stands along y, and its height is the distance between the cap centers:
      // ends 1 apart with radius 0.5 make it 2 tall.
      form = std::make_unique<btCapsuleShape>(radius, length);
      place.setRotation(ToBullet(FromToRotation(kUp, capsule->b - capsule->a)));
    }
  } else {
    form = std::make_unique<TriangleSource>(shape);
  }
}

}  // namespace engine::physics
