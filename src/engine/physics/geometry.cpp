/*
 * Measures the gaps between capsules, boxes and triangles, and finds where a moving capsule or a
 * ray first meets one. Most of it rests on the nearest point of a solid to a given point:
 * NearestToSegment searches that along a capsule's core, Nearest takes off the radius, and Overlap
 * and Sweep build on Nearest. Two flat-sided solids are tested by separating axes instead, and
 * rays at boxes and triangles have direct solutions. Normals point away from the solid, and
 * nothing is kept between calls.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

/// Gaps this small count as touching. Floats are no finer a kilometre from the origin.
constexpr float kTouching = 3e-4F;
/// A path that closes in on a surface by less than this share of its length runs along it.
constexpr float kGrazing = 2e-3F;
// Each halves the stretch in question, so 14 narrow a core of 2 m to about 0.12 mm.
constexpr int kBisections = 14;
// Keeps Sweep from creeping on without end; the place reached by then is treated as the contact.
constexpr int kMaxAdvances = 24;

// The clamp keeps the result between the ends: from x = 0 to 4, a point at x = 6 gives 1.5, cut to
// 1, so x = 4. Ends that coincide would divide by zero and give `a`'s place directly.
Vec3 NearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
  const Vec3 along = b - a;
  const float squared = glm::dot(along, along);
  return squared > 0 ? a + along * Clamp01(glm::dot(point - a, along) / squared) : a;
}

// A point on the surface itself gives no direction to divide out, so the caller names a normal for
// that case.
Touch Towards(Vec3 surface, Vec3 point, Vec3 fallbackNormal) {
  const float distance = glm::distance(surface, point);
  return {distance, surface, distance > 1e-6F ? (point - surface) / distance : fallbackNormal};
}

// Measures to the core first, then moves out by the radius. A point 0.3 from the core of a capsule
// of radius 0.5 is at -0.2.
Touch NearestTo(const Capsule& capsule, Vec3 point) {
  const Touch core = Towards(NearestOnSegment(capsule.a, capsule.b, point), point, kRight);
  return {core.distance - capsule.radius, core.point + core.normal * capsule.radius, core.normal};
}

Touch NearestTo(const Box& box, Vec3 point) {
  const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
  // How far the point is past each pair of faces, negative between them. The largest value names
  // the nearest face for a point inside: with half sizes of 1, (0.2, -0.9, 0) gives (-0.8, -0.1,
  // -1), so the bottom face at -0.1.
  const Vec3 beyond = glm::abs(local) - box.halfSize;
  int axis = beyond.x > beyond.y ? 0 : 1;
  if (beyond.z > beyond[axis]) axis = 2;

  Touch touch{beyond[axis], kZero, kZero};
  // Outside, the clamped point may lie on an edge or corner, and the normal then slants. Too close
  // to the surface that difference is mostly rounding, so the face's own normal is used.
  if (touch.distance > 1e-5F) {
    touch = Towards(glm::clamp(local, -box.halfSize, box.halfSize), local, kUp);
  } else {
    touch.normal[axis] = local[axis] < 0 ? -1 : 1;
  }
  const Vec3 normal = box.rotation * touch.normal;
  return {touch.distance, point - normal * touch.distance, normal};
}

/// Whether `point` lies straight above or below the triangle, give or take `tolerance`.
bool IsOver(const Triangle& triangle, Vec3 normal, Vec3 point, float tolerance) {
  const auto within = [&](Vec3 from, Vec3 to) {
    // The edge's length times how far inside it the point is; height above the plane drops out.
    // Both sides of the test below are squared to spare a square root.
    const float side = glm::dot(glm::cross(to - from, point - from), normal);
    return side >= 0 || side * side <= tolerance * tolerance * glm::dot(to - from, to - from);
  };
  return within(triangle.a, triangle.b) && within(triangle.b, triangle.c) && within(triangle.c, triangle.a);
}

// The distance is never negative, since a triangle has no inside. Its normal turns towards the
// point instead, which is how IsFromBehind can tell the sides apart.
Touch NearestTo(const Triangle& triangle, Vec3 point) {
  const Vec3 normal = triangle.Normal();
  if (IsOver(triangle, normal, point, 0)) {
    const float height = glm::dot(point - triangle.a, normal);
    return {std::abs(height), point - normal * height, height < 0 ? -normal : normal};
  }
  const auto toEdge = [&](Vec3 from, Vec3 to) { return Towards(NearestOnSegment(from, to, point), point, normal); };
  const std::array edges{toEdge(triangle.a, triangle.b), toEdge(triangle.b, triangle.c),
                         toEdge(triangle.c, triangle.a)};
  return *std::ranges::min_element(edges, {}, &Touch::distance);
}

/// The distance to a convex solid has one minimum along a segment, and the normal says on which side it lies.
template <class Solid>
Touch NearestToSegment(const Solid& solid, Vec3 a, Vec3 b) {
  const Vec3 along = b - a;
  Touch before = NearestTo(solid, a);
  // The normal is the direction in which the distance grows. If it already grows at `a`, that end
  // is nearest; a segment of no length also ends here.
  if (glm::dot(before.normal, along) >= 0) return before;
  Touch after = NearestTo(solid, b);
  if (glm::dot(after.normal, along) <= 0) return after;
  for (int i = 0; i < kBisections; ++i) {
    const Vec3 middle = (a + b) * 0.5F;
    const Touch touch = NearestTo(solid, middle);
    // Still closing in means that the minimum lies farther on, so the middle replaces the near
    // end. `along` keeps its first value, as only its direction matters.
    const bool closing = glm::dot(touch.normal, along) < 0;
    (closing ? a : b) = middle;
    (closing ? before : after) = touch;
  }
  return before.distance < after.distance ? before : after;
}

/// The directions of a flat-sided solid that a gap to another may be square to.
struct Axes {
  // A triangle has one face direction and leaves the others zero, which FlatSidedOverlap passes
  // over.
  std::array<Vec3, 3> faces;
  std::array<Vec3, 3> edges;
};

Axes AxesOf(const Convex& solid) {
  if (const auto* box = std::get_if<Box>(&solid)) {
    const glm::mat3 turn = glm::mat3_cast(box->rotation);
    return {{turn[0], turn[1], turn[2]}, {turn[0], turn[1], turn[2]}};
  }
  const auto& triangle = std::get<Triangle>(solid);
  return {
      {triangle.Normal(), kZero, kZero},
      {Normalized(triangle.b - triangle.a), Normalized(triangle.c - triangle.b), Normalized(triangle.a - triangle.c)}};
}

// The shadow of a solid on an axis. The axis need not be of unit length, as both solids are scaled
// alike: an unturned box with half sizes 1, 2 and 3 reaches 3 along (1, 1, 0).
Stretch Project(const Convex& solid, const Axes& axes, Vec3 axis) {
  if (const auto* box = std::get_if<Box>(&solid)) {
    float reach = 0;
    for (int i = 0; i < 3; ++i) reach += std::abs(glm::dot(axes.faces[i], axis)) * box->halfSize[i];
    const float middle = glm::dot(box->center, axis);
    return {middle - reach, middle + reach};
  }
  const auto& triangle = std::get<Triangle>(solid);
  const auto [low, high] =
      std::minmax({glm::dot(triangle.a, axis), glm::dot(triangle.b, axis), glm::dot(triangle.c, axis)});
  return {low, high};
}

// Two convex solids are apart exactly when their shadows are apart on some face normal or on the
// cross product of two edges. The cheaper face normals go first.
bool FlatSidedOverlap(const Convex& first, const Convex& second) {
  const Axes firstAxes = AxesOf(first);
  const Axes secondAxes = AxesOf(second);
  const auto separates = [&](Vec3 axis) {
    // Parallel edges have a cross product near zero, where rounding could pass for a gap.
    if (glm::dot(axis, axis) < 1e-6F) return false;
    const Stretch one = Project(first, firstAxes, axis);
    const Stretch other = Project(second, secondAxes, axis);
    // Strict, so solids that just touch overlap.
    return one.to < other.from || other.to < one.from;
  };
  if (std::ranges::any_of(firstAxes.faces, separates) || std::ranges::any_of(secondAxes.faces, separates)) return false;
  return std::ranges::none_of(firstAxes.edges, [&](Vec3 edge) {
    return std::ranges::any_of(secondAxes.edges, [&](Vec3 other) { return separates(glm::cross(edge, other)); });
  });
}

/// Whether a touching capsule only brushes an edge, as it does at every seam of a flat floor or wall.
/// A face would still be in its way a little farther on.
bool SkimsEdge(const Convex& solid, const Capsule& capsule, Vec3 direction, float approach) {
  constexpr float kShallow = 0.15F;
  if (approach > kShallow || capsule.radius <= 0) return false;
  // Beside an edge, the capsule is closest after `approach * radius` and is leaving it after twice
  // that. With an approach of 0.1 and a radius of 0.5 it looks 0.1 ahead; a face would still
  // oppose the motion there.
  const Touch farther = Nearest(solid, capsule.Moved(direction * (2 * approach * capsule.radius)));
  return glm::dot(farther.normal, direction) >= 0;
}

std::optional<Touch> CastAtTriangle(const Triangle& triangle, const Ray& ray, float length) {
  const Vec3 normal = triangle.Normal();
  const float approach = -glm::dot(normal, ray.direction);
  if (approach <= 0) return std::nullopt;
  const float height = glm::dot(ray.origin - triangle.a, normal);
  // An origin a hair behind the plane hits at zero. From a height of 2 with an approach of 0.5,
  // the hit is 4 along the ray.
  const float distance = std::max(height, 0.0F) / approach;
  if (height < -kTouching || distance > length) return std::nullopt;
  // The tolerance keeps a ray from slipping through the seam between two triangles.
  if (!IsOver(triangle, normal, ray.At(distance), kTouching)) return std::nullopt;
  return Touch{distance, ray.At(distance), normal};
}

std::optional<Touch> CastAtBox(const Box& box, const Ray& ray, float length) {
  const Quat toLocal = glm::conjugate(box.rotation);
  const Ray local{toLocal * (ray.origin - box.center), toLocal * ray.direction};
  const auto inside = Clip(local, length, {-box.halfSize, box.halfSize});
  // Clip starts at 0, so a ray that begins inside never gets past it.
  if (!inside || inside->from <= 0) return std::nullopt;
  // A little short of the box, only the face being entered has the point beyond it, which settles
  // the normal.
  const Vec3 justBefore = local.At(inside->from - kTouching);
  const Vec3 beyond = glm::abs(justBefore) - box.halfSize;
  int axis = beyond.x > beyond.y ? 0 : 1;
  if (beyond.z > beyond[axis]) axis = 2;
  Vec3 normal = kZero;
  normal[axis] = justBefore[axis] < 0 ? -1 : 1;
  return Touch{inside->from, ray.At(inside->from), box.rotation * normal};
}

}  // namespace

// On a tie the earlier touch stays, so the order of the candidates decides.
bool KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& candidate) {
  if (!candidate || (nearest && nearest->distance <= candidate->distance)) return false;
  nearest = candidate;
  return true;
}

// One infinite or NaN component spoils the sum. So does a component beyond about 1.8e19, whose
// square overflows.
bool IsFinite(Vec3 v) { return std::isfinite(glm::dot(v, v)); }

Bounds BoundsOf(const Convex& solid) {
  if (const auto* capsule = std::get_if<Capsule>(&solid)) {
    return {glm::min(capsule->a, capsule->b) - capsule->radius, glm::max(capsule->a, capsule->b) + capsule->radius};
  }
  if (const auto* box = std::get_if<Box>(&solid)) {
    const glm::mat3 turn = glm::mat3_cast(box->rotation);
    // Absolute values add up the reach of all three box axes: a cube of half size 1 turned by 45
    // degrees about Y reaches 1.41 along X and Z.
    const Vec3 reach = glm::mat3(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2])) * box->halfSize;
    return {box->center - reach, box->center + reach};
  }
  const auto& [a, b, c] = std::get<Triangle>(solid);
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

Bounds Grown(const Bounds& bounds, Vec3 margin) { return {bounds.min - margin, bounds.max + margin}; }

// Only the sides that face the motion move: an offset of (3, 0, -2) raises the maximum x and
// lowers the minimum z.
Bounds Swept(const Bounds& bounds, Vec3 offset) {
  return {bounds.min + glm::min(offset, kZero), bounds.max + glm::max(offset, kZero)};
}

std::optional<Stretch> Clip(const Ray& ray, float length, const Bounds& bounds) {
  Stretch inside{0, length};
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = bounds.min[axis] - ray.origin[axis];
    const float toMax = bounds.max[axis] - ray.origin[axis];
    const float rate = ray.direction[axis];
    // A ray parallel to these faces never crosses them, so it is either between them all the way
    // or misses.
    if (std::abs(rate) < 1e-9F) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    // The ray is inside from the last entry to the first exit. Bounds from x = 2 to 5, met from 0
    // along X with a length of 4, give 2 to 4.
    inside.from = std::max(inside.from, (rate > 0 ? toMin : toMax) / rate);
    inside.to = std::min(inside.to, (rate > 0 ? toMax : toMin) / rate);
  }
  return inside.from <= inside.to ? std::optional(inside) : std::nullopt;
}

Touch Nearest(const Convex& solid, const Capsule& capsule) {
  Touch touch = std::visit([&](const auto& form) { return NearestToSegment(form, capsule.a, capsule.b); }, solid);
  touch.distance -= capsule.radius;
  return touch;
}

bool IsFromBehind(const Convex& solid, const Touch& touch) {
  const auto* triangle = std::get_if<Triangle>(&solid);
  return triangle && glm::dot(triangle->Normal(), touch.normal) < -kGrazing;
}

// Unlike Sweep, this counts a triangle from either side.
bool Overlap(const Convex& first, const Convex& second) {
  if (const auto* capsule = std::get_if<Capsule>(&first)) return Nearest(second, *capsule).distance <= 0;
  if (const auto* capsule = std::get_if<Capsule>(&second)) return Nearest(first, *capsule).distance <= 0;
  return FlatSidedOverlap(first, second);
}

std::optional<Touch> Sweep(const Convex& solid, const Capsule& capsule, Vec3 direction, float length) {
  // A convex solid lies wholly behind the plane at its nearest point, so advancing to that plane skips nothing.
  float travelled = 0;
  for (int advances = 0;; ++advances) {
    const Touch touch = Nearest(solid, capsule.Moved(direction * travelled));
    const float approach = -glm::dot(touch.normal, direction);
    // The solid lies behind the plane at its nearest point, so a path that does not close in on
    // that plane cannot reach it later.
    if (approach <= kGrazing) return std::nullopt;
    if (touch.distance <= kTouching || advances == kMaxAdvances) {
      if (IsFromBehind(solid, touch) || SkimsEdge(solid, capsule.Moved(direction * travelled), direction, approach)) {
        return std::nullopt;
      }
      return Touch{travelled, touch.point, touch.normal};
    }
    // The way to the plane along the path: a gap of 1 with an approach of 0.5 allows 2. The length
    // is checked only after this, so a touch at the start counts even for a length of 0.
    travelled += touch.distance / approach;
    if (travelled > length) return std::nullopt;
  }
}

std::optional<Touch> Cast(const Convex& solid, const Ray& ray, float length) {
  if (const auto* triangle = std::get_if<Triangle>(&solid)) return CastAtTriangle(*triangle, ray, length);
  if (const auto* box = std::get_if<Box>(&solid)) return CastAtBox(*box, ray, length);
  // A ray is swept at the remaining form, a capsule, as a ball without radius.
  const Capsule start{ray.origin, ray.origin, 0};
  return Nearest(solid, start).distance > 0 ? Sweep(solid, start, ray.direction, length) : std::nullopt;
}

}  // namespace engine::physics
