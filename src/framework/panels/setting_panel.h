#pragma once

#include "framework/ui/ui_ctrl.h"

namespace engine::ui {
class Toggle;
}

namespace game {

/// The four switches and the way back to the menu. A switch acts at once and is saved when the panel goes.
class SettingPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<SettingPanel>& fields);

  void OnEnable() override;
  void OnDisable() override;

  void MusicToggleClick(bool isToggle);
  void SoundToggleClick(bool isToggle);
  void VibrateToggleClick(bool isToggle);
  void ShadowToggleClick(bool isToggle);
  void OnColseClick() { PlayUICloseAnim(); }
  void OnBackHomeCLick();
  /// One of the unseen buttons; tapping them in the order of their numbers reveals a picture.
  void OnButtonClick(int sum);

  /// How far that sequence has got.
  int lNum = 0;

 private:
  engine::Handle<engine::Node> backHome_bt;
  engine::Handle<engine::ui::Toggle> music, sound, vibrate, shadow;
  /// What the hidden sequence reveals.
  engine::Handle<engine::Node> secret;
};

}  // namespace game
