/*
 * Registers the UI component classes with the engine, each under a text name equal to its class
 * name without the namespace.
 */
#include "engine/components.h"

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/touch_stick.h"

namespace engine {

void RegisterUiComponents() {
  // The name comes from the string and not from the C++ type, so renaming a class leaves its
  // registered name as it was until the string is changed too.
  RegisterComponent<ui::Rect>("Rect");
  RegisterComponent<ui::Canvas>("Canvas");
  RegisterComponent<ui::Image>("Image");
  RegisterComponent<ui::Text>("Text");
  RegisterComponent<ui::Group>("Group");
  RegisterComponent<ui::Clip>("Clip");
  RegisterComponent<ui::TouchedAtFullSize>("TouchedAtFullSize");
  RegisterComponent<ui::Button>("Button");
  RegisterComponent<ui::Toggle>("Toggle");
  RegisterComponent<ui::ToggleGroup>("ToggleGroup");
  RegisterComponent<ui::Slider>("Slider");
  RegisterComponent<ui::TextField>("TextField");
  RegisterComponent<ui::ScrollView>("ScrollView");
  RegisterComponent<ui::GridLayout>("GridLayout");
  RegisterComponent<ui::RowLayout>("RowLayout");
  RegisterComponent<ui::ColumnLayout>("ColumnLayout");
  RegisterComponent<ui::FitSize>("FitSize");
  RegisterComponent<ui::TouchStick>("TouchStick");
}

}  // namespace engine
