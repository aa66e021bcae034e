// A wild creature's state machine: patrolling, chasing, attacking and fleeing.
#include <algorithm>
#include <cmath>

#include "creatures/ai/dissolve.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;
using engine::Seconds;
using engine::Task;
using engine::Vec3;

namespace {

// Shares of the territory: where a patrol turns home, and where a chase or a flight ends.
constexpr double kLeashShare = 0.8;
// With a territory of 50, a patrol turns back 40 m from home and a chase is broken off once its
// target is 60 m from home. StepPatrol applies the same share before it starts a chase.
constexpr double kBorderShare = 1.2;
/// A fleeing creature calms down at this multiple of its sight.
constexpr double kCalmShare = 1.2;
constexpr float kNearHomeMetres = 10;
constexpr float kShortestFlight = 10;
constexpr float kLongestFlight = 20;
/// The ground speed that a walk clip is made for.
constexpr float kWalkClipSpeed = 1.5F;

constexpr float kPatrolHover = 10;
constexpr float kLevelWithTarget = 0.5F;
constexpr float kFallStep = 0.5F;
constexpr float kTurnToPlayerStep = 0.05F;
constexpr float kGroundSearchMetres = 50;
/// A patrol's destination is drawn at most this often.
constexpr int kPatrolDraws = 8;
/// How far a destination off the walkable mesh is moved onto it.
constexpr float kDestinationSnapMetres = 2;

constexpr double kStartleSeconds = 0.5;
constexpr double kCalmSeconds = 1;

}  // namespace

// Without hit points, late waits and clip events change nothing here. The new state is stored
// before the switch because some cases call this method again, as Idle does to pass straight on to
// Patrol. Attack has no case: UpdateStateInfo starts the blow on its next step.
void EnemyAI::SetEnemyState(game::AIState state) {
  if (hp <= 0 && state != AIState::Die) return;
  const game::AIState previous = std::exchange(AIState, state);
  switch (state) {
    case AIState::Idle:
      PlayIdleClip();
      if (navMeshAgent->IsOnMesh()) SetEnemyState(AIState::Patrol);
      break;
    case AIState::Patrol:
      EnterPatrol();
      break;
    case AIState::ReadyToChase:
      if (!canFly) anim->Play("Idle_1");
      StartStateWait(ReadyToChase());
      break;
    case AIState::Chase:
      isCanTrun = false;
      // ReadyToChase left the speed at 0, so it has to be set again before the agent can move.
      navMeshAgent->speed = static_cast<float>(runSpeed);
      navMeshAgent->stoppingDistance = atkDis / kCentimetresPerMetre;
      ResumeNavigation();
      break;
    case AIState::ChaseOver:
      StartStateWait(ChaseOver());
      break;
    case AIState::Escape:
      EnterEscape();
      break;
    case AIState::ReadyToEscape:
      anim->Play("Idle_1");
      StartStateWait(ReadyToEscape());
      break;
    case AIState::EscapeOver:
      StartStateWait(EscapeOver());
      break;
    case AIState::Hurt:
      // A wait that ran out now would cut the clip short, and only the clip's end lets the creature move again.
      CancelStateWaits();
      // Further hits during the clip do not start it over. Otherwise rapid fire would hold the
      // creature at its beginning and put off the end event that frees it.
      if (previous != AIState::Hurt) anim->Restart("Hurt");
      break;
    case AIState::Die:
      Die();
      break;
    default:
      break;
  }
}

void EnemyAI::EnterPatrol() {
  // Reading the flag also clears it: the first patrol after a chase leads home, the next one to a
  // random place.
  point = std::exchange(isChaseOver, false) ? startPoint : GetRandomPos();
  // Idle goes on to Patrol only when the agent is on the mesh, so these two states cannot call
  // each other without end.
  if (!navMeshAgent->IsOnMesh()) {
    engine::Log("====网格外=====");
    SetEnemyState(AIState::Idle);
    return;
  }
  navMeshAgent->SetDestination(point);
  navMeshAgent->speed = walkSpeed;
  navMeshAgent->stoppingDistance = 0;
}

void EnemyAI::EnterEscape() {
  // The distance goes onto both x and z, so a draw of 10 puts the destination about 14 m away and
  // a draw of 20 about 28 m.
  const float distance = engine::Rng().Float(kShortestFlight, kLongestFlight);
  point = GetNode().Position() + Vec3(distance, 0, distance);
  navMeshAgent->speed = static_cast<float>(runSpeed);
  navMeshAgent->SetDestination(point);
  PlayRunClip();
  // Without that clip the animator runs faster instead: a runSpeed of 6 gives 6 / 1.5 = 4.
  // StepEscape puts the speed back to 1 when the creature calms down.
  if (!CheckClipName("Run_1")) anim->speed = static_cast<float>(runSpeed) / kWalkClipSpeed;
}

// Only one wait is pending at a time. A second one left running would later force its own state on
// a creature that has moved on.
void EnemyAI::StartStateWait(Task wait) {
  CancelStateWaits();
  stateWait = StartPausingTask(std::move(wait));
}

Task EnemyAI::ReadyToChase() {
  navMeshAgent->speed = 0;
  co_await Seconds(kStartleSeconds);
  // This stops the wait that is executing this very line, so it must remain the last statement.
  // AIState stays ReadyToChase through both waits, half a second standing and half a second
  // turning.
  StartStateWait(TurnToPlayer());
}

Task EnemyAI::TurnToPlayer() {
  if (!canFly) anim->Play("Walk_1");
  isCanTrun = true;
  co_await Seconds(kStartleSeconds);
  SetEnemyState(AIState::Chase);
}

Task EnemyAI::ChaseOver() {
  EventListener::Dispatch(PathData::Event_HideZooHpProgress);
  co_await Seconds(kCalmSeconds);
  // Must be set before the state changes, because EnterPatrol reads it within that call.
  isChaseOver = true;
  SetEnemyState(AIState::Patrol);
}

Task EnemyAI::ReadyToEscape() {
  navMeshAgent->speed = 0;
  co_await Seconds(kStartleSeconds);
  SetEnemyState(AIState::Escape);
}

Task EnemyAI::EscapeOver() {
  co_await Seconds(kCalmSeconds);
  SetEnemyState(AIState::Patrol);
}

void EnemyAI::StartPatrol() { StartStateWait(PatrolAfterPause()); }

Task EnemyAI::PatrolAfterPause() {
  co_await Seconds(kStartleSeconds);
  SetEnemyState(AIState::Patrol);
}

void EnemyAI::UpdateStateInfo() {
  switch (AIState) {
    case AIState::Patrol:
      return StepPatrol();
    case AIState::ReadyToChase:
      return StepTurn();
    case AIState::Chase:
      return StepChase();
    case AIState::Attack:
      return Attack();
    case AIState::Escape:
      return StepEscape();
    case AIState::Die:
      // A flyer sinks to the ground step by step: from a hover of 10, it takes 20 calls at 0.5
      // each. The lower bound keeps the body from sinking below it.
      navMeshAgent->baseOffset = std::max(0.0F, navMeshAgent->baseOffset - kFallStep);
      return;
    default:
      return;
  }
}

void EnemyAI::StepPatrol() {
  engine::NavAgent& agent = *navMeshAgent;
  // A path still being computed must not pass for a finished one. Only after the request has
  // settled does isWalking allow the missing path below to count as an arrival, which leads
  // through Idle to a new destination.
  if (!agent.IsPathPending()) {
    isWalking = true;
    if (agent.HasPath()) anim->Play(canFly ? "Fly_01" : "Walk_1");
  }
  if (glm::length(engine::Flat(GetNode().Position() - startPoint)) >= kLeashShare * territorialLimits) {
    agent.SetDestination(startPoint);
  }
  if (isWalking && !agent.HasPath()) {
    isWalking = false;
    SetEnemyState(AIState::Idle);
  }
  if (canFly && agent.baseOffset < kPatrolHover) agent.baseOffset += kHoverStep;

  ChooseTarget();
  if (GetDistanceWithTarget(DisUnit::M, Target(), true) > static_cast<float>(safeDistance)) return;
  // A creature that only fights back takes neither branch. It joins a fight through
  // HurtAnimOverEvent, after it has been hit.
  if (atkType == kFlees) {
    SetEnemyState(AIState::ReadyToEscape);
  } else if (atkType == kAttacksOnSight &&
             glm::distance(Target().Position(), startPoint) <= kBorderShare * territorialLimits) {
    SetEnemyState(AIState::ReadyToChase);
  }
}

void EnemyAI::StepTurn() {
  if (!isCanTrun) return;
  Node& body = GetNode();
  const engine::Quat facing = engine::LookRotation(player->Position() - body.Position());
  // Each call covers 5% of the angle that is left: from 90 degrees it turns 4.5, then about 4.3,
  // so the turn slows towards its end.
  body.SetRotation(engine::Slerp(body.Rotation(), facing, kTurnToPlayerStep));
}

void EnemyAI::StepChase() {
  ChooseTarget();
  const Node& target = Target();
  engine::NavAgent& agent = *navMeshAgent;
  const bool isInReach = GetDistanceWithTarget(DisUnit::CM, target, false) <= atkDis;

  // Reach is tested before the border, so a target within reach is still struck outside the
  // territory. One in reach but not in front falls through to the pursuit below, whose movement
  // brings the creature round.
  if (isInReach && CheckTargetIsForword(target.Position(), true) && !isAttack) {
    SetEnemyState(AIState::Attack);
  } else if (isInReach && isAttack) {
    agent.SetVelocity(engine::kZero);
    anim->Play("Idle_1");
  } else if (IsBeyondTerritory(target)) {
    SetEnemyState(AIState::ChaseOver);
    if (!canFly) anim->Play("Idle_1");
    StandStill();
  } else {
    agent.stoppingDistance = StrikingDistance(target);
    agent.SetDestination(target.Position());
    if (!canFly) return PlayRunClip();
    const float height = std::abs(GetNode().Position().y - target.Position().y);
    // The flyer comes down only while it is more than half a metre off the target's height, and
    // not once it is down to its striking hover.
    if (agent.baseOffset > kStrikingHover && height > kLevelWithTarget) agent.baseOffset -= kHoverStep;
    anim->Play("Fly_01");
  }
}

void EnemyAI::StepEscape() {
  // With a safeDistance of 10, flight starts within 10 m and ends at 12 m. The gap keeps a
  // creature at the edge from switching back and forth.
  if (!isHurtting && GetDistanceWithTarget(DisUnit::M, Target(), false) >= kCalmShare * safeDistance) {
    if (!dissolve->IsFrozen()) anim->speed = 1;
    EventListener::Dispatch(PathData::Event_HideZooHpProgress);
    SetEnemyState(AIState::EscapeOver);
    anim->Play("Idle_1");
    StandStill();
  }
  if (IsBeyondTerritory(GetNode())) {
    // Remembers that the creature was sent home, so a new destination is drawn once on its return,
    // not on each step of a flight that happens to pass near home.
    isEscapeBack = true;
    navMeshAgent->SetDestination(startPoint);
  }
  if (isEscapeBack && glm::distance(GetNode().Position(), startPoint) <= kNearHomeMetres) {
    isEscapeBack = false;
    navMeshAgent->SetDestination(GetRandomPos());
  }
}

void EnemyAI::Attack() {
  // UpdateStateInfo calls this on each step of the Attack state; the flag keeps a blow from being
  // started again.
  if (isAttack) return;
  if (ThePlayer().IsDead()) return PlayIdleClip();
  if (const auto* mount = Target().Get<MountAI>(); mount && mount->IsDead()) return SetEnemyState(AIState::Patrol);

  StartAttack();
  canShowHurt = false;
  if (CheckClipName("Shot")) return anim->Restart("Shot");
  PlaySound(sound_atk);
  PlayAtkClip();
}

void EnemyAI::AttackOverEvent() {
  // The clip's event can still arrive after the fall. SetEnemyState would refuse the change, but
  // the idle clip would already have replaced the death pose.
  if (hp <= 0) return;
  canShowHurt = true;
  PlayIdleClip();
  SetEnemyState(AIState::Chase);
}

void EnemyAI::HurtAnimEvent() {
  if (canFly) return;
  isHurtting = true;
  StopNavigation();
}

void EnemyAI::HurtAnimOverEvent() {
  // The hurt clip may end during a stun. DizzyLifeTime clears the flag and then calls this method
  // itself, so the creature moves on only then.
  if (anim->GetFlag("isDizzy")) return;
  // DizzyLifeTime can also come due on a fainted creature, whose navigation must stay stopped.
  if (hp > 0) ResumeNavigation();
  SetEnemyState(atkType == kFlees ? AIState::Escape : AIState::Chase);
  isHurtting = false;
}

void EnemyAI::ChooseTarget() {
  const MountCtrl* mount = ThePlayer().currentMount;
  // A mount that the player has but does not ride is no substitute for him, hence the isRide test.
  attackTarget = mount && mount->mountAI->isRide ? &mount->GetNode() : &GetNearTarget();
}

// The player stands in for a target that was never chosen, and for a mount that has been released since.
Node& EnemyAI::Target() const { return attackTarget ? *attackTarget : *player; }

// Offsets count from where the creature stands, not from home: a territory of 50 gives up to 40 m
// either way on each axis. A point too far out is allowed, since StepPatrol turns the creature
// home at the leash.
Vec3 EnemyAI::GetRandomPos() const {
  const auto offset = [this] {
    return static_cast<float>(kLeashShare * engine::Rng().Int(-territorialLimits, territorialLimits));
  };
  // The walkable mesh keeps a slim body's middle clear of rocks, but a broad one that stops at its edge would stand
  // half in the rock: a destination without room for the whole body is drawn again.
  Vec3 destination;
  for (int draw = 0; draw < kPatrolDraws; ++draw) {
    Vec3 place = GetNode().Position();
    place.x += offset();
    place.z += offset();
    const auto ground =
        engine::Raycast({place, engine::kDown}, kGroundSearchMetres, engine::LayerMask::Of({"Terrain"}));
    destination = ground ? ground->point : place;
    const auto walkable = engine::NearestNavPoint(destination, kDestinationSnapMetres);
    if (!walkable || EnemyBorn::HasRoom(*walkable, navMeshAgent->radius)) return destination;
  }
  // After eight draws without room the last one is used, so the caller gets a destination even in
  // crowded terrain.
  return destination;
}

bool EnemyAI::IsBeyondTerritory(const Node& node) const {
  return glm::distance(node.Position(), startPoint) >= kBorderShare * territorialLimits;
}

void EnemyAI::StandStill() {
  // Zero speed alone would let the agent coast to a stop. The next patrol, chase or escape sets
  // its own speed.
  navMeshAgent->speed = 0;
  navMeshAgent->SetVelocity(engine::kZero);
}

}  // namespace game
