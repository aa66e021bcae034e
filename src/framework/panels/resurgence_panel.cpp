/*
 * Shows how long the last life lasted, starts the ads that go with the panel and carries out the
 * player's choice. The gold and video buttons both end in Revive, which passes true to
 * PlayerResurgence, while onClose passes false after making sure the open world is loaded.
 * Describe registers the handlers under the names by which they are bound.
 */
#include "framework/panels/resurgence_panel.h"

#include <fmt/core.h>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr int kNativeAdPlacement = 13;
constexpr double kInsertDelay = 1.5;

}  // namespace

void ResurgencePanel::Describe(engine::Fields<ResurgencePanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("time_text", &ResurgencePanel::time_text);
  fields.Method("OnCoinResurgence", &ResurgencePanel::OnCoinResurgence)
      .Method("OnVideoResurgence", &ResurgencePanel::OnVideoResurgence)
      .Method("onClose", &ResurgencePanel::onClose);
}

void ResurgencePanel::OnEnable() {
  // Screens that were first opened since the last death would otherwise lie over it.
  SetTopHierarchy();
  // Reading the time also sets it back to zero, so the next life counts from nothing. The division
  // drops the rest: 179 seconds are shown as 2 minutes.
  const int minutes = std::exchange(Progress().survivalTime, 0) / 60;
  time_text->SetText(fmt::format(
      "<color=#423121>本次存活时间：</color><color=#1c6f34>{}</color><color=#423121>分钟</color>", minutes));

  ADManager& ads = *ADManager::_instance;
  if (ads.isMi) {
    ads.hideBanner(false);
    ads.showNative(kNativeAdPlacement);
    CallLater("DelayShowInsert", kInsertDelay, &DelayShowInsert);
  }
  ads.DelayShowCommonInsertOnOppo();
}

void ResurgencePanel::DelayShowInsert() {
  ADManager::_instance->showInsert();
  ADManager::_instance->bjgcount = 0;
}

void ResurgencePanel::OnDisable() {
  OnPanelHidden();
  // OnEnable needs an ad manager, but here a missing one only skips the ad clean-up.
  if (ADManager* ads = ADManager::_instance) {
    ads->autoInsert = true;
    ads->hideNativeAd();
  }
}

void ResurgencePanel::OnCoinResurgence() {
  DataManager& data = *DataManager::instance;
  // The check comes first because UpdateGold, when refused, would also start the timer for its
  // gift bag offer. With 299 gold the player just gets a toast; with 300 the balance falls to 0
  // and is saved before the revival.
  if (data.IsGoldEnough(resurgenceCoin) && data.UpdateGold(-resurgenceCoin)) Revive();
}

void ResurgencePanel::OnVideoResurgence() {
  NativeBridge::Instance->ShowVideoAd({this, &ResurgencePanel::Revive},
                                      {this, [] { UI().ShowToast("未完整观看视频，复活失败！", true); }});
}

void ResurgencePanel::Revive() {
  // A video may end after the player has come back another way.
  if (!IsRunning()) return;
  ThePlayer().PlayerResurgence(true);
  UI().ShowToast("复活成功", true);
  Hide();
}

void ResurgencePanel::onClose() {
  GameScene& scene = *GameScene::instance;
  if (!scene.IsInOpenWorld()) scene.SwitchGameScenePrefabs(std::string(GameScene::kOpenWorld));
  ThePlayer().PlayerResurgence(false);
  Hide();
}

}  // namespace game
