// A mount's set-up, its hit points and the blows that it deals.
#include "creatures/mounts/mount_ai.h"

#include <algorithm>

#include "creatures/ai/dissolve.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/nav/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/app/game_manager.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "world/display/head_hp_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

namespace {

constexpr float kBehindPlayerMetres = 10;
constexpr float kFreeBlowRadius = 2;

}  // namespace

void MountAI::Describe(engine::Fields<MountAI>& fields) {
  fields.Extends<BaseAI>().Add("hpPanel", &MountAI::hpPanel);
  fields.Add("shotPoint", &MountAI::shotPoint).Add("bulletString", &MountAI::bulletString);
  fields.Method("AttackEvent", &MountAI::AttackEvent).Method("AttackOverEvent", &MountAI::AttackOverEvent);
  fields.Method("HurtAnimEvent", &MountAI::HurtAnimEvent).Method("HurtAnimOverEvent", &MountAI::HurtAnimOverEvent);
  fields.Method("Shot", &MountAI::Shot);
}

void MountAI::OnCreate() { InitData(); }

void MountAI::InitData() {
  FindParts();
  playerCtrl = &ThePlayer();
  // The wound point is found by its place alone, so it has to stay the last child of the node.
  woundPoint = &GetNode().LastChild();
  dissolve = &GetNode().Add<Dissolve>();
  dissolve->GetMeterials();
  // A prop without a row in the table keeps the values that its fields already hold.
  if (const MapAssetsZooData* row = PropData::GetZooData(prop)) {
    CopyStats(*row);
    maxHp = row->hp;
    icon = row->skin;
    // Comes after CopyStats(), so that the stats from the row cannot overwrite the scaled reach.
    atkDis *= scale + kReachBonus;
  }
}

void MountAI::SetData(const MountSaveData& record) {
  hp = record.hp;
  lv = record.lv;
  // SetHp() finds the saved records by this id, so it must be set before the first change of hit
  // points.
  soloID = record.soleID;
  UpdateHeadPanel();
}

void MountAI::UpdateHeadPanel() { hpPanel->Require<HeadHPPanel>().UpdateHeadPanel(*this); }

void MountAI::UpdatePos() {
  // Behind the player there may be only sea or a wall.
  if (navMeshAgent->Warp(player->Position() - player->Forward() * kBehindPlayerMetres)) return;
  navMeshAgent->Warp(player->Position());
}

MountCtrl& MountAI::Riding() const { return GetNode().Require<MountCtrl>(); }

void MountAI::SetHp(int value) {
  // Like the player, it takes no blow behind the cover of a change of area.
  if (value < 0 && GameManager::IsLoading()) return;
  // Overkill and overfeeding are cut off: 30 points and a blow of -50 leave 0. The damage text
  // below still gets the full -50.
  hp = std::clamp(hp + value, 0, maxHp);
  if (isRide) {
    ShowHpOnHud();
  } else {
    UpdateHeadPanel();
  }
  hpPanel->Require<HeadHPPanel>().ShowDamageText(value);
  const MountManager mounts = MountManager::Instance();
  // The mount may stand in either record, in both or in neither. The total is assigned, not added,
  // so writing it twice does no harm.
  for (const auto& record : {mounts.GetMountSaveData(soloID), mounts.GetCurrentMountSaveData(soloID)}) {
    if (record) record->hp = hp;
  }

  if (hp == 0) return SetMountState(MountAIState::Die);
  if (IsDead()) {
    // Food raises the hit points of a dead mount at once, but it gets up only at the weak limit.
    // Were that 20 percent of 500, it would need 100 points. Until then it stays in Die and the
    // new total is just saved.
    if (hp * 100 >= maxHp * MountManager::kWeakPercent) Revive();
  } else if (value < 0) {
    dissolve->HurtFade();
    SetMountState(MountAIState::Hurt);
  }
  SaveProgress();
}

void MountAI::ShowHpOnHud() const {
  EventListener::Dispatch(PathData::Event_UpdateMountProgress, static_cast<float>(hp), static_cast<float>(maxHp));
}

void MountAI::Revive() {
  // The agent has to be on before UpdatePos(), which moves the body by warping it.
  navMeshAgent->SetEnabled(true);
  JoinFollowers();
  UpdatePos();
  SetMountState(MountAIState::Idle);
}

EnemyAI* MountAI::GetAtkArea(float radius) const {
  const auto bodies = engine::OverlapSphere(effectPosObj->Position(), radius, engine::LayerMask::Of({"Enemy"}),
                                            engine::Triggers::Ignore);
  // Takes the first body found, which need not be the nearest. The result is null if no parent of
  // it carries an EnemyAI.
  return bodies.empty() ? nullptr : bodies.front()->GetNode().GetInParents<EnemyAI>();
}

void MountAI::AttackEvent() {
  // A free mount strikes only while it has a target; a ridden one strikes whatever its blow meets.
  if (!isRide && !target) return;
  EnemyAI* victim = GetAtkArea(isRide ? kBlowRadius : kFreeBlowRadius);
  if (!victim || !victim->CanBeHit()) return;
  // The rider's blow tells the followers whom to fight.
  if (isRide) victim->JoinEmptyFightList();
  victim->SetHp(-atkValue);
  Assets().GetEffect(PathData::Blood, effectPosObj, engine::kZero);
}

void MountAI::Shot() {
  if (target) Shoot(bulletString, *shotPoint, "MountBullet", *target);
}

void MountAI::AttackOverEvent() {
  // Restored before the early returns, so that hits show again whether it is ridden or has left
  // the attack some other way.
  canShowHurt = true;
  if (isRide) return Riding().SetHalted(false);
  // If something else has replaced the attack meanwhile, such as its death, that state stays.
  if (MountAIState != MountAIState::Attack) return;
  PlayIdleClip();
  ResumeNavigation();
  // The old target is dropped before the change of state, so the next state does not start with
  // it.
  ClearTarget();
  SetMountState(lastState == MountAIState::Follow ? MountAIState::Follow : MountAIState::Chase);
}

void MountAI::HurtAnimEvent() {
  if (isRide) {
    Riding().isHurt = true;
    Riding().SetHalted(true);
  } else if (!canFly) {
    // A flyer keeps moving through the hurt clip.
    StopNavigation();
  }
}

void MountAI::HurtAnimOverEvent() {
  if (isRide) {
    Riding().isHurt = false;
    return Riding().SetHalted(false);
  }
  ResumeNavigation();
  // A second hit during the clip can leave Hurt as the last state too. Going back to it would
  // start the hurt over, so Idle takes its place.
  if (MountAIState == MountAIState::Hurt)
    SetMountState(lastState == MountAIState::Hurt ? MountAIState::Idle : lastState);
}

}  // namespace game
