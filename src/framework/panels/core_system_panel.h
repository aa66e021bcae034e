#pragma once

#include <string_view>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

/// The tabbed frame. It hosts one game screen at a time beside a strip of tabs, or the pack shop beside a strip
/// of its pages. A tab bears the name of the screen or page that it opens.
class CoreSystemPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<CoreSystemPanel>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// Hosts that screen in place of any other and marks its tab. Gives the screen.
  engine::Node& Open(std::string_view panelName, std::string_view payPanelName);
  /// Gives the screen back to the canvas and hides the frame.
  void Shut();

  /// Shows the strip that goes with the screen.
  void InitView(std::string_view panelName);
  /// Makes the strip with that tab the current one; `isSetOn` also switches the tab on.
  void SetToggle(std::string_view panelName, bool isSetOn);
  void OnToggleClick(bool ison);
  void OnButtonClick(std::string_view bt_name);

 private:
  engine::Node* HostedScreen() const;
  void ReleaseScreen();
  /// The tab of the current strip that is on, or null.
  engine::Node* ChosenTab() const;

  /// The first child of each strip holds its tabs.
  engine::Handle<engine::Node> selection_game, selection_system;
  engine::Handle<engine::Node> panels;
  engine::Handle<engine::ui::Text> title;
  engine::Asset<engine::Sprite> yellowBg, blueBg;
  /// The strip in use.
  engine::Handle<engine::Node> currentPanel;
};

}  // namespace game
