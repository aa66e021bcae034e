/*
 * Runs the bed's screen, where a click on rest restores health and shows a toast, either at once
 * or by way of a video ad.
 */
#include "crafting/facilities/bed_rest_panel.h"

#include "adbridge/video/native_bridge.h"
#include "framework/app/game_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {

constexpr int kHpPerRest = 100;

}  // namespace

void BedRestPanel::Describe(engine::Fields<BedRestPanel>& fields) {
  fields.Extends<UI_Ctrl>();
  fields.Method("OnBedRestClick", &BedRestPanel::OnBedRestClick).Method("OnCloseClick", &BedRestPanel::OnCloseClick);
}

void BedRestPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
}

void BedRestPanel::OnBedRestClick() {
  // With isOpenAd off the rest costs nothing; otherwise Rest is handed to the ad call as its
  // callback.
  if (!GameManager::instance->isOpenAd) return Rest();
  NativeBridge::Instance->ShowVideoAd({this, &BedRestPanel::Rest});
}

void BedRestPanel::Rest() {
  DataManager::instance->UpdatePlayerHp(kHpPerRest);
  UI().ShowToast("血量已补满", true);
}

}  // namespace game
