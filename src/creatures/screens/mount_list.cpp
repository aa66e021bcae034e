/*
 * Draws the owned mounts as a grid of cells, keeps one cell selected and passes the player's
 * orders for it to MountManager. The selection is a cell, not a record: Selected looks the record
 * up in the progress record by the cell's place among its siblings. Showing the list, or an
 * Event_UpdateMountPanel while it runs, redraws the cells and then the panels of the selected
 * mount, while a click on a filled cell redraws only the panels. The preview model is held in
 * currentMountUI from ShowPropMessage until PutPreviewAway hands it back.
 */
#include "creatures/screens/mount_list.h"

#include "crafting/items/prop_msg_panel.h"
#include "creatures/mounts/mount_manager.h"
#include "creatures/screens/mount_material_panel.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {

using engine::Node;
using engine::ui::Image;
using engine::ui::Text;

namespace {

bool IsOut(const MountSaveData& mount) { return MountManager::Instance().FindInCurrentMounts(mount.soleID); }

// The value's text belongs to the row's first child, so a row needs that child and it has to carry
// a Text.
void ShowStat(Text& row, std::string label, std::string value) {
  row.GetNode().SetActive(true);
  row.SetText(std::move(label));
  row.GetNode().Child(0).Require<Text>().SetText(std::move(value));
}

}  // namespace

void MountList::Describe(engine::Fields<MountList>& fields) {
  fields.Add("group", &MountList::group).Add("checked_img", &MountList::checked_img);
  fields.Add("materialPanel", &MountList::materialPanel).Add("statePanel", &MountList::statePanel);
  fields.Add("propMsgPanel", &MountList::propMsgPanel).Add("rawImage", &MountList::rawImage);
  fields.Add("wxf", &MountList::wxf).Add("zqsl", &MountList::zqsl).Add("followBtn", &MountList::followBtn);
  fields.Add("qcz", &MountList::qcz).Add("injured", &MountList::injured);
  fields.Method("OnReleaseClick", &MountList::OnReleaseClick).Method("OnDeleteClick", &MountList::OnDeleteClick);
  fields.Method("OnSetCurrentMountClick", &MountList::OnSetCurrentMountClick);
}

void MountList::OnCreate() { EventListener::On(PathData::Event_UpdateMountPanel, this, &MountList::OnMountsChanged); }

// Goes to cell 0 even when nothing is owned: Selected is then null, so InitItemGrid hides the
// frame and the values.
void MountList::InitView() {
  const SaveModuleData& progress = Progress();
  wxf->GetNode().Parent()->SetActive(progress.MountSaveDataList.empty());
  zqsl->SetText(fmt::format("宠物数量:{}/{}", progress.MountSaveDataList.size(), progress.mountListCount));
  RedrawCells();
  InitItemGrid(0);
}

void MountList::OnMountsChanged(bool isInit) {
  // A hidden list is drawn afresh when it is shown, and must not take the preview from the visible one.
  if (!IsRunning()) return;
  // InitView moves the selection to the first cell, so the liked foods have to be redrawn for it.
  if (isInit) {
    InitView();
    return EventListener::Dispatch(PathData::Event_UpdateLikeFood);
  }
  // The selection stays on its cell here; only what the cells and the panels show is brought up to
  // date.
  RedrawCells();
  UpdateMountMsgPanel();
}

// Every child of group must be a cell, and its place there is also the index of its record.
void MountList::RedrawCells() const {
  for (const Node* cell : group->Children()) cell->Require<MounItemGrid>().InitView();
}

void MountList::InitItemGrid(int index) {
  Node& cell = group->Child(index);
  currentItemGrid = &cell.Require<MounItemGrid>();
  checked_img->SetParent(&cell, engine::Keep::LocalPlace);
  checked_img->SetSiblingIndex(0);
  checked_img->SetActive(Selected() != nullptr);
  UpdateMountMsgPanel();
}

int MountList::SelectedIndex() const { return Selected() ? currentItemGrid->GetNode().SiblingIndex() : 0; }

// Looked up afresh at each call, so once the owned list changes the same cell may give another
// mount or none. With two records, cell 2 gives null.
std::shared_ptr<MountSaveData> MountList::Selected() const {
  return currentItemGrid ? currentItemGrid->GetItemGridData() : nullptr;
}

void MountList::UpdateMountMsgPanel() {
  const auto mount = Selected();
  propMsgPanel->GetNode().SetActive(mount != nullptr);
  rawImage->SetActive(mount != nullptr);
  if (followBtn) followBtn->SetActive(mount && !IsOut(*mount));
  if (!mount) return PutPreviewAway();

  // Has to follow the activation above, as it hides the message panel again for a mount without a
  // config row.
  ShowPropMessage(*mount);
  // With kWeakPercent at 30, a mount with 30 of 100 hit points gets the state panel and one with
  // 31 the material panel.
  const bool isWeak = MountManager::IsWeak(*mount);
  statePanel->GetNode().SetActive(isWeak);
  materialPanel->GetNode().SetActive(!isWeak);
  if (isWeak) {
    statePanel->UpdateStatePanel(*mount);
  } else {
    materialPanel->UpdateMaterial(*mount);
  }
}

void MountList::ShowPropMessage(const MountSaveData& mount) {
  const MapAssetsZooData* row = PropData::GetMountData(mount);
  const auto kind = PropName(mount.propID);
  // Previews are told apart by kind alone: a second mount of the same kind does not send the shown
  // one back, another kind does.
  if (!currentMountUI || currentMountUI->Name() != kind) PutPreviewAway();
  propMsgPanel->GetNode().SetActive(row != nullptr);
  if (!row) return;

  propMsgPanel->propName->SetText(row->name);
  if (propMsgPanel->icon) ShowIcon(*propMsgPanel->icon, row->skin);
  ShowStat(*propMsgPanel->property_value_1, "攻击", std::to_string(row->atkValue));
  ShowStat(*propMsgPanel->property_value_2, "等级", fmt::format("LV.{}", mount.lv));
  ShowStat(*propMsgPanel->property_value_3, "生命", fmt::format("{}/{}", mount.hp, row->hp));
  // A damaged save may list a boss, which has no preview.
  if (engine::Template::Find(fmt::format("MountUICamera/{}", kind))) currentMountUI = &Assets().GetMountUI(kind);
}

void MountList::PutPreviewAway() {
  // The handle is emptied before the preview goes back, so a second call does nothing. Without an
  // assets manager the handle is only dropped.
  const Node* preview = std::exchange(currentMountUI, nullptr);
  if (preview && AssetsManager::instance) Assets().RecycleMountUI(preview->Name());
}

void MountList::OnReleaseClick() {
  const auto mount = Selected();
  if (!mount) return UI().ShowToast("未选中宠物", true);
  MountManager::Instance().MountRest(mount->soleID);
}

// A mount that is out must be sent home first. The local shared_ptr keeps the record alive while
// RemoveMount works on it.
void MountList::OnDeleteClick() {
  const auto mount = Selected();
  if (!mount) return;
  if (IsOut(*mount)) return UI().ShowToast("无法放生使用中的宠物", true);
  MountManager::Instance().RemoveMount(mount);
}

void MountList::OnSetCurrentMountClick() {
  const auto mount = Selected();
  if (!mount) return;
  if (MountManager::IsWeak(*mount)) return UI().ShowToast("当前宠物生命值过低，无法跟随", true);
  MountManager::Instance().SendOut(mount->soleID);
}

std::shared_ptr<MountSaveData> MounItemGrid::GetItemGridData() const {
  const auto& owned = Progress().MountSaveDataList;
  const int index = GetNode().SiblingIndex();
  return index < std::ssize(owned) ? owned[index] : nullptr;
}

// With a capacity of 4, cells 0 to 3 are open and cell 4 is the first locked one.
bool MounItemGrid::IsLocked() const { return GetNode().SiblingIndex() >= Progress().mountListCount; }

void MounItemGrid::InitView() const {
  const Node& cell = GetNode();
  const auto mount = GetItemGridData();
  cell.Require("lock_img").SetActive(IsLocked());
  cell.Require("img").SetActive(mount != nullptr);
  cell.Require("lv").SetActive(mount != nullptr);
  Node& badge = cell.Require("di");
  badge.SetActive(mount && (MountManager::IsWeak(*mount) || IsOut(*mount)));
  if (!mount) return;

  ShowIcon(cell.Require<Image>("img"), mount->propID);
  // The label named lv carries the display name of the kind, not the level.
  SetLabel(cell, "lv", PropDisplayName(mount->propID));
  const MountList& list = *cell.GetInParents<MountList>();
  // Weak wins over out: a mount that is both shows the injured badge.
  badge.Require<Image>("stateTag").sprite = MountManager::IsWeak(*mount) ? list.injured : list.qcz;
}

void MounItemGrid::OnPointerClick(const engine::ui::PointerEvent& /*event*/) {
  Sound().PlaySound("button");
  // The mount is tested before the lock, so one in a cell beyond the capacity can still be
  // selected. An empty unlocked cell only plays the sound.
  if (GetItemGridData()) {
    GetNode().GetInParents<MountList>()->InitItemGrid(GetNode().SiblingIndex());
    EventListener::Dispatch(PathData::Event_UpdateLikeFood);
  } else if (IsLocked()) {
    UI().ShowToast("升级营地兽栏，解锁更多位置", true);
  }
}

}  // namespace game
