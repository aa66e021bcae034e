#pragma once

#include <string_view>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

struct BuildUpgradeData;

/// Shows what the animal pen's next level costs, and buys it.
class UpgradeBuildPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<UpgradeBuildPanel>& fields);

  void OnEnable() override;

  /// `row` describes the level to reach, or the highest one once that is reached.
  void InitView(const BuildUpgradeData* row);
  void OnButtonClick(std::string_view buttonName);
  void UpgradeBuild();

 private:
  void ShowCosts(const BuildUpgradeData& row);

  engine::Handle<engine::ui::Text> title;
  /// `ymj` marks the highest level.
  engine::Handle<engine::Node> items, ymj, upgrade_bt, hint;
  const BuildUpgradeData* buildUpgradeData = nullptr;
};

}  // namespace game
