/*
 * Fills a prize list and shows the selected prize with its texts, value bars and a model seen by a
 * separate camera. UpdateItems copies the rows, fits the cells and selects the first;
 * UpdatePropMsg, which the cells' clicks also call, refreshes everything that depends on the
 * selection. The camera is looked up once at creation, runs only while the panel is enabled, and
 * carries the stand for the models as its first child. Pointer events on the picture merely set a
 * flag on the current model, which then turns itself.
 */
#include "progression/lottery/jackpot_panel.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/config/variable.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/widgets.h"
#include "framework/util/rotators.h"
#include "progression/rewards/panel_helpers.h"

namespace game {

using engine::Node;
using engine::ui::Image;

namespace {

constexpr float valueWidth = 394;
constexpr float valueHeight = 30;
// A probability of 20 prints 20 but fills 80 of 100, a bar 0.8 * 394 = 315.2 wide.
constexpr int kCertain = 100;
/// The diagonal, in metres, of a model that fills the picture however it is turned.
constexpr float kExhibitSize = 2.1F;

void ShowValue(const Node& row, int value, int filled, int full) {
  // Without the casts the integer division would give 0 for every bar that is not full. A value
  // above `full` makes the bar wider than valueWidth.
  const float share = static_cast<float>(filled) / static_cast<float>(full);
  row.Child(0).Child(0).Require<engine::ui::Rect>().SetSize({share * valueWidth, valueHeight});
  SetLabel(row, "textValue", std::to_string(value));
}

void FitToStand(Node& model, const Node& stand) {
  const engine::Bounds bounds = model.Require<engine::MeshRenderer>().LocalBounds();
  // A model with a diagonal of 4.2 is scaled to 0.5.
  model.SetLocalScale(engine::Vec3(kExhibitSize / glm::length(bounds.Size())));
  // This puts the middle of the mesh, not the node's origin, on the stand. It has to follow the
  // scaling, which moves that middle in the world.
  model.SetPosition(model.Position() + stand.Position() - model.ToWorld(bounds.Center()));
}

/// Null when it has no child of that name.
Node* ShowOnlyChild(const Node& parent, std::string_view name) {
  for (Node* child : parent.Children()) child->SetActive(child->Name() == name);
  return parent.Find(name);
}

}  // namespace

void JackpotPanel::Describe(engine::Fields<JackpotPanel>& fields) {
  fields.Add("items", &JackpotPanel::items).Add("propertyBg", &JackpotPanel::propertyBg);
  fields.Add("propName", &JackpotPanel::propName).Add("propMsg", &JackpotPanel::propMsg);
  fields.Add("item_sprite", &JackpotPanel::item_sprite).Add("checked_sprite", &JackpotPanel::checked_sprite);
  fields.Method("OnRawImgClick", &JackpotPanel::OnRawImgClick).Method("OnRawImgExit", &JackpotPanel::OnRawImgExit);
  fields.Method("OnRawImgDrag", &JackpotPanel::OnRawImgDrag).Method("CloseClick", &JackpotPanel::CloseClick);
}

// The panel also works without this camera; it then shows no model.
void JackpotPanel::OnCreate() { ui3DCamera = engine::FindNode("UI3DCamera"); }

void JackpotPanel::OnEnable() {
  Init();
  if (ui3DCamera) ui3DCamera->Require<engine::Camera>().SetEnabled(true);
}

void JackpotPanel::OnDisable() {
  OnPanelHidden();
  if (ui3DCamera) ui3DCamera->Require<engine::Camera>().SetEnabled(false);
}

void JackpotPanel::UpdateItems(const std::vector<LotteryData>& rows) {
  // Leaves the previous list on show. Going on would fail at the end, where UpdatePropMsg(0) needs
  // a first row.
  if (rows.empty()) return engine::LogError("数据不存在");
  lotterData = rows;
  ClipLength();
  for (int i = 0; i < std::ssize(rows); ++i) {
    const Node& cell = items->Child(i);
    SetLabel(cell, "name", PropDisplayName(rows[i].propID));
    ShowIcon(cell.Require<Image>("img"), rows[i].propID);
    // The click keeps only the index, and UpdatePropMsg reads the row from the copy in lotterData,
    // since the caller's rows may be gone by then.
    BindClick(cell, {this, [this, i] { UpdatePropMsg(i); }});
  }
  UpdatePropMsg(0);
}

void JackpotPanel::ClipLength() { FitCells(*items, static_cast<int>(lotterData.size())); }

void JackpotPanel::UpdatePropMsg(int index) {
  const LotteryData& row = lotterData.at(index);
  const auto prop = KnapsackManager::GetPropData(row.propID);
  // For an id outside the catalogue the previous prize stays on show and keeps its highlight.
  if (!prop) return;
  propName->SetText(prop->name);
  propMsg->SetText(prop->message);
  ShowValues(*prop, row.probability);
  for (int i = 0; i < items->ChildCount(); ++i) {
    items->Child(i).Require<Image>().sprite = i == index ? checked_sprite : item_sprite;
  }
  if (ui3DCamera) Update3DModel(*prop);
}

void JackpotPanel::ShowValues(const Prop& prop, int probability) {
  // Other kinds of item leave the bars as they were. The casts below depend on this test, because
  // whatever is not a weapon is treated as equipment.
  if (!prop.IsWeapon() && !prop.IsEquipment()) return;
  const bool isWeapon = prop.IsWeapon();
  const int strength =
      isWeapon ? static_cast<const WeaponProp&>(prop).atkValue : static_cast<const EquipmentProp&>(prop).defense;
  SetLabel(propertyBg->Child(0), "caption", isWeapon ? "攻击" : "防御");
  ShowValue(propertyBg->Child(0), strength, strength,
            isWeapon ? Variable::weaponMaxAtkValue : Variable::equipmentMaxDesValue);
  ShowValue(propertyBg->Child(1), prop.hp, prop.hp, isWeapon ? Variable::weaponMaxHp : Variable::equipmentMaxHp);
  // The rarer the prize, the longer its bar.
  ShowValue(propertyBg->Child(2), probability, kCertain - probability, kCertain);
}

void JackpotPanel::Update3DModel(const Prop& prop) {
  const std::string listName = prop.IsWeapon() ? "weaponList" : "equipmentList";
  Node& stand = ui3DCamera->Child(0);
  // Each list is created when first needed and then kept. It gets the name that this Find and the
  // next line look for.
  if (!stand.Find(listName)) engine::Instantiate("Weapon/" + listName, &stand).SetName(listName);
  // The inner call hides the other list, the outer one every model but the prize's. A model is
  // found by its node name, which must equal the item's PropName.
  Node* model = ShowOnlyChild(*ShowOnlyChild(stand, listName), PropName(prop.propID));
  currentShowModel = model ? model->Get<ModelRoteteCtrl>() : nullptr;
  if (model) FitToStand(*model, stand);
}

void JackpotPanel::OnRawImgClick() {
  // OnRawImgDrag comes here too, so a drag after an exit takes hold of the model again.
  if (currentShowModel) currentShowModel->isClick = true;
}

void JackpotPanel::OnRawImgExit() {
  engine::Log("离开");
  if (currentShowModel) currentShowModel->isClick = false;
}

}  // namespace game
