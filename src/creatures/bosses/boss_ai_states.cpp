// A boss's state machine.
#include <algorithm>
#include <cmath>

#include "creatures/bosses/boss_ai.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/items/prop_id.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

// Metres, while kSprintRangeCm below is in centimetres: 650 there means 6.5 m.
constexpr float kFirstSightMetres = 20;
// In fight-clock seconds since the last attack began.
constexpr float kAttackCooldown = 2;
constexpr float kLongestIdle = 3;
constexpr float kSprintRangeCm = 650;
constexpr float kFocusTurnRate = 2;

constexpr float kCircleRadius = 15;
constexpr int kSkillsPerFlight = 3;
// Added to baseOffset at each step of a take-off. From the ground at 0 it takes about 90 steps to
// pass kFlightHeight.
constexpr float kClimbStep = 0.1F;
constexpr float kFlightHeight = 9;
constexpr float kTouchdownHeight = 3;
constexpr float kLandingReachShare = 1.5F;
constexpr float kRadiusStep = 0.1F;
constexpr float kRadiusInFlight = 0.5F;
constexpr float kRadiusLanded = 2;

}  // namespace

void BossAI::SetBossState(game::AIState state) {
  // Die is final: bossState already holds it when Die() runs from the switch, so a further call
  // stops here and Die() is not entered twice from this method.
  if (IsFallen()) return;
  // Both fields change before the switch because the entry methods read lastState to tell where
  // the boss came from. Some of them call SetBossState again, which shifts lastState once more.
  lastState = std::exchange(bossState, state);
  switch (state) {
    case AIState::Idle:
      return EnterIdle();
    case AIState::Chase:
      // Clearing the flag here ends a skill that gave way to a chase, as when Bellow() raises it
      // and then draws Chase. The walk clip is forced only in that case.
      if (std::exchange(isSkillTime, false)) anim->Play("Walk_1");
      navMeshAgent->speed = static_cast<float>(runSpeed);
      return ResumeNavigation();
    case AIState::Attack:
      return Attack();
    case AIState::Hurt:
      return anim->SetFlag("isHurt", true);
    case AIState::Die:
      return Die();
    case AIState::Dizzy:
      return EnterDizzy();
    case AIState::FlyIdle:
      // Only a way station: Skill is entered at once, with FlyIdle as its lastState.
      return SetBossState(AIState::Skill);
    case AIState::TakeOff:
      isSkillTime = true;
      StopNavigation();
      navMeshAgent->speed = static_cast<float>(runSpeed);
      return anim->SetFlag("takeOff", true);
    case AIState::Land:
      navMeshAgent->speed = walkSpeed;
      // The landing place is fixed on entry. StepLand() does not follow the player if he moves on.
      navMeshAgent->SetDestination(player->Position());
      return ResumeNavigation();
    case AIState::Skill:
      return EnterSkill();
    default:
      return;
  }
}

void BossAI::EnterIdle() {
  anim->SetFlag("isWalk", false);
  StopNavigation();
  // With a skill under way a flyer takes off and a walker waits. Otherwise a boss that has seen
  // the player goes straight back to the chase, except when it came from there: it is then waiting
  // out its cooldown, and StepIdle() decides when to leave.
  if (isSkillTime) {
    if (canFly) SetBossState(AIState::TakeOff);
  } else if (!isFirst && lastState != AIState::Chase) {
    SetBossState(AIState::Chase);
  }
}

void BossAI::EnterDizzy() {
  atkCount = 0;
  startDizzyTime = fightTime;
  // Neither clip reaches the event that would end it.
  isAttack = false;
  EndSprint();
  StopNavigation();
  anim->SetFlag("isDizzy", true);
  anim->SetFlag("isWalk", false);
  anim->Play("Dizzy");
  dizzyEffectObj = &Assets().GetEffect("Dizzy", headEffect, engine::kZero);
  dizzyEffectObj->SetLocalEuler({0, 0, -90});
}

void BossAI::EnterSkill() {
  ResumeNavigation();
  chaseTarget = player;
  if (skillCount == kSkillsPerFlight) {
    if (canFly) SetBossState(AIState::Land);
    skillCount = 0;
    return;
  }
  if (!canFly) {
    anim->SetFlag("isWalk", true);
    // GetRandomBossState() multiplies this count by a random share and needs more than 2, so from
    // 0 a bellow leads to a chase until enough attacks have been counted.
    normalAtkCount = 0;
  }
  // A flyer is sent 10 to 20 m before or behind the player by turns, a walker to the next point of
  // a 15 m circle round him.
  navMeshAgent->SetDestination(canFly ? GetFlyPoint() : GetRandomMovePoint(player->Position(), kCircleRadius));
  isFocusPlayer = false;
}

void BossAI::Attack() {
  StopNavigation();
  // Coming from Skill, the attack is the skill itself. It returns before atkTime is set, so the
  // cooldown counts from plain attacks alone, and isFocusPlayer stays as UpdateStateInfo() left
  // it.
  if (lastState == AIState::Skill) return StartSkillClip();
  isAttack = true;
  isFocusPlayer = false;
  atkTime = fightTime;
  if (isSkillTime) return;
  PlayAtkClip();
  PlaySound(sound_atk);
}

void BossAI::UpdateStateInfo() {
  switch (bossState) {
    case AIState::Idle:
      return StepIdle();
    case AIState::Chase:
      return StepChase();
    case AIState::Attack:
      // Run() raises the flag and this step takes it down, so the sprint's speed and goal are set
      // once per release.
      if (prop == PropID::Z_BlackKnight && std::exchange(isRun, false)) StartSprint();
      return;
    case AIState::Die:
      // One that falls in the air sinks step by step; the maximum keeps the last step from going
      // below the ground.
      navMeshAgent->baseOffset = std::max(0.0F, navMeshAgent->baseOffset - kClimbStep);
      return;
    case AIState::TakeOff:
      return StepTakeOff();
    case AIState::Land:
      return StepLand();
    case AIState::Skill:
      if (!HasOwnSkill()) {
        // A path still being worked out counts as under way. Without that test the boss could
        // attack before it had set off.
        if (navMeshAgent->HasPath() || navMeshAgent->IsPathPending()) return;
        isFocusPlayer = true;
      }
      return SetBossState(AIState::Attack);
    default:
      return;
  }
}

void BossAI::StepIdle() {
  const float metres = GetDistanceWithTarget(DisUnit::M, *player, true);
  if (isFirst && metres < kFirstSightMetres) {
    if (prop != PropID::Z_BlackKnight) PlaySound(sound_bellow);
    // The dragon's first sight lasts until its power balls have fallen.
    isFirst = prop == PropID::Z_FlameDragon;
    if (canFly) SetBossState(AIState::TakeOff);
    const bool opensWithSkill = !canFly && (prop == PropID::Z_FlameDragon || prop == PropID::Z_HellDog);
    return SetBossState(opensWithSkill ? AIState::Skill : AIState::Chase);
  }
  // Metres are converted because atkDis is in centimetres. The boss resumes the chase when its
  // target leaves that range or its last attack is more than 3 s old.
  if (lastState == AIState::Chase && (metres * kCentimetresPerMetre > atkDis || fightTime - atkTime > kLongestIdle)) {
    SetBossState(AIState::Chase);
  }
}

void BossAI::StepChase() {
  const Node& target = *(chaseTarget = &GetNearTarget());
  const Vec3 toBoss = engine::Normalized(engine::Flat(GetNode().Position() - target.Position()));
  const Vec3 size = BodySize(target);
  // Turned toward the boss or away from it, the target counts with size.y, otherwise with size.x.
  // Half of that extends the reach: atkDis 200 and a girth of 2 give 200 + 100 = 300 cm.
  const float girth = std::abs(glm::dot(target.Forward(), toBoss)) > kFacingDot ? size.y : size.x;
  const float reach = atkDis + girth / 2 * kCentimetresPerMetre;
  const float distance = GetDistanceWithTarget(DisUnit::CM, target, true);
  // An agent faces only the way it walks, so one that has arrived beside its target must turn by itself.
  const bool isFacing = CheckTargetIsForword(target.Position(), distance < reach);
  // lastSkillTime starts at 0, so the first sprint also has to wait until the fight clock reads
  // 10.
  const bool canSprint = prop == PropID::Z_BlackKnight && fightTime - lastSkillTime >= kSkillCD;

  if (isFacing && distance < reach) {
    SetBossState(fightTime - atkTime > kAttackCooldown ? AIState::Attack : AIState::Idle);
  } else if (isFacing && canSprint && distance > reach && distance < kSprintRangeCm) {
    SetBossState(AIState::Skill);
  } else {
    anim->SetFlag("isWalk", true);
  }
  navMeshAgent->SetDestination(target.Position());
}

void BossAI::StepTakeOff() {
  engine::NavAgent& agent = *navMeshAgent;
  // Dizziness or an unfinished attack holds the climb, and it goes on from the same height
  // afterwards.
  if (!anim->GetFlag("isDizzy") && !isAttack) {
    agent.baseOffset += kClimbStep;
    if (agent.radius > kRadiusInFlight) agent.radius -= kRadiusStep;
  }
  isFocusPlayer = true;
  if (agent.baseOffset > kFlightHeight) SetBossState(AIState::FlyIdle);
}

void BossAI::StepLand() {
  engine::NavAgent& agent = *navMeshAgent;
  if (agent.baseOffset <= kTouchdownHeight) {
    anim->SetFlag("land", true);
    // Must be cleared before LandOver() enters Idle, or EnterIdle() would send the flyer up again.
    isSkillTime = false;
  } else {
    agent.baseOffset -= kHoverStep;
  }
  if (agent.radius < kRadiusLanded) agent.radius += kRadiusStep;
  // With an atkDis of 300 it stops within 450 cm and only turns from there on.
  if (GetDistanceWithTarget(DisUnit::CM, *player, true) < atkDis * kLandingReachShare) {
    StopNavigation();
    isFocusPlayer = true;
  }
}

void BossAI::FocusPlayer() {
  if (!chaseTarget) chaseTarget = player;
  Node& body = GetNode();
  const engine::Quat facing = engine::LookRotation(chaseTarget->Position() - body.Position());
  // Each step covers a fixed share of the angle that is left, so the turn is quick at first and
  // eases out.
  body.SetRotation(engine::Slerp(body.Rotation(), facing, kFocusTurnRate * engine::Time::kPhysicsStep));
}

void BossAI::Rise() { anim->SetFlag("takeOff", false); }

// StepLand() stops lowering the body at kTouchdownHeight or just under; this takes away the rest
// at once.
void BossAI::Land() { navMeshAgent->baseOffset = 0; }

void BossAI::LandOver() {
  lastSkillTime = fightTime;
  SetBossState(AIState::Idle);
  anim->SetFlag("land", false);
  CheckDizzyState();
}

}  // namespace game
