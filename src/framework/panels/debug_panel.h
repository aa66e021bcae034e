#pragma once

#include <string_view>

#include "framework/ui/ui_ctrl.h"

namespace engine::ui {
class TextField;
}

namespace game {

/// For developers: puts any item into any saved container, counting for no mission.
class DebugPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<DebugPanel>& fields);

  void OnEnable() override { Init(); }
  void OnFirstFrame() override;

  void OnButtonClick(std::string_view buttonName);
  void OnAddPropClick();

 private:
  /// The container is given by its id or its name.
  engine::Handle<engine::ui::TextField> InputField_knapsackID, InputField_PropID, InputField_PropCount;
  /// Starts with the pocket's name filled in.
  bool isDefault = false;
};

}  // namespace game
