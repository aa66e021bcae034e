#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/shape.h"

namespace engine::physics {

/// A shape as the simulation wants it: a form about its own origin, and where that stands in the world.
struct BulletShape {
  explicit BulletShape(const Shape& shape);

  std::unique_ptr<btCollisionShape> form;
  btTransform place = btTransform::getIdentity();
};

}  // namespace engine::physics
