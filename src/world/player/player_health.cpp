// Damage, death and revival.

#include <algorithm>

#include "creatures/mounts/mount_ctrl.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/scene/scene.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

/// One blow in so many makes the player cry out.
constexpr int kCryOdds = 3;
constexpr double kSecondsToRevivalPanel = 5;
/// Hit points, food and water after paying for a revival, and after giving up.
constexpr int kRevivedValue = 100;
constexpr int kGivenUpValue = 30;
/// The followers are put between these distances from the camp on both axes, the larger left out.
constexpr int kFollowersFrom = 5;
constexpr int kFollowersTo = 10;

}  // namespace

int DamageThroughArmour(int damage, int defence) {
  const float share = static_cast<float>(defence) / 100 * 0.5F;
  return std::max(0, damage - static_cast<int>(share * static_cast<float>(damage)));
}

bool PlayerCtrl::HasFoughtLately() const { return engine::GameTime() - lastBlowTime < kFightLingersSeconds; }

void PlayerCtrl::NoteBlow() { lastBlowTime = engine::GameTime(); }

void PlayerCtrl::SetHp(int value, bool hitAnim) {
  const bool isDamage = value < 0;
  // Only a blow comes with the hit's flinch; hunger and thirst do not.
  if (isDamage && hitAnim && !IsDead()) NoteBlow();
  if (IsRolling() || (isDamage && IsDead())) return;
  // A boss that was left at the pad strikes as soon as the player is back, while he can neither see nor move.
  if (isDamage && hitAnim && GameManager::IsLoading()) return;
  if (isDamage) {
    EventListener::Dispatch(PathData::Event_ShowHintImageAnim);
    if (engine::Rng().Int(0, kCryOdds) == 1) UI().ShowRamdonDialog({"受伤了", "真痛啊", "该死的"});
    value = -DamageThroughArmour(-value, weaponCtrl->GetEquipmentDefensValue());
  }
  DataManager::instance->UpdatePlayerHp(value);

  if (Progress().hpValue <= 0 && !IsDead()) {
    Die();
  } else if (value < 0) {
    Sound().PlaySound(SoundName::playerHit_1);
    if (hitAnim) SwitchState(PlayerState::Hit);
  }
}

void PlayerCtrl::Die() {
  if (IsRiding()) currentMount->ExitRideState(true);
  SwitchState(PlayerState::Die);
  RenewHoldGunCall();
  joystick->isMove = false;
  Sound().PlaySound(SoundName::playerDie);
  // His death is the one thing that he has to answer before anything else that waits.
  CallLater("DelayShowResurgencePanel", kSecondsToRevivalPanel, [] {
    UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowUIPanel("ResurgencePanel"); }}, {}, UIManager::Turn::First);
  });
  UI().ShowDialog("我还不想倒下...");
}

void PlayerCtrl::PlayerResurgence(bool isSaveKnapsackData) {
  SaveModuleData& progress = Progress();
  progress.survivalTime = 0;
  progress.hpValue = progress.foodFullValue = progress.moistureValue =
      isSaveKnapsackData ? kRevivedValue : kGivenUpValue;
  if (!isSaveKnapsackData) Inventory().DestroyKnapsackData(Pocket());
  SaveProgress();

  // The layer has to leave the death clip, or the next death would not play it.
  animator->Play("Empty", AnimLayer::Anim_AllBody);
  animator->SetLayerWeight(AnimLayer::Anim_AllBody, 0);
  currentState = PlayerState::Idle;
  isWaitAnimFinish = false;
  joystick->isMove = true;
  PlayStateAnim();

  if (!isSaveKnapsackData) WakeAtCamp();
  EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
}

void PlayerCtrl::WakeAtCamp() {
  GameScene& scene = *GameScene::instance;
  if (!scene.IsInOpenWorld()) scene.SwitchGameScenePrefabs(std::string(GameScene::kOpenWorld));
  SetPlayerPosition(GameScene::kCamp, engine::kZero);
  const engine::Vec3 aside{engine::Rng().Int(kFollowersFrom, kFollowersTo), 0,
                           engine::Rng().Int(kFollowersFrom, kFollowersTo)};
  MountManager::Instance().UpdateMountPos(GameScene::kCamp + aside);
}

}  // namespace game
