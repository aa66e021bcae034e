/*
 * Flies a projectile forward, with a flash at the muzzle and an effect where it strikes. It starts
 * out attached to the muzzle and is let go at the end of its first frame. It ends by collision, by
 * leaving the rocket range or by its time limit, and the first two set speed to 0, which marks it
 * as spent for the physics methods.
 */
#include "world/projectiles/projectile_mover.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "world/effects/effect_helpers.h"
#include "world/projectiles/rocket.h"

namespace game {
namespace {

constexpr float kLongestFlight = 5;

/// Makes a copy that lasts for one pass of its emitter.
void PlayOnce(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation) {
  engine::Node& copy = effect.Instantiate(position, rotation);
  const auto* emitter = copy.GetInChildren<engine::ParticleEmitter>();
  // A copy without an emitter gets a delay of 0, so it does not linger in the scene.
  DestroyLater(copy, emitter ? emitter->duration : 0);
}

}  // namespace

void ProjectileMover::Describe(engine::Fields<ProjectileMover>& fields) {
  fields.Add("speed", &ProjectileMover::speed)
      .Add("hitOffset", &ProjectileMover::hitOffset)
      .Add("UseFirePointRotation", &ProjectileMover::UseFirePointRotation)
      .Add("rotationOffset", &ProjectileMover::rotationOffset)
      .Add("hit", &ProjectileMover::hit)
      .Add("flash", &ProjectileMover::flash)
      .Add("Detached", &ProjectileMover::Detached);
}

void ProjectileMover::OnFirstFrame() {
  if (flash) PlayOnce(*flash, GetNode().Position(), engine::LookRotation(GetNode().Forward()));
  DestroyLater(GetNode(), kLongestFlight);
  StartTask(LeaveMuzzle());
}

engine::Task ProjectileMover::LeaveMuzzle() {
  // Until the frame ends the projectile still follows the muzzle; after that, turning the weapon
  // no longer moves it.
  co_await engine::EndOfFrame();
  GetNode().SetParent(nullptr);
}

void ProjectileMover::OnPhysicsStep() {
  if (speed == 0) return;
  // Set again at each step, so nothing that slows or deflects the body between steps lasts.
  GetNode().Require<engine::RigidBody>().SetVelocity(GetNode().Forward() * speed);
  if (!IsBeyondRocketRange(GetNode())) return;
  speed = 0;
  GetNode().Destroy();
}

void ProjectileMover::OnCollisionEnter(const engine::Collision& collision) {
  if (speed == 0) return;
  // Further contacts then return at the top, so one projectile makes one impact effect.
  speed = 0;
  GetNode().Require<engine::RigidBody>().SetFrozen(true);
  if (hit) PlayOnce(*hit, collision.point + collision.normal * hitOffset, ImpactRotation(collision.normal));
  // The listed parts are released before the node is destroyed, or they would vanish with it. An
  // entry may be null.
  for (engine::Node* part : Detached) {
    if (part) part->SetParent(nullptr);
  }
  GetNode().Destroy();
}

engine::Quat ProjectileMover::ImpactRotation(engine::Vec3 normal) const {
  if (UseFirePointRotation) return GetNode().Rotation() * engine::AngleAxis(180, engine::kUp);
  // A zero offset means that none was set, and the effect then faces along the surface's normal.
  return rotationOffset != engine::kZero ? engine::FromEuler(rotationOffset) : engine::LookRotation(normal);
}

}  // namespace game
