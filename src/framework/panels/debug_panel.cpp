#include "framework/panels/debug_panel.h"

#include "engine/core/text.h"
#include "engine/ui/controls.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"

namespace game {

void DebugPanel::Describe(engine::Fields<DebugPanel>& fields) {
  fields.Extends<UI_Ctrl>()
      .Add("InputField_knapsackID", &DebugPanel::InputField_knapsackID)
      .Add("InputField_PropID", &DebugPanel::InputField_PropID)
      .Add("InputField_PropCount", &DebugPanel::InputField_PropCount)
      .Add("isDefault", &DebugPanel::isDefault);
  fields.Method("OnButtonClick", &DebugPanel::OnButtonClick).Method("OnAddPropClick", &DebugPanel::OnAddPropClick);
}

void DebugPanel::OnFirstFrame() {
  if (isDefault) InputField_knapsackID->SetText(Pocket().name);
}

void DebugPanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName == "close_bt") Hide();
}

void DebugPanel::OnAddPropClick() {
  const std::string& wanted = InputField_knapsackID->GetText();
  const auto propID = static_cast<PropID>(engine::ParseInt(InputField_PropID->GetText()).value_or(0));
  const int count = engine::ParseInt(InputField_PropCount->GetText()).value_or(0);

  bool isFound = false;
  for (const auto& container : Progress().saveKnapsackDataList) {
    if (container->name != wanted && std::to_string(container->id) != wanted) continue;
    isFound = true;
    Inventory().AddProp(*container, propID, count, true, PropGetType::Null);
  }
  if (!isFound) UI().ShowToast("没有找到如何条件的背包数据", true);
}

}  // namespace game
