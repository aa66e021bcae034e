#pragma once

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

/// After a death: revive on the spot for gold or a video, or give up the pocket's contents and start again at camp.
class ResurgencePanel : public UI_Ctrl {
 public:
  static constexpr int resurgenceCoin = 300;

  static void Describe(engine::Fields<ResurgencePanel>& fields);

  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

  void OnCoinResurgence();
  void OnVideoResurgence();
  /// Gives up.
  void onClose();

 private:
  void Revive();
  static void DelayShowInsert();

  engine::Handle<engine::ui::Text> time_text;
};

}  // namespace game
