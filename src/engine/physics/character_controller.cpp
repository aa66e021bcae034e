#include "engine/physics/character_controller.h"

#include <utility>

#include "engine/physics/capsule_walk.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

using physics::CapsuleWalk;
using physics::PhysicsSystem;

constexpr float kMaxFallSpeed = 50;
/// Found this far from where it last moved to, it has been put there, and does not go on falling.
constexpr float kTeleportDistance = 1;
/// Ground up to this far above it is ground that it has been put under.
constexpr float kBuriedDepth = 100;

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
  fields.Extends<CapsuleCollider>()
      .Add("slopeLimitDegrees", &CharacterController::slopeLimitDegrees)
      .Add("stepHeight", &CharacterController::stepHeight);
}

physics::Shape CharacterController::MakeShape() const { return ShapeAlong(kUp); }

void CharacterController::OnEnable() {
  CapsuleCollider::OnEnable();
  PhysicsSystem::Current().MarkStaleBelow(GetNode());
  fallSpeed = 0;
}

void CharacterController::OnDisable() {
  CapsuleCollider::OnDisable();
  PhysicsSystem::Current().MarkStaleBelow(GetNode());
}

void CharacterController::Move(Vec3 displacement) {
  const physics::Proxy* own = GetProxy();
  if (!own || !physics::IsFinite(displacement)) return;
  const physics::ProxyTree& colliders = PhysicsSystem::Current().Colliders();

  Node& walker = GetNode();
  Bounds area = physics::Grown(physics::Swept(own->shape.GetBounds(), displacement), Vec3(CapsuleWalk::kLookAround));
  area.max.y += kBuriedDepth;
  // Those that it goes round come first.
  std::vector<const physics::Shape*> solids;
  std::size_t goneRound = 0;
  for (const physics::Proxy* other : colliders.Within(area, own->collidesWith)) {
    // Neither what it carries nor what carries it is in its way.
    const bool attached =
        other->collider->GetNode().IsUnder(walker) || (other->mover && walker.IsUnder(other->mover->GetNode()));
    if (other->trigger || attached) continue;
    solids.push_back(&other->shape);
    const auto* capsule = dynamic_cast<const CapsuleCollider*>(other->collider);
    if (capsule && capsule->IsGoneRound()) std::swap(solids[goneRound++], solids.back());
  }

  CapsuleWalk walk(std::get<physics::Capsule>(*own->shape.Solid()), {slopeLimitDegrees, stepHeight}, std::move(solids),
                   goneRound);
  walk.Move(displacement);
  grounded = walk.IsGrounded();
  if (grounded) fallSpeed = 0;
  lastPosition = walker.Position() + walk.Offset();
  if (walk.Offset() != kZero) walker.SetPosition(lastPosition);
}

void CharacterController::SimpleMove(Vec3 velocity) {
  if (glm::distance(GetNode().Position(), lastPosition) > kTeleportDistance) fallSpeed = 0;
  fallSpeed = std::min(fallSpeed + physics::kGravity * DeltaTime(), kMaxFallSpeed);
  Move((Flat(velocity) + kDown * fallSpeed) * DeltaTime());
}

}  // namespace engine
