/*
 * Converts vectors, quaternions and transforms between the engine's types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion is built with w first, Bullet's with w last, so the order changes here.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine::physics
