#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class KnapsackList;
struct AutoYieldData;
struct BuildData;

/// The screen of a work bench, furnace, camping frame or farm plot: its recipes and its four production slots.
/// It only shows the clocks; the survival tick runs them.
class ForgePanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<ForgePanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateYieldData();
  void UpdateFunctionButtonState();
  void HideVideoBt();

  /// Loads the first free slot with the selected recipe.
  void OnForgeClick();
  void OnAddForgePos(int index);
  /// Finishes a busy slot, or empties a done one.
  void OnDoneClick(int index);
  void OnButtonClick(std::string_view buttonName);

  engine::Handle<KnapsackList> forgeList;
  engine::Handle<engine::ui::Image> okBtn;

 private:
  void ShowRecipes();
  void DrawSlot(engine::Node& view, const AutoYieldData& slot);
  void Load(AutoYieldData& slot);
  void AskToSpeedUp(int index);
  void Take(AutoYieldData& slot);
  void UpdateCrops();
  void GuideToFirstSlot();

  engine::Handle<engine::ui::Text> title_1;
  /// Child i is the view of slot i.
  engine::Handle<engine::Node> items;
  std::vector<engine::Handle<engine::Node>> video_Bt;
  /// The building that the screen was opened for, and its record.
  engine::Handle<engine::Node> building;
  std::shared_ptr<BuildData> record;
};

}  // namespace game
