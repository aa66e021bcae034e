// The bosses' skills: the knight's sprint, the dog's pack and the dragon's power balls.
#include <cmath>

#include "creatures/bosses/boss_ai.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/items/prop_id.h"
#include "world/camera/camera_controls.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Rng;
using engine::Vec3;

namespace {

/// After n attacks a bellow leads to a skill with the chance 1 - this / n.
constexpr float kAttacksBeforeSkill = 2;

constexpr float kSprintSpeed = 10;
constexpr float kSprintAcceleration = 1000;
constexpr float kSprintStopMetres = 2.8F;
constexpr float kWalkAcceleration = 8;

constexpr float kBallHeight = 2;
constexpr int kOpeningBallScatter = 10;
/// The territory and sight of a summoned creature, which cover the whole area.
constexpr int kSummonedRange = 100;

constexpr float kCircleStepDegrees = 15;
constexpr float kShortestFlight = 10;
constexpr float kLongestFlight = 20;

}  // namespace

bool BossAI::HasOwnSkill() const {
  return prop == PropID::Z_FlameDragon || prop == PropID::Z_HellDog || prop == PropID::Z_BlackKnight;
}

void BossAI::Bellow() {
  if (IsFallen()) return;
  StopNavigation();
  isSkillTime = true;
  SetBossState(GetRandomBossState());
}

AIState BossAI::GetRandomBossState() {
  ResumeNavigation();
  return Rng().Float() * static_cast<float>(normalAtkCount) > kAttacksBeforeSkill ? AIState::Skill : AIState::Chase;
}

void BossAI::StartSkillClip() {
  // A sprint aims at where the player will be in a second.
  const MoveJoystick& stick = *ThePlayer().joystick;
  skillTargetPos = player->Position() + (stick.dis != 0 ? stick.tmLastMove : engine::kZero);
  anim->Restart(prop == PropID::Z_BlackKnight ? "Sprint" : "Skill");
}

// A flyer's skill time lasts until it has landed.
void BossAI::EndGroundSkill() {
  if (!canFly) isSkillTime = false;
}

void BossAI::SkillOverEvent() {
  EndGroundSkill();
  EndSprint();
  lastSkillTime = fightTime;
  AttackOverEvent();
}

void BossAI::Run() {
  isRun = true;
  ResumeNavigation();
}

void BossAI::StartSprint() {
  navMeshAgent->stoppingDistance = kSprintStopMetres;
  navMeshAgent->acceleration = kSprintAcceleration;
  navMeshAgent->speed = kSprintSpeed;
  navMeshAgent->SetDestination(skillTargetPos);
}

void BossAI::EndSprint() {
  isRun = false;
  navMeshAgent->stoppingDistance = 0;
  navMeshAgent->acceleration = kWalkAcceleration;
  navMeshAgent->speed = static_cast<float>(runSpeed);
}

void BossAI::SummonPowerBall() {
  EndGroundSkill();
  if (std::exchange(isFirst, false)) {
    for (const int scatter : {0, kOpeningBallScatter, kOpeningBallScatter}) DropPowerBall(scatter);
  }
  SetBossState(AIState::Idle);
  lastSkillTime = fightTime;
}

void BossAI::DropPowerBall(int scatter) const {
  const int dx = Rng().Int(-scatter, scatter);
  const int dz = Rng().Int(-scatter, scatter);
  Assets().GetEffect("MagicSphereYellow", nullptr, player->Position() + Vec3(dx, kBallHeight, dz));
}

void BossAI::Summoned() {
  EndGroundSkill();
  for (const auto& creature : summoned) {
    creature->GetNode().SetActive(true);
    creature->InitData(engine::kZero);
    creature->territorialLimits = kSummonedRange;
    creature->safeDistance = kSummonedRange;
    creature->atkType = kAttacksOnSight;
    creature->GetNode().SetParent(GameScene::instance->enemyList);
  }
  SetBossState(AIState::Idle);
}

// Successive points go once round the circle, starting in the camera's view; the zero vector ends the round.
Vec3 BossAI::GetRandomMovePoint(Vec3 center, float radius) {
  if (ang == 0) {
    const float cameraYaw = ThePlayer().cameraContrlos->GetNode().Parent()->LocalEuler().y;
    ang = startAng = Rng().Float(90 - cameraYaw, 180 - cameraYaw);
  } else {
    ang += kCircleStepDegrees;
  }
  if (ang > startAng + 360) {
    ang = startAng = 0;
    return engine::kZero;
  }
  return center + Vec3(std::cos(ang * engine::kDegToRad), 0, std::sin(ang * engine::kDegToRad)) * radius;
}

Vec3 BossAI::GetFlyPoint() {
  theNum = -theNum;
  const float range = Rng().Float(kShortestFlight, kLongestFlight);
  return player->Position() + player->Forward() * range * static_cast<float>(theNum);
}

}  // namespace game
