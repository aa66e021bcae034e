// Questions to the physics. They see every running collider where its node stands at this moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

enum class Triggers { Ignore, Include };

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point = kZero;
  Vec3 normal = kUp;
  float distance = 0;
};

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::RayDefault(),
                              Triggers triggers = Triggers::Ignore);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::RayDefault(),
                               Triggers triggers = Triggers::Ignore);

/// The colliders that touch the shape, in the same order on every run.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                     Triggers triggers = Triggers::Include);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);

}  // namespace engine
