/*
 * Flies a launcher's rocket and deals the damage of its blast. Once enabled, the rocket lets go of
 * its parent at the end of the frame, is driven by each physics step, and ends through EndFlight
 * on a hit or out of range. The contact itself hurts nobody: it places the explosion, and
 * RpgBoomCheck does the harm as particles touch creatures.
 */
#include "world/projectiles/rocket.h"

#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "world/effects/effect_helpers.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/scene/game_scene.h"

namespace game {

bool IsBeyondRocketRange(const engine::Node& projectile) {
  const float range = ShotMetres(WeaponProp(PropID::W_Big_RPG));
  return glm::distance(projectile.Position(), ThePlayer().GetNode().Position()) > range;
}

void RpgMove::OnCreate() { body = &GetNode().Require<engine::RigidBody>(); }

void RpgMove::OnEnable() {
  body->SetFrozen(false);
  StartTask(LeaveLauncher());
}

engine::Task RpgMove::LeaveLauncher() {
  co_await engine::EndOfFrame();
  GetNode().SetParent(nullptr);
}

void RpgMove::OnPhysicsStep() {
  if (speed == 0) return;
  body->SetVelocity(-GetNode().Up() * speed);
  if (IsBeyondRocketRange(GetNode())) EndFlight();
}

void RpgMove::OnCollisionEnter(const engine::Collision& collision) {
  const std::string& tag = collision.other->GetNode().Tag();
  if (speed == 0 || tag == "Player") return;
  Assets().GetEffect("RpgBoom", nullptr, collision.point).SetForward(tag == "Enemy" ? engine::kUp : collision.normal);
  Sound().PlaySound("rpgBoom");
  EndFlight();
}

void RpgMove::EndFlight() {
  // Zero speed marks a finished flight. The physics step and the collision handler both return on
  // it, so a second contact sets off no second explosion.
  speed = 0;
  body->SetVelocity(engine::kZero);
  body->SetFrozen(true);
  ReturnToPool(GetNode());
}

void RpgBoomCheck::OnParticleCollision(engine::Node& other) {
  EnemyAI* creature = CreatureOf(other);
  // Many particles of one burst can touch the same creature; the list lets the first count and
  // ignores the others until OnDisable empties it.
  if (!creature || !creature->CanBeHit() ||
      std::ranges::count(enemyAIList, creature, &engine::Handle<EnemyAI>::Get) > 0) {
    return;
  }
  enemyAIList.emplace_back(creature);
  // Both launchers fire the same charge.
  creature->SetHp(-WeaponProp(PropID::W_Small_RPG).atkValue);
}

}  // namespace game
