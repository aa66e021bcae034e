#include "framework/panels/pop_up_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

constexpr int kNativeAdPlacement = 11;

}  // namespace

void PopUpPanel::Describe(engine::Fields<PopUpPanel>& fields) {
  fields.Extends<UI_Ctrl>()
      .Add("hint", &PopUpPanel::hint)
      .Add("cancelButton", &PopUpPanel::cancelButton)
      .Add("okButton", &PopUpPanel::okButton)
      .Add("item", &PopUpPanel::item)
      .Add("icon", &PopUpPanel::icon)
      .Add("count", &PopUpPanel::count)
      .Add("nativeAd", &PopUpPanel::nativeAd);
  fields.Method("OnCancelClick", &PopUpPanel::OnCancelClick).Method("OnOkClick", &PopUpPanel::OnOkClick);
}

void PopUpPanel::OnCreate() { EventListener::On(PathData::Event_PopUpPanelNativeAd, this, &PopUpPanel::ShowNativeAd); }

void PopUpPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
  ADManager& ads = *ADManager::_instance;
  if (ads.isMi) {
    ads.showNative(kNativeAdPlacement);
    if (ads.IsEagerMi()) ads.showInsert();
    ads.bjgcount = 0;
  }
  if (ads.isOPPO) ShowNativeAd(true);
}

void PopUpPanel::OnDisable() {
  if (ADManager* ads = ADManager::_instance) {
    ads->hideNativeAd();
    ads->autoInsert = true;
  }
}

void PopUpPanel::ShowPanel(PopUpType popUpType, std::string hintText, engine::Callback<> onCancel,
                           engine::Callback<> onOk) {
  cancelCallBack = std::move(onCancel);
  okCallBack = std::move(onOk);
  hint->SetText(std::move(hintText));
  ShowParts(popUpType != PopUpType::IMG, false, popUpType == PopUpType::RADIO);
}

void PopUpPanel::ShowPanel(PopUpType popUpType, std::string_view skin, int itemCount, engine::Callback<> onCancel,
                           engine::Callback<> onOk) {
  cancelCallBack = std::move(onCancel);
  okCallBack = std::move(onOk);
  ShowIcon(*icon, skin);
  count->SetText(CountText(itemCount));
  ShowParts(false, popUpType == PopUpType::IMG, false);
}

void PopUpPanel::ShowParts(bool isQuestion, bool isItem, bool isVideo) {
  hint->GetNode().SetActive(isQuestion);
  cancelButton->SetActive(isQuestion);
  item->SetActive(isItem);
  okButton->SetActive(isQuestion || isItem);
  okButton->Child(1).SetActive(isVideo);
}

void PopUpPanel::ShowNativeAd(bool isShow) { nativeAd->SetActive(isShow); }

// The closing starts before the callback runs, so a question that the callback asks stays open.

void PopUpPanel::OnCancelClick() {
  PlayUICloseAnim();
  cancelCallBack();
}

void PopUpPanel::OnOkClick() {
  PlayUICloseAnim();
  okCallBack();
  GuidanceMananger* guide = GuidanceMananger::instance;
  if (guide && guide->currentStep == TutorialStep::kAtMadeConfirmation &&
      TutorialStep::EndsWithItsScreen(Progress().guideStep)) {
    guide->CurrentMissonNextGuideStep();
  }
}

}  // namespace game
