#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

enum class PropID;

/// Covers the screen while an upgrade is being built, then reveals the new model.
/// The upgrade is paid for and saved by then, so nothing is lost if the game ends meanwhile.
class UpgradeProgressPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<UpgradeProgressPanel>& fields);

  void OnEnable() override;
  void OnFrame() override;

  void InitView(PropID propID, std::string message, engine::Callback<> finish);
  void OnFinishCallBack() { finishCallBack(); }
  void ClosePanel();

 private:
  engine::Handle<engine::Node> circle;
  engine::Handle<engine::ui::Image> icon, progress;
  engine::Handle<engine::ui::Text> text;
  engine::Callback<> finishCallBack;
  std::string b_name = "平台";
};

}  // namespace game
