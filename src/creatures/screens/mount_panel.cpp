/*
 * Switches the mount screen between its two pages and feeds the selected mount from the pocket.
 * ShowCulturePanel points mountList at the page on show, and the feeding code reads the mount
 * through it. UpdateLikesFoods fills foodArr from that mount's config row, and OnLikeFoodClick
 * picks the entry that OnStartFood uses up. A change of selection has to be followed by
 * Event_UpdateLikeFood or a direct update, or foodArr still describes the previous mount.
 */
#include "creatures/screens/mount_panel.h"

#include <algorithm>

#include "creatures/mounts/mount_manager.h"
#include "creatures/screens/mount_list.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {

namespace {

constexpr int kHpPerFood = 20;

}  // namespace

void MountPanel::Describe(engine::Fields<MountPanel>& fields) {
  fields.Add("likesFoods", &MountPanel::likesFoods);
  fields.Add("chosePanel", &MountPanel::chosePanel).Add("culturePanel", &MountPanel::culturePanel);
  fields.Method("ShowCulturePanel", &MountPanel::ShowCulturePanel).Method("OnStartFood", &MountPanel::OnStartFood);
  fields.Method("OnLikeFoodClick", &MountPanel::OnLikeFoodClick);
}

void MountPanel::OnCreate() { EventListener::On(PathData::Event_UpdateLikeFood, this, &MountPanel::UpdateLikesFoods); }

void MountPanel::OnEnable() {
  currentFoodIndex = 0;
  ShowCulturePanel(false);
}

void MountPanel::ShowCulturePanel(bool isShow) {
  if (isShow && Progress().MountSaveDataList.empty()) return UI().ShowToast("还未拥有宠物，无法喂养", true);
  const int selected = mountList ? mountList->SelectedIndex() : 0;
  engine::Node& shown = *(isShow ? culturePanel : chosePanel);
  // Hidden first: its list puts the preview away that the other is about to take.
  (isShow ? chosePanel : culturePanel)->SetActive(false);
  shown.SetActive(true);
  mountList = &shown.Require<MountList>("left/MountList");
  // Activating the page makes its list select cell 0, so the carried selection must be set after
  // that.
  mountList->InitItemGrid(selected);
  UpdateLikesFoods();
}

void MountPanel::UpdateLikesFoods() {
  const auto mount = mountList->Selected();
  const MapAssetsZooData* row = mount ? PropData::GetMountData(*mount) : nullptr;
  foodArr.clear();
  for (engine::Node* cell : likesFoods->Children()) {
    // The number of foods stored so far is also the index of the next: with 2 liked foods, cells 0
    // and 1 are filled and the rest hidden.
    cell->SetActive(row && foodArr.size() < row->liveFoods.size());
    if (!cell->IsActiveSelf()) continue;
    const PropID food = row->liveFoods[foodArr.size()];
    foodArr.push_back({food, KnapsackManager::GetPropCount(Pocket(), food)});
    ShowIcon(cell->Require<engine::ui::Image>("img"), food);
    SetLabel(*cell, "count", CountText(foodArr.back().count));
  }
  // Keeps the chosen place while it exists: place 2 falls back to 0 when the next mount likes only
  // 2 foods.
  OnLikeFoodClick(currentFoodIndex < std::ssize(foodArr) ? currentFoodIndex : 0);
}

void MountPanel::OnLikeFoodClick(int index) {
  if (index >= std::ssize(foodArr)) return;
  currentFoodIndex = index;
  for (const engine::Node* cell : likesFoods->Children())
    cell->Require("select").SetActive(cell->SiblingIndex() == index);
}

void MountPanel::OnStartFood() {
  // foodArr has entries only if the last update found a selected mount with a config row; the
  // dereferences below rest on that.
  if (currentFoodIndex >= std::ssize(foodArr)) return;
  // Refers into foodArr, which UpdateLikesFoods clears, so it must not be read after that call.
  const PropTable& food = foodArr[currentFoodIndex];
  if (!KnapsackManager::IsOwnerPropArr(Pocket(), {food.propID}, {1})) return UI().ShowToast("食物数量不足", true);

  const MountManager mounts = MountManager::Instance();
  MountSaveData& mount = *mountList->Selected();
  const int maxHp = PropData::GetMountData(mount)->hp;
  // Judged by the hit points before the meal, so it has to precede the next line. With a maximum
  // of 100, a mount at 80 gets the hit point wording and one at 81 the loyalty wording.
  UI().ShowToast(fmt::format("喂食成功，{}+{}", mount.hp + kHpPerFood > maxHp ? "忠诚度" : "血量", kHpPerFood), true);
  mount.hp = std::min(maxHp, mount.hp + kHpPerFood);
  if (const auto copy = mounts.GetCurrentMountSaveData(mount.soleID)) copy->hp = mount.hp;
  Inventory().DeductKnapsackProp({food.propID}, {1});
  mounts.AddMountHP(mount.soleID, kHpPerFood);

  UpdateLikesFoods();
  // False keeps the selection in place. The redraw also swaps the panels when the meal ends the
  // weakness, as from 20 to 40 of 100.
  EventListener::Dispatch(PathData::Event_UpdateMountPanel, false);
}

}  // namespace game
