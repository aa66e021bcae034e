#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/ui_ctrl.h"

namespace game {

/// The main menu. Whatever works on the saved game is offered only while there is one, and loads it first.
class MenuPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<MenuPanel>& fields);

  void OnCreate() override { Init(); }
  void OnFirstFrame() override;

  void InitView();
  void ButtonClick(std::string_view name);

 private:
  void Play(bool isNewGame);
  static void OpenOnSavedGame(std::string_view panelName);

  engine::Handle<engine::Node> continueBt;
  /// The other buttons that need a saved game.
  std::vector<engine::Handle<engine::Node>> savedGameBts;
};

}  // namespace game
