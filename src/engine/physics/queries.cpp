/*
 * Answers rays and overlaps in two passes: the collider tree of the current PhysicsSystem offers
 * candidates by bounds and layer, then each candidate's own shape decides. Triggers are sifted out
 * between the two, before the exact test. A line is cast as a ray, and spheres and boxes share one
 * overlap search.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

using physics::PhysicsSystem;
using physics::Proxy;

bool Counts(const Proxy& proxy, Triggers triggers) { return !proxy.trigger || triggers == Triggers::Include; }

std::vector<Collider*> Overlapping(const physics::Shape& shape, LayerMask layers, Triggers triggers) {
  std::vector<Collider*> found;
  for (const Proxy* proxy : PhysicsSystem::Current().Colliders().Within(shape.GetBounds(), layers)) {
    if (Counts(*proxy, triggers) && shape.Overlaps(proxy->shape)) found.push_back(proxy->collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
  // Written as a negation so that a NaN distance is refused as well.
  if (!physics::IsFinite(ray.origin) || !physics::IsFinite(ray.direction) || !(maxDistance > 0)) return std::nullopt;
  const Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == kZero) return std::nullopt;

  std::optional<physics::Touch> nearest;
  Collider* collider = nullptr;
  for (const Proxy* proxy : PhysicsSystem::Current().Colliders().Along(unit, maxDistance, layers)) {
    if (!Counts(*proxy, triggers)) continue;
    // Each hit shortens the casts that follow: after one at 4 of 10, the next shape is tried only
    // up to 4.
    const float length = nearest ? nearest->distance : maxDistance;
    if (KeepNearer(nearest, proxy->shape.Cast(unit, length))) collider = proxy->collider;
  }
  if (!nearest) return std::nullopt;
  return RayHit{collider, nearest->point, nearest->normal, nearest->distance};
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
  // Raycast brings the direction to unit length, so the distance goes in separately; equal points
  // give 0 and no hit.
  return Raycast({from, to - from}, glm::distance(from, to), layers, triggers);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
  return Overlapping(physics::Shape(physics::Capsule{center, center, radius}), layers, triggers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers, Triggers triggers) {
  return Overlapping(physics::Shape(physics::Box{center, rotation, glm::abs(halfExtents)}), layers, triggers);
}

}  // namespace engine
