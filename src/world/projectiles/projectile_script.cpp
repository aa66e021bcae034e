/*
 * Carries a pooled bullet from its firing to the first thing it meets. Switching the node on opens
 * the flight and starts a time limit, and each physics step keeps the nose along the velocity. The
 * first collision places the impact effect, frees the trails, ends the flight and deals the
 * damage. Time limit and collision both finish in EndFlight, which hands the node back to the
 * pool.
 */
#include "world/projectiles/projectile_script.h"

#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "world/effects/effect_helpers.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kTrailSeconds = 2;
/// A bullet that misses everything would otherwise never come back to the pool.
constexpr double kLongestFlight = 10;
constexpr char kEndFlight[] = "EndFlight";

}  // namespace

void ProjectileScript::Describe(engine::Fields<ProjectileScript>& fields) {
  fields.Add("impactString", &ProjectileScript::impactString)
      .Add("projectileString", &ProjectileScript::projectileString)
      .Add("muzzleString", &ProjectileScript::muzzleString);
}

void ProjectileScript::OnCreate() { body = &GetNode().Require<engine::RigidBody>(); }

void ProjectileScript::OnEnable() {
  isFlying = true;
  CallLater(kEndFlight, kLongestFlight, [this] { EndFlight(); });
}

void ProjectileScript::OnFirstFrame() {
  Assets().GetEffect(projectileString, &GetNode(), engine::kZero);
  if (!muzzleString.empty()) Assets().GetEffect(muzzleString, nullptr, GetNode().Position());
}

void ProjectileScript::OnPhysicsStep() {
  const engine::Vec3 velocity = body->Velocity();
  // Turning the node puts its body in place anew, so it is done only when there is something to turn.
  if (engine::AngleBetween(velocity, GetNode().Forward()) > 1) GetNode().SetForward(velocity);
}

void ProjectileScript::OnCollisionEnter(const engine::Collision& collision) {
  // Several contacts can arrive for one bullet. After the first has ended the flight, the others
  // must neither hurt again nor return the node twice.
  if (!isFlying) return;
  GetNode().SetPosition(collision.point);
  engine::Node& impact = Assets().GetEffect(impactString, nullptr, collision.point);
  impact.SetRotation(engine::FromToRotation(engine::kUp, collision.normal));
  LeaveTrailsBehind();
  EndFlight();
  Hurt(collision.other->GetNode());
}

void ProjectileScript::LeaveTrailsBehind() {
  for (auto* emitter : GetNode().GetAllInChildren<engine::ParticleEmitter>()) {
    engine::Node& trail = emitter->GetNode();
    // The bullet's own node goes back to the pool, so it must not be destroyed here. The name test
    // minds case: "SmokeTrail" matches, "smoketrail" does not.
    if (&trail == &GetNode() || trail.Name().find("Trail") == std::string::npos) continue;
    // As a child, the trail would disappear with the bullet at once.
    trail.SetParent(nullptr);
    emitter->Stop();
    DestroyLater(trail, kTrailSeconds);
  }
}

void ProjectileScript::Hurt(engine::Node& victim) const {
  const std::string_view layer = victim.GetLayer().Name();
  if (victim.Tag() == "Player") {
    ThePlayer().SetHp(-damageValue, true);
  } else if (MountAI* mount = layer == "Mount" ? AssetsManager::GetMountRootNode(victim) : nullptr) {
    mount->SetHp(-damageValue);
  } else if (EnemyAI* creature = layer == "Enemy" ? CreatureOf(victim) : nullptr; creature && creature->CanBeHit()) {
    creature->SetHp(-damageValue);
  }
}

void ProjectileScript::EndFlight() {
  isFlying = false;
  // A call left pending could cut short the node's next flight: after a hit at 1 second and a new
  // shot at 4, it would come 6 seconds into that flight.
  CancelCalls(kEndFlight);
  body->SetVelocity(engine::kZero);
  ReturnToPool(GetNode());
}

}  // namespace game
