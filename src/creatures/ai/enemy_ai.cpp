// A wild creature's set-up, and the start of each of its lives.
#include "creatures/ai/enemy_ai.h"

#include "creatures/ai/dissolve.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_data.h"
#include "world/display/head_hp_panel.h"
#include "world/scene/game_scene.h"

namespace game {

namespace {

// `AttackTime` waits twice this long, so a wild creature's cooldown is 3 seconds.
constexpr float kHalfCooldownSeconds = 1.5F;

}  // namespace

void EnemyAI::Describe(engine::Fields<EnemyAI>& fields) {
  fields.Extends<BaseAI>();
  fields.Add("AICollider", &EnemyAI::AICollider).Add("AITrigger", &EnemyAI::AITrigger);
  fields.Add("hpPanel", &EnemyAI::hpPanel).Add("flyAinmal", &EnemyAI::flyAinmal);
  fields.Add("shotPoint", &EnemyAI::shotPoint).Add("bulletString", &EnemyAI::bulletString);
  fields.Method("AttackEvent", &EnemyAI::AttackEvent).Method("AttackOverEvent", &EnemyAI::AttackOverEvent);
  fields.Method("HurtAnimEvent", &EnemyAI::HurtAnimEvent).Method("HurtAnimOverEvent", &EnemyAI::HurtAnimOverEvent);
  fields.Method("Shot", &EnemyAI::Shot).Method("PlayRunSound", &EnemyAI::PlayRunSound);
}

void EnemyAI::OnCreate() {
  // Must come before `InitData`, which already uses the agent, the animator and the `Dissolve`
  // found here.
  FindCreatureParts();
  InitData(GetNode().Position());
}

void EnemyAI::OnPhysicsStep() { UpdateStateInfo(); }

void EnemyAI::FindCreatureParts() {
  FindParts();
  engine::Node& body = GetNode();
  dissolve = &body.Add<Dissolve>();
  dissolve->GetMeterials();
  dieEnemys = GameScene::instance->dieList;
  headEffectPoint = body.Find("headEffectPoint");
  // Taken now, since effects join the children later.
  woundPoint = &body.Child(body.ChildCount() - 2);
  if (AICollider) colliderPos = AICollider->Center();
  standsFirm = navMeshAgent->holdsGround;
}

void EnemyAI::CopyCreatureStats(const MapAssetsZooData& row) {
  CopyStats(row);
  maxHp = row.hp;
  atkType = row.atkType;
  tamePoint = row.tamePoint;
  resetTime = row.resetTime;
  propArr = row.propArr;
  countArr = row.countArr;
  territorialLimits = row.territorialLimits;
  safeDistance = row.safeDistance;
  likeFoods = row.liveFoods;
  message = row.message;
}

// Starts a life, the first as well as later ones. Old state is cleared before the row is copied,
// because ending a freeze does not give the speeds back and the copy does.
void EnemyAI::InitData(engine::Vec3 pos) {
  ForgetLastLife();
  if (const MapAssetsZooData* row = PropData::GetZooData(prop)) {
    CopyCreatureStats(*row);
    atkTime = kHalfCooldownSeconds;
    // A row's 200 becomes 220 at scale 1 and 320 at scale 1.5. The factor applies to the value
    // just copied, so it does not build up from life to life.
    atkDis *= scale + kReachBonus;
  }
  GetNode().SetLocalScale(engine::kOne);
  boundSizeY = BodySize(GetNode()).y * scale;

  // A zero position means "stay where you are": no warp and no fade-in. `OnCreate` passes the
  // body's own position, so a creature placed anywhere but the origin fades in.
  if (pos == engine::kZero) {
    startPoint = GetNode().Position();
  } else {
    navMeshAgent->Warp(pos);
    startPoint = pos;
    dissolve->FadeIn();
  }
  navMeshAgent->SetEnabled(true);
  // Set last, so that the first state begins with the new stats and `startPoint` in place.
  SetEnemyState(AIState::Idle);
}

void EnemyAI::ForgetLastLife() {
  // Waits are ended before the flags are reset, or a cooldown from the last life could clear
  // `isAttack` in the middle of a new attack.
  StopTasks();
  CancelAllCalls();
  isDying = isAttack = isBorn = isHurtting = false;
  canShowHurt = true;
  tamePercent = 0;
  ClearLoot();
  RemoveDizzyStars();
  RestoreColliders();
  hpPanel->ResetPanel();
  // Keeps `Thaw` from running in the new life, where it would double a fresh `runSpeed` of 6 to
  // 12. The animator's slowed speed is not restored by this, hence the next line.
  dissolve->CancelFreeze();
  anim->speed = 1;
  anim->SetFlag("isDying", false);
  anim->SetFlag("isDizzy", false);
  ResumeNavigation();
}

// A new container replaces the old one and is not shared with it, so whoever still holds the old
// loot keeps its contents.
void EnemyAI::ClearLoot() { assetsKnapsackData = std::make_shared<KnapsackData>(); }

}  // namespace game
