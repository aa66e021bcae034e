#pragma once

#include "engine/ui/controls.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class KnapsackList;

/// The buttons that use, split and delete the selected item. Several lists may share them; they serve the one
/// that was tapped last.
class PropGameCtrl : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<PropGameCtrl>& fields);

  void OnCreate() override { Init(); }

  /// The current list, if these are its buttons.
  KnapsackList* ServedList() const;
  /// Labels and greys the buttons for the entry that a press would act on.
  void UpdateButtons();

  void OnOkButtonClick();
  void OnQuickSlotClick();
  void OnSeparateClick();
  void OnDeleteButtonClick();

 private:
  engine::Handle<engine::ui::Text> use_bt_text;
  engine::Handle<engine::ui::Button> use_bt, use_bt2, separate_bt, delete_bt;
};

}  // namespace game
