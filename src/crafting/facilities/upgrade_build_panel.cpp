/*
 * Shows the price of a building's next level and carries out the purchase. InitView keeps the row
 * it is given only while there is a level left to buy, and that pointer then steers the rest:
 * which parts show, whether costs are drawn and whether UpgradeBuild does anything. A purchase
 * raises the level, grants the building, takes the materials and hands over to the progress panel.
 */
#include "crafting/facilities/upgrade_build_panel.h"

#include <algorithm>

#include "crafting/building/build_mananger.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/scene/scene.h"
#include "framework/config/table_rows.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/misson_guide.h"

namespace game {

void UpgradeBuildPanel::Describe(engine::Fields<UpgradeBuildPanel>& fields) {
  using P = UpgradeBuildPanel;
  fields.Extends<UI_Ctrl>().Add("items", &P::items).Add("title", &P::title).Add("ymj", &P::ymj);
  fields.Add("upgrade_bt", &P::upgrade_bt).Add("hint", &P::hint).Method("OnButtonClick", &P::OnButtonClick);
}

void UpgradeBuildPanel::OnEnable() {
  Init();
  PlayUIStartAnim();
}

void UpgradeBuildPanel::InitView(const BuildUpgradeData* row) {
  // Each material pairs with the count at its own index, so lists of unequal length are refused
  // and the view stays as it was.
  if (row && row->propIDArr.size() != row->countArr.size()) return engine::LogError("长度数据不对");

  // Without a row there is still a title to show, that of the rail.
  const PropID building = row ? row->propID : PropID::B_Rail;
  const int level = BuildMananger::instance->GetNativeBuildLv(building);
  buildUpgradeData = level < BuildMananger::kHighestLevel ? row : nullptr;

  title->SetText(fmt::format("{}级{}", level, PropDisplayName(building)));
  for (const auto& part : {items, upgrade_bt, hint}) part->SetActive(buildUpgradeData != nullptr);
  ymj->SetActive(!buildUpgradeData);
  if (buildUpgradeData) ShowCosts(*buildUpgradeData);
  if (MissonGuide* guide = MissonGuide::Guiding()) guide->ExitGuide();
}

void UpgradeBuildPanel::ShowCosts(const BuildUpgradeData& row) {
  const int count = static_cast<int>(row.propIDArr.size());
  // Must come before the loop, which takes one cell for each material.
  FitCells(*items, count);
  for (int i = 0; i < count; ++i) {
    const engine::Node& view = items->Child(i);
    const int have = KnapsackManager::GetPropCount(Pocket(), row.propIDArr[i]);
    const int need = row.countArr[i];
    ShowIcon(view.Require<engine::ui::Image>("icon"), row.propIDArr[i]);
    SetLabel(view, "progress",
             fmt::format("<color={}>{}</color>/{}", have >= need ? "#259A14" : "#B50000", have, need));
  }
}

void UpgradeBuildPanel::OnButtonClick(std::string_view buttonName) {
  if (buttonName == "close_bt") PlayUICloseAnim();
  if (buttonName == "upgrade_bt") UpgradeBuild();
}

void UpgradeBuildPanel::UpgradeBuild() {
  if (!buildUpgradeData) return;
  const BuildUpgradeData& row = *buildUpgradeData;
  auto& levels = Progress().nativeBuildList;
  const auto level = std::ranges::find(levels, row.propID, &PropTable::propID);
  // A row applies only from the level just below it: one for level 3 needs a building that is now
  // at 2.
  if (level == levels.end() || level->count != row.lv - 1) return;
  if (!KnapsackManager::IsOwnerPropArr(Pocket(), row.propIDArr, row.countArr)) return UI().ShowToast("材料不足", true);

  // Only the pointer is cleared, so `row` stays usable below, while a second tap during the
  // closing animation finds nothing to buy.
  buildUpgradeData = nullptr;
  level->count = row.lv;
  MountManager::Instance().AddSaveMountListCount();
  Inventory().SavePlayerPropData(row.propID, 1, PropGetType::Build);
  // Paying saves, so the price and all that it buys reach the file together.
  Inventory().DeductKnapsackProp(row.propIDArr, row.countArr);

  UI().ShowUpgradeProgressPanel(row.propID, "升级" + PropDisplayName(row.propID), {});
  PlayUICloseAnim();
}

}  // namespace game
