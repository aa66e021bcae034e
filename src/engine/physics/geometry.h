// Exact tests between simple convex solids, all in the world's space.
#pragma once

#include <optional>
#include <variant>

#include "engine/core/math.h"

namespace engine::physics {

inline constexpr float kGravity = 9.81F;

/// All that lies within `radius` of a segment; a sphere when the ends coincide.
struct Capsule {
  Capsule Moved(Vec3 offset) const { return {a + offset, b + offset, radius}; }

  Vec3 a = kZero;
  Vec3 b = kZero;
  float radius = 0;
};

struct Box {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfSize = kZero;
};

/// Solid only from the side that its normal points to.
struct Triangle {
  Vec3 Normal() const { return Normalized(glm::cross(b - a, c - a)); }

  Vec3 a = kZero;
  Vec3 b = kZero;
  Vec3 c = kZero;
};

using Convex = std::variant<Capsule, Box, Triangle>;

/// A place on a solid's surface, and how far something is, or has travelled, from it.
struct Touch {
  /// Negative for something that reaches into the solid.
  float distance = 0;
  Vec3 point = kZero;
  Vec3 normal = kUp;
};

/// Keeps the nearer of two touches in `nearest`; true when that is `candidate`.
bool KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& candidate);

bool IsFinite(Vec3 v);
Bounds BoundsOf(const Convex& solid);
Bounds Grown(const Bounds& bounds, Vec3 margin);
/// All that `bounds` covers on its way to `offset`.
Bounds Swept(const Bounds& bounds, Vec3 offset);
inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

/// The distances along a ray between which it is inside some bounds.
struct Stretch {
  float from = 0;
  float to = 0;
};
std::optional<Stretch> Clip(const Ray& ray, float length, const Bounds& bounds);

Touch Nearest(const Convex& solid, const Capsule& capsule);
/// Whether `touch` is on the hollow side of a triangle.
bool IsFromBehind(const Convex& solid, const Touch& touch);
bool Overlap(const Convex& first, const Convex& second);

/// Where `capsule`, moved along the unit vector `direction`, first meets the solid.
/// One that touches it already is stopped at once, unless it is moving along or away.
std::optional<Touch> Sweep(const Convex& solid, const Capsule& capsule, Vec3 direction, float length);
/// A ray that starts inside the solid does not hit it.
std::optional<Touch> Cast(const Convex& solid, const Ray& ray, float length);

}  // namespace engine::physics
