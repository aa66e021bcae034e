#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace game {

/// The advertising test screen: one button for each call of the gateway, to try the Java side on a device.
class Demo : public engine::Component {
 public:
  static void Describe(engine::Fields<Demo>& fields);
  void OnCreate() override;

  void hide();
  void show();
  void showNativeImg();
  /// Counts a reward for every video watched.
  void showVideo();

  // These go straight to the gateway.
  void showInsert();
  void showInsertVideo();
  void showInsertSize();
  void nativeImageBtnClicked();
  void onEvent();
  void showBanner();
  void hideBanner();
  void hidNative();
  void showNative();
  void slts();
  void more();
  void yszc();
  void exitgame();
  void enterGameCenter();

 private:
  void ShowRewardCount();

  engine::Handle<engine::ui::Text> goodnum;
  engine::Handle<engine::Node> menu, nativeImg;
};

}  // namespace game
