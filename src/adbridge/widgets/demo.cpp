/*
 * Puts calls of the advertising gateway behind named buttons, so that they can be tried by hand.
 * Describe binds the names to the methods; most of these pass one call with fixed arguments on to
 * the gateway, while three only switch nodes of the screen. The video and game centre calls also
 * hand over a callback for the reward. The reward count lives in the platform's store, so the
 * label is redrawn from there at creation and after a counted reward.
 */
#include "adbridge/widgets/demo.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "framework/app/game_manager.h"

namespace game {
namespace {

// The count is kept under this exact spelling; under another one the count stored so far would no
// longer be found.
constexpr std::string_view kRewardCountKey = "gooditme";

// Dereferenced anew at each call, so the gateway must exist by the time a button is pressed.
ADManager& Ads() { return *ADManager::_instance; }

engine::KeyValueStore& Store() { return engine::Platform::Current().Store(); }

}  // namespace

void Demo::Describe(engine::Fields<Demo>& fields) {
  fields.Add("goodnum", &Demo::goodnum).Add("menu", &Demo::menu).Add("nativeImg", &Demo::nativeImg);
  const std::pair<std::string_view, void (Demo::*)()> buttons[] = {
      {"hide", &Demo::hide},
      {"show", &Demo::show},
      {"showNativeImg", &Demo::showNativeImg},
      {"showVideo", &Demo::showVideo},
      {"showInsert", &Demo::showInsert},
      {"showInsertVideo", &Demo::showInsertVideo},
      {"showInsertSize", &Demo::showInsertSize},
      {"nativeImageBtnClicked", &Demo::nativeImageBtnClicked},
      {"onEvent", &Demo::onEvent},
      {"showBanner", &Demo::showBanner},
      {"hideBanner", &Demo::hideBanner},
      {"hidNative", &Demo::hidNative},
      {"showNative", &Demo::showNative},
      {"slts", &Demo::slts},
      {"more", &Demo::more},
      {"yszc", &Demo::yszc},
      {"exitgame", &Demo::exitgame},
      {"enterGameCenter", &Demo::enterGameCenter}};
  for (const auto& [name, method] : buttons) fields.Method(name, method);
}

void Demo::OnCreate() {
  GameManager::CreatePersistentObjects();
  engine::AllowAnyOrientation();
  ShowRewardCount();
}

void Demo::ShowRewardCount() { goodnum->SetText(std::to_string(Store().GetInt(kRewardCountKey))); }

void Demo::hide() { menu->SetActive(false); }

void Demo::show() { menu->SetActive(true); }

// Only activates a node of the screen; showNative is the one that calls the gateway.
void Demo::showNativeImg() { nativeImg->SetActive(true); }

void Demo::showVideo() {
  const auto reward = [this] {
    engine::Log("这里写获得奖励的方法");
    // A stored 4 becomes 5 here, and the label follows because ShowRewardCount reads the store
    // again.
    Store().SetInt(kRewardCountKey, Store().GetInt(kRewardCountKey) + 1);
    ShowRewardCount();
  };
  Ads().showVideo({this, reward});
}

void Demo::showInsert() { Ads().showInsert(); }

void Demo::showInsertVideo() { Ads().showFullScreenVideo(); }

void Demo::showInsertSize() { Ads().showInsertCloseSize(50); }

void Demo::nativeImageBtnClicked() { Ads().nativeImageBtnClicked(); }

void Demo::onEvent() { Ads().onEvent(PointEvent::enterGame); }

void Demo::showBanner() { Ads().showBanner(); }

void Demo::hideBanner() { Ads().hideBanner(true); }

void Demo::hidNative() { Ads().hideNative(); }

void Demo::showNative() { Ads().showNative(30, 10, 40); }

void Demo::slts() { Ads().showslts(16, std::nullopt); }

void Demo::more() { Ads().more(); }

void Demo::yszc() { Ads().yizc(); }

void Demo::exitgame() { Ads().exitGame(); }

void Demo::enterGameCenter() {
  // This reward is only logged; the stored count stays as it is.
  Ads().enterVivoGameCenter({this, [] { engine::Log("获得奖励"); }});
}

}  // namespace game
