// A boss's set-up and fight clock, and the blows that it deals and takes.
#include "creatures/bosses/boss_ai.h"

#include <algorithm>

#include "creatures/ai/dissolve.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "world/display/head_hp_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;

namespace {

constexpr float kBlowRadius = 2.5F;
constexpr engine::Vec3 kBloodOnPlayer{0, 0.9F, 0};
constexpr int kClockBallScatter = 5;

// Four hits within the window make the boss dizzy, but not again before the pause is over.
constexpr float kHitsToDizzy = 4;
constexpr float kHitWindowSeconds = 15;
constexpr float kDizzyPauseSeconds = 20;
constexpr float kDizzySeconds = 2;

}  // namespace

void BossAI::Describe(engine::Fields<BossAI>& fields) {
  fields.Extends<EnemyAI>();
  fields.Add("hurtPoint", &BossAI::hurtPoint).Add("headEffect", &BossAI::headEffect);
  fields.Add("summoned", &BossAI::summoned).Add("skillCount", &BossAI::skillCount);
  fields.Method("SkillOverEvent", &BossAI::SkillOverEvent).Method("Run", &BossAI::Run);
  fields.Method("Rise", &BossAI::Rise).Method("Land", &BossAI::Land).Method("LandOver", &BossAI::LandOver);
  fields.Method("Bellow", &BossAI::Bellow).Method("Summoned", &BossAI::Summoned);
  fields.Method("SummonPowerBall", &BossAI::SummonPowerBall);
  fields.Method("ShotBall", &BossAI::ShotBall).Method("ThrowProp", &BossAI::ThrowProp);
}

void BossAI::OnCreate() {
  FindCreatureParts();
  InitData();
}

void BossAI::InitData() {
  if (const MapAssetsZooData* row = PropData::GetZooData(prop)) CopyCreatureStats(*row);
  ClearLoot();
  atkTime = 0;
  chaseTarget = player;
  SetBossState(AIState::Idle);
  StartPausingTask(Timer());

  GameScene& scene = *GameScene::instance;
  // InitData may run again for the same boss; one that is already listed is not added twice.
  if (std::ranges::find(scene.bossList, &GetNode(), &engine::Handle<Node>::Get) != scene.bossList.end()) return;
  GetNode().SetParent(scene.enemyList);
  scene.bossList.emplace_back(&GetNode());
}

void BossAI::OnPhysicsStep() {
  UpdateStateInfo();
  if (isFocusPlayer) FocusPlayer();
}

// The boss's clock in steps of one second. Skill cooldown, hit window and dizziness are all
// measured in fightTime, so none of them advances once this task has stopped.
engine::Task BossAI::Timer() {
  for (;;) {
    co_await engine::Seconds(1);
    ++fightTime;
    if (prop == PropID::Z_FlameDragon && fightTime - lastSkillTime > kSkillCD / 2) {
      DropPowerBall(kClockBallScatter);
      lastSkillTime = fightTime;
    }
    // The limit has to be exceeded: with a startDizzyTime of 10, the ticks at 11 and 12 leave the
    // boss dizzy and the one at 13 ends it.
    if (bossState == AIState::Dizzy && fightTime - startDizzyTime > kDizzySeconds) {
      anim->SetFlag("isDizzy", false);
      RemoveDizzyStars();
      SetBossState(AIState::Idle);
    }
  }
}

// Whoever stands under the blow, it lands on the nearest target.
void BossAI::AttackEvent() {
  // Comes before the test for victims, so even a blow that misses makes the boss the next target
  // of a player who has none.
  JoinEmptyFightList();
  const auto victims = engine::LayerMask::Of({"Player", "Mount"});
  if (engine::OverlapSphere(effectPosObj->Position(), kBlowRadius, victims, engine::Triggers::Ignore).empty()) return;

  PlayerCtrl& hero = ThePlayer();
  Node& victim = hero.IsRiding() ? hero.MovingBody() : GetNearTarget();
  if (auto* mount = victim.Get<MountAI>()) return mount->SetHp(-atkValue);
  Assets().GetEffect(PathData::Blood, nullptr, victim.Position() + kBloodOnPlayer);
  hero.SetHp(-atkValue, true);
}

void BossAI::AttackOverEvent() {
  if (IsFallen()) return;
  isAttack = false;
  isFocusPlayer = true;
  ++normalAtkCount;
  // A dizzy boss is returned to Idle by Timer, so the end of an attack clip must not wake it
  // early.
  if (!anim->GetFlag("isDizzy") && !isSkillTime) SetBossState(AIState::Idle);
}

// While isDying holds, a hit ends the faint through Finish. That clears the flag, and from then on
// the first line turns further hits away.
void BossAI::SetHp(int value) {
  if (IsFallen() && !isDying) return;
  hp += value;
  hpPanel->UpdateHeadPanel(*this, true);
  if (isDying) return Finish("已死亡...");
  // A boss stays up at exactly 0.
  if (hp < 0) {
    Faint();
    // Returning here keeps the felling blow from showing a damage number or counting towards
    // dizziness.
    return SetBossState(AIState::Die);
  }
  if (value < 0) {
    dissolve->SpecialEffect();
    hpPanel->ShowDamageText(value);
  }
  CheckDizzyState();
}

void BossAI::CheckDizzyState() {
  if (atkCount == 0) lastAtkTime = fightTime;
  // The window runs from its first hit. Hits at 0, 4, 8 and 12 seconds count 1 to 4 and can make
  // the boss dizzy. If the fourth came at 16 instead, it would reset the count to 0 without being
  // counted itself, and the following hit would open a new window.
  atkCount = fightTime - lastAtkTime < kHitWindowSeconds ? atkCount + 1 : 0;
  // The count may pass four, so a boss that was airborne or using a skill at the fourth hit can
  // still turn dizzy at a later one in the same window.
  if (atkCount >= kHitsToDizzy && IsVulnerable() && fightTime - startDizzyTime > kDizzyPauseSeconds) {
    SetBossState(AIState::Dizzy);
  }
}

bool BossAI::IsVulnerable() const { return !isSkillTime && navMeshAgent->baseOffset <= 0; }

// Unlike the base version, this schedules no end for the stun: the state goes through SetBossState
// and Timer ends it. Fire, too, takes hold only while the boss is on the ground and between
// skills.
void BossAI::EnterDizzyState() {
  if (IsFallen() || !IsVulnerable()) return;
  if (IsHolding(PropID::W_Stun_Gun) && !anim->GetFlag("isDizzy")) {
    SetBossState(AIState::Dizzy);
    ShowWhirl();
  } else if (IsHolding(PropID::W_Flamethrower)) {
    Ignite();
  }
}

void BossAI::Die() {
  // OnPhysicsStep calls FocusPlayer for as long as this is set, whatever the state, so a fallen
  // boss would go on following the player.
  isFocusPlayer = false;
  // The fight clock, which ends a dizziness, stops here.
  RemoveDizzyStars();
  EnemyAI::Die();
}

void BossAI::SetEffect(engine::Vec3 hitPoint) {
  // The node is moved first because the blood is placed on it with no offset.
  hurtPoint->SetPosition(hitPoint);
  Assets().GetEffect(PathData::Blood, hurtPoint, engine::kZero);
}

}  // namespace game
