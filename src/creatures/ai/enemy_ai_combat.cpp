// The blows that a wild creature deals and takes, and what the special weapons do to it.
#include <algorithm>

#include "creatures/ai/dissolve.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/anim/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop.h"
#include "world/display/head_hp_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;

namespace {

// Bodies between these two heights bleed more than the pool's own size.
constexpr float kTallBody = 2;
constexpr float kGiantBody = 10;
constexpr float kTallBloodSize = 5;

constexpr double kStunSeconds = 1.5;
constexpr int kBurnHits = 3;
constexpr double kBurnPeriodSeconds = 1;

}  // namespace

bool IsHolding(PropID weapon) { return ThePlayer().currentWeaponProp->propID == weapon; }

void EnemyAI::AttackEvent() {
  Node& target = Target();
  const float metres = GetDistanceWithTarget(DisUnit::M, target, false);
  if ((metres - BodySize(target).y / 2) * kCentimetresPerMetre > atkDis) return;
  if (!CheckTargetIsForword(target.Position(), false)) return;

  JoinEmptyFightList();
  const float ahead = canFly ? 0 : metres / scale - effectPosObj->LocalPosition().z;
  Assets().GetEffect(PathData::Blood, effectPosObj, {0, 0, ahead});
  if (auto* mount = target.Get<MountAI>()) return mount->SetHp(-atkValue);
  ThePlayer().SetHp(-atkValue, true);
  EventListener::Dispatch(PathData::Event_ShowIndicator, GetNode().Position());
}

void EnemyAI::Shot() { Shoot(bulletString, *shotPoint, "EnemyBullet", Target()); }

void EnemyAI::JoinEmptyFightList() {
  auto& fightList = ThePlayer().optionalEnemys;
  if (fightList.empty()) fightList.emplace_back(this);
}

void EnemyAI::SetHp(int value) {
  if (hp <= 0 && !isDying) return;
  hp += value;
  Bleed();
  if (isDying) return Finish(std::string(HeadHPPanel::kFinishedState));

  hpPanel->UpdateHeadPanel(*this, true);
  if (hp <= 0) {
    Faint();
    SetEnemyState(AIState::Die);
  } else if (value < 0) {
    hpPanel->ShowDamageText(value);
    dissolve->HurtFade();
    if (canShowHurt && AIState != AIState::Attack && !IsHolding(PropID::W_Ice_Gun)) SetEnemyState(AIState::Hurt);
  }
}

void EnemyAI::Bleed() {
  auto* blood = Assets().GetEffect(PathData::Blood, woundPoint, engine::kZero).Get<engine::ParticleEmitter>();
  if (blood && boundSizeY >= kTallBody && boundSizeY < kGiantBody) blood->startSize = kTallBloodSize;
}

void EnemyAI::EnterDizzyState() {
  if (IsWaitingInPool()) return;
  if (IsHolding(PropID::W_Stun_Gun) && !anim->GetFlag("isDizzy")) {
    Stun();
  } else if (IsHolding(PropID::W_Flamethrower)) {
    Ignite();
  }
}

void EnemyAI::Stun() {
  CancelStateWaits();
  ShowWhirl();
  anim->SetFlag("isDizzy", true);
  // Stars over the head of the standing body, where those of a fainted one would be inside it.
  if (!dizzyEffectObj) {
    const float overHead = boundSizeY - headEffectPoint->LocalPosition().y;
    dizzyEffectObj = &Assets().GetEffect("Dizzy", headEffectPoint, engine::Vec3(0, overHead, 0));
  }
  CancelCalls("DizzyLifeTime");
  CallLater("DizzyLifeTime", kStunSeconds, [this] { DizzyLifeTime(); });
}

void EnemyAI::DizzyLifeTime() {
  anim->SetFlag("isDizzy", false);
  // A creature that fainted meanwhile keeps stars until it is up again.
  if (!isDying) RemoveDizzyStars();
  // This may cut an attack clip short, whose end would have allowed the hurt reaction again.
  canShowHurt = true;
  HurtAnimOverEvent();
}

void EnemyAI::ShowWhirl() { Assets().GetEffect("Tornado_FX (1)", &GetNode(), engine::kZero); }

void EnemyAI::Ignite() {
  isBorn = true;
  fireEffectObj = &Assets().GetEffect("FireFieldHR 1", &GetNode(), engine::kZero);
  fireEffectObj->SetLocalEuler({-90, 0, 0});
  StartPausingTask(BurningBuckle());
}

engine::Task EnemyAI::BurningBuckle() {
  const int damage = KnapsackManager::GetPropData<WeaponProp>(PropID::W_Flamethrower)->atkValue;
  for (int hit = 0; hit < kBurnHits; ++hit) {
    if (hit > 0) co_await engine::RealSeconds(kBurnPeriodSeconds);
    SetHp(-damage);
    // `isBorn` stays set, so the flames that felled the creature do not also finish it.
    if (IsFallen()) co_return;
  }
  isBorn = false;
}

}  // namespace game
