// The one-second survival tick.

#include "adbridge/gateway/ad_manager.h"
#include "crafting/building/build_data.h"
#include "framework/save/data_manager.h"
#include "framework/save/save_checks.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_type.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

/// Thirst and hunger each fall by one in this time.
constexpr int kNeedSeconds = 11;
/// At or below this, each fall of a need also costs a hit point.
constexpr int kStarvingValue = 10;
constexpr int kTwoMinutes = 120;
/// The timed bags are the first kinds of `RewardType`.
constexpr int kTimedBagKinds = 4;

bool RollsOver(int& seconds) {
  if (++seconds < kNeedSeconds) return false;
  seconds = 0;
  return true;
}

void CountProductionDown() {
  for (const auto& building : Progress().buildData) {
    for (AutoYieldData& slot : building->AutoYieldDataArr) {
      if (slot.IsBusy()) --slot.time;
    }
  }
}

}  // namespace

void GameScene::SceneTimer() {
  CountProductionDown();
  TickNeeds();
  Progress().survivalTime = AddWithin(Progress().survivalTime, 1);
  TickGiftBag();
  player->RegainStamina();
}

void GameScene::TickNeeds() {
  if (RollsOver(moistureTime)) {
    DataManager::instance->UpdateMoisture(-1);
    if (Progress().moistureValue <= kStarvingValue) player->SetHp(-1, false);
  }
  if (RollsOver(foodFullTime)) {
    DataManager::instance->UpdateFoodFull(-1);
    if (Progress().foodFullValue <= kStarvingValue) player->SetHp(-1, false);
  }
}

void GameScene::TickGiftBag() {
  if (++autoGoldTime > kTwoMinutes && !Settings().isAlreadyTwoMinute) {
    Settings().isAlreadyTwoMinute = true;
    SaveSettings();
  }
  if (autoGoldTime < goldInsertTime || otherPanelShow) return;

  goldInsertTime = kGiftBagSeconds;
  autoGoldTime = 0;
  // The bag has to lie over the tutorial's mask to be closed.
  if (GuidanceMananger::instance) GuidanceMananger::instance->isUpper = false;
  // A bag that still waits for a calm moment is not offered twice. The next one is counted from when this one shows, so
  // that a bag that waited long for calm is not followed by another soon after.
  UI().OpenInTurn({this,
                   [this, kind = static_cast<RewardType>(rewardTypeNum)] {
                     autoGoldTime = 0;
                     UI().ShowGiftBag(kind);
                   }},
                  "timed bag", UIManager::Turn::WhenCalm);
  if (ADManager::_instance->isGuoNei) rewardTypeNum = (rewardTypeNum + 1) % kTimedBagKinds;
}

}  // namespace game
