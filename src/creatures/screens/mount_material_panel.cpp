/*
 * Shows the materials of a mount's kind next to what the pocket holds, and passes on the orders to
 * rest, send out or release it. MountList calls UpdateMaterial, which keeps the kind's config row
 * in zooData for the press handlers that follow. Pressing a material shows its message, and
 * letting go has the list show the selected mount again. The orders take the mount from the list's
 * selection at the moment of the click.
 */
#include "creatures/screens/mount_material_panel.h"

#include <algorithm>

#include "crafting/items/prop_msg_panel.h"
#include "creatures/mounts/mount_manager.h"
#include "creatures/screens/mount_list.h"
#include "engine/scene/scene.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {

namespace {

// OnRestClick compares the button's text with this label to choose its order, so the text must
// come from these constants. Any text but this one sends the mount out.
constexpr char kRestLabel[] = "休 息";
constexpr char kSendOutLabel[] = "出 战";

}  // namespace

void MountMaterialPanel::Describe(engine::Fields<MountMaterialPanel>& fields) {
  using Panel = MountMaterialPanel;
  fields.Extends<MaterialPanel>().Add("restLabel", &Panel::restLabel);
  fields.Method("OnRestClick", &Panel::OnRestClick).Method("OnDeleteClick", &Panel::OnDeleteClick);
  fields.Method("OnUpgradeClick", &Panel::OnUpgradeClick);
}

MountList& MountMaterialPanel::List() const { return groupList->Require<MountList>(); }

// Cuts both lists to the shorter, so an index below the result is good for either: 3 materials
// with 2 counts give 2. Without a row it is 0, which keeps the callers from reading zooData.
int MountMaterialPanel::MaterialCount() const {
  return zooData ? static_cast<int>(std::min(zooData->propArr.size(), zooData->countArr.size())) : 0;
}

void MountMaterialPanel::UpdateMaterial(const MountSaveData& mount) {
  zooData = PropData::GetMountData(mount);
  restLabel->SetText(MountManager::Instance().FindInCurrentMounts(mount.soleID) ? kRestLabel : kSendOutLabel);
  for (int index = 0; index < materialGraup->ChildCount(); ++index) {
    engine::Node& cell = materialGraup->Child(index);
    cell.SetActive(index < MaterialCount());
    if (!cell.IsActiveSelf()) continue;
    const PropID material = zooData->propArr[index];
    ShowIcon(cell.Require<engine::ui::Image>("icon"), material);
    const int held = KnapsackManager::GetPropCount(Pocket(), material);
    SetLabel(cell, "progress", fmt::format("{}/{}", held, zooData->countArr[index]));
  }
}

void MountMaterialPanel::OnMaterialItemDown(int index) {
  if (index < MaterialCount()) propMsgPanel->ShowPropMessage(zooData->propArr[index], zooData->countArr[index]);
}

void MountMaterialPanel::OnMaterialItemUp(int /*index*/) { List().UpdateMountMsgPanel(); }

// Weakness is not tested here: the list shows this panel only when it found the mount not weak.
void MountMaterialPanel::OnRestClick() {
  const auto mount = List().Selected();
  if (!mount) return;
  if (restLabel->GetText() == kRestLabel) {
    MountManager::Instance().MountRest(mount->soleID);
  } else {
    MountManager::Instance().SendOut(mount->soleID);
  }
}

void MountMaterialPanel::OnDeleteClick() {
  const auto mount = List().Selected();
  if (!mount) return;
  if (MountManager::Instance().FindInCurrentMounts(mount->soleID)) return UI().ShowToast("无法放生使用中的坐骑", true);
  MountManager::Instance().RemoveMount(mount);
}

void StatePanel::Describe(engine::Fields<StatePanel>& fields) { fields.Add("state_icon", &StatePanel::state_icon); }

void StatePanel::UpdateStatePanel(const MountSaveData& mount) { ShowIcon(*state_icon, mount.propID); }

}  // namespace game
