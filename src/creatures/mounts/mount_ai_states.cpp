// The state machine of a mount that nobody rides.
#include <algorithm>

#include "creatures/bosses/boss_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;

namespace {

constexpr float kFollowSpeed = 4;
constexpr float kSideMetres = 2;
/// A flying follower sets off again only once the player, or the view turning round him, has left it so far from its
/// resting place, and stops within the second distance of it: from wherever it had stopped it would otherwise be left
/// at the side of the view he walks away from, or flit between hovering and flying.
constexpr float kOffPlaceMetres = 1.5F;
/// So near the place it heads for, a flyer is there.
constexpr float kInPlaceMetres = 0.5F;
/// A flying follower hovers a little above the player's hat, beside him, where the camera behind him shows it: any
/// higher it would fly over the top of the view.
constexpr float kFollowHover = 1.7F;
// Beyond its keeping distance: how far the player gets before an idle mount follows, and where it stops again. A
// flyer stops where a walker does: stopped any further out, it would set off again at once, and flit between
// hovering and flying at every step until it had crept in this near.
constexpr float kStartSlackCm = 100;
constexpr float kStopSlackCm = 75;

/// A mount joins a fight only this near the player, and leaves it when it has strayed further than the leash.
constexpr float kJoinMetres = 10;
constexpr float kLeashMetres = 15;

}  // namespace

void MountAI::SetMountOrder(Order order) {
  currentOrder = order;
  if (order == Order::Follow) isFollow = true;
  SetMountState(order == Order::Follow ? MountAIState::Follow : MountAIState::Idle);
}

void MountAI::SetMountState(game::MountAIState state) {
  lastState = std::exchange(MountAIState, state);
  // Every state but these two replaces the attack clip, whose end would have allowed the hurt reaction again.
  if (state != MountAIState::Hurt && state != MountAIState::Attack) canShowHurt = true;
  switch (state) {
    case MountAIState::Idle:
      PlayIdleClip();
      navMeshAgent->speed = 0;
      return navMeshAgent->SetVelocity(engine::kZero);
    case MountAIState::Follow:
      return EnterFollow();
    case MountAIState::Chase:
      return EnterChase();
    case MountAIState::Attack:
      return;
    case MountAIState::Hurt:
      Assets().GetEffect(PathData::Blood, woundPoint, engine::kZero);
      return PlayHurtAnim();
    case MountAIState::Die:
      return EnterDie();
    case MountAIState::Home:
      return BackHome();
  }
}

void MountAI::EnterFollow() {
  JoinFollowers();
  navMeshAgent->SetEnabled(true);
  navMeshAgent->speed = kFollowSpeed;
  navMeshAgent->stoppingDistance = 0;
  ResumeNavigation();
  PlayRunClip();
}

void MountAI::EnterChase() {
  navMeshAgent->speed = static_cast<float>(runSpeed);
  navMeshAgent->stoppingDistance = atkDis / kCentimetresPerMetre;
  const auto& fightList = playerCtrl->optionalEnemys;
  if (fightList.empty() || !fightList.front()) return;
  enemyAI = fightList.front();
  target = &enemyAI->GetNode();
}

void MountAI::PlayHurtAnim() {
  if (!canShowHurt) {
    if (!isRide) SetMountState(lastState);
    return;
  }
  if (lastState != MountAIState::Hurt || (isRide && !Riding().isHurt)) anim->Restart("Hurt");
  // At once, or the rider's next step would replace the clip before its first event.
  if (isRide) HurtAnimEvent();
}

void MountAI::EnterDie() {
  if (isRide) Riding().ExitRideState(true);
  anim->Play("Die");
  LieLevel();
  StopNavigation();
  if (!canFly) navMeshAgent->SetEnabled(false);
  LeaveFollowers();
  PlaySound(sound_die);
}

void MountAI::BackHome() {
  isFollow = false;
  LeaveFollowers();
  ClearTarget();
  navMeshAgent->speed = static_cast<float>(runSpeed);
  navMeshAgent->stoppingDistance = 0;
  ResumeNavigation();
  PlayRunClip();
  const engine::Vec3 slot = GetNode().Parent()->Position();
  if (GameScene::instance->IsInOpenWorld()) {
    navMeshAgent->SetDestination(slot);
  } else {
    navMeshAgent->Warp(slot);
  }
}

void MountAI::OnPhysicsStep() {
  UpdateStateInfo();
  MatchStride(glm::length(engine::Flat(navMeshAgent->Velocity())));
  KeepOutOfSight();
}

void MountAI::UpdateStateInfo() {
  engine::NavAgent& agent = *navMeshAgent;
  switch (MountAIState) {
    case MountAIState::Idle:
      return StepIdle();
    case MountAIState::Follow:
      return StepFollow();
    case MountAIState::Chase:
      return StepChase();
    case MountAIState::Attack:
      return Attack();
    case MountAIState::Hurt:
      return;
    case MountAIState::Die:
      // The agent stays on for the step that puts the body on the ground.
      if (agent.baseOffset == 0) agent.SetEnabled(false);
      agent.baseOffset = std::max(0.0F, agent.baseOffset - kHoverStep);
      return;
    case MountAIState::Home:
      if (!agent.HasPath() && !agent.IsPathPending()) SetMountOrder(Order::Stay);
      return;
  }
}

void MountAI::StepIdle() {
  if (currentOrder == Order::Stay) return;
  PlayIdleClip();
  const bool isAway =
      canFly ? MetresFromRest() > kOffPlaceMetres
             : GetDistanceWithTarget(DisUnit::CM, FollowTarget(), true) > KeepingDistance() + kStartSlackCm;
  if (isAway) SetMountState(MountAIState::Follow);
  if (PlayersFoe(kJoinMetres)) SetMountState(MountAIState::Chase);
}

void MountAI::StepFollow() {
  const Node& leader = FollowTarget();
  navMeshAgent->SetDestination(canFly ? RestingPlace() : leader.Position() + leader.Right() * kSideMetres);
  if (canFly && navMeshAgent->baseOffset < kFollowHover) navMeshAgent->baseOffset += kHoverStep;
  const bool isThere = canFly ? MetresFromRest() <= kInPlaceMetres
                              : GetDistanceWithTarget(DisUnit::CM, leader, true) <= KeepingDistance() + kStopSlackCm;
  if (!target && isThere) SetMountState(MountAIState::Idle);
  if (PlayersFoe(kLeashMetres)) SetMountState(MountAIState::Chase);
}

void MountAI::StepChase() {
  if (!target || enemyAI->IsFallen()) return GiveUpChase();
  engine::NavAgent& agent = *navMeshAgent;
  if (canFly && agent.baseOffset > BodySize(*target).z) agent.baseOffset -= kHoverStep;

  // A boss is too big to measure from its middle: the mount walks up until it touches the body.
  const bool isBoss = target->Get<BossAI>() != nullptr;
  // A flyer hovers at the height of the player's face: it strikes from beside him, and not from before him, where the
  // camera would see it over his head, nor from between him and the camera.
  const bool isBeside = canFly && !isBoss;
  const engine::Vec3 aim = isBeside ? StrikingPlaceBeside(*target) : target->Position();
  agent.stoppingDistance = isBoss || isBeside ? 0 : StrikingDistance(*target);
  agent.SetDestination(aim);
  const bool isInPlace = !isBeside || glm::length(engine::Flat(aim - GetNode().Position())) <= kInPlaceMetres;
  if (isBoss) {
    if (GetAtkArea(kBlowRadius)) return SetMountState(MountAIState::Attack);
    CheckTargetIsForword(target->Position(), true);
  } else if (GetDistanceWithTarget(DisUnit::CM, *target, true) <= atkDis && isInPlace &&
             CheckTargetIsForword(target->Position(), true)) {
    return SetMountState(MountAIState::Attack);
  }
  PlayRunClip();
  if (GetDistanceWithTarget(DisUnit::M, *player, false) >= kLeashMetres) GiveUpChase();
}

void MountAI::Attack() {
  if (!enemyAI || enemyAI->IsFallen()) return GiveUpChase();
  if (isAttack) {
    const bool isBetweenAttacks = canShowHurt;
    if (isBetweenAttacks) PlayIdleClip();
    return;
  }
  StartAttack();
  canShowHurt = false;
  PlaySound(sound_atk);
  if (CheckClipName("Shot")) return anim->Restart("Shot");
  PlayAtkClip();
}

void MountAI::GiveUpChase() {
  ClearTarget();
  SetMountState(MountAIState::Follow);
}

void MountAI::ClearTarget() {
  target = nullptr;
  enemyAI = nullptr;
}

Node& MountAI::FollowTarget() const { return playerCtrl->MovingBody(); }

engine::Vec3 MountAI::AheadInTheView() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec3 ahead = engine::Flat(camera ? camera->GetNode().Forward() : FollowTarget().Forward());
  return glm::length(ahead) > 0 ? glm::normalize(ahead) : engine::kForward;
}

engine::Vec3 MountAI::RestingPlace() const {
  // Half way between ahead and his right, where it is seen beside him at the height of his head: level with him it
  // would hover by the edge of the view, over the HUD's buttons, and a step nearer the camera it would fill a third of
  // the view or fade before him. As far out as a walker rests: just beyond its reach, so that a flyer of long reach
  // still rests well off.
  const float metres = (KeepingDistance() + kStopSlackCm) / kCentimetresPerMetre;
  return FollowTarget().Position() + glm::normalize(AcrossTheView() + AheadInTheView()) * metres;
}

float MountAI::MetresFromRest() const { return glm::length(engine::Flat(RestingPlace() - GetNode().Position())); }

engine::Vec3 MountAI::AcrossTheView() const {
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Vec3 across = engine::Flat(camera ? camera->GetNode().Right() : FollowTarget().Right());
  return glm::length(across) > 0 ? glm::normalize(across) : engine::kRight;
}

engine::Vec3 MountAI::StrikingPlaceBeside(const Node& foe) const {
  // Beside the player as the camera sees him, on the side where the foe is, so that the flyer is never between the
  // camera and him.
  const Node& leader = FollowTarget();
  engine::Vec3 across = AcrossTheView();
  if (glm::dot(foe.Position() - leader.Position(), across) < 0) across = -across;
  const engine::Vec3 beside = engine::Flat(leader.Position() + across * kSideMetres - foe.Position());
  const engine::Vec3 way = glm::length(beside) > kInPlaceMetres ? glm::normalize(beside) : across;
  return foe.Position() + way * StrikingDistance(foe);
}

float MountAI::KeepingDistance() const { return atkDis + BodySize(GetNode()).y * scale / 4 * kCentimetresPerMetre; }

EnemyAI* MountAI::PlayersFoe(float range) const {
  const auto& fightList = playerCtrl->optionalEnemys;
  EnemyAI* foe = fightList.empty() ? nullptr : fightList.front().Get();
  if (!foe || foe->IsFallen() || !IsByThePlayer()) return nullptr;
  return foe->GetDistanceWithTarget(DisUnit::M, *player, false) < range ? foe : nullptr;
}

// A follower of long reach rests more than 10 m off, and still stands by the player there.
bool MountAI::IsByThePlayer() const {
  return GetDistanceWithTarget(DisUnit::M, *player, false) < kJoinMetres ||
         GetDistanceWithTarget(DisUnit::CM, FollowTarget(), true) <= KeepingDistance() + kStartSlackCm;
}

bool MountAI::IsFollower() const {
  return std::ranges::count(playerCtrl->followList, this, &engine::Handle<MountAI>::Get) > 0;
}

void MountAI::JoinFollowers() {
  if (!IsFollower()) playerCtrl->followList.emplace_back(this);
}

void MountAI::LeaveFollowers() { std::erase(playerCtrl->followList, this); }

}  // namespace game
