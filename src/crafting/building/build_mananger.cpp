// Carrying a building or piece, and the modes of free building.
#include "crafting/building/build_mananger.h"

#include <algorithm>

#include "crafting/building/build_data.h"
#include "crafting/building/building_constraints.h"
#include "crafting/items/knapsack_list.h"
#include "engine/nav/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/rendering/material_modify.h"
#include "framework/rendering/material_utils.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;

constexpr engine::Color kValidTint{0, 0.3F, 1, 0.4F};
/// A refused place reads red on grass, sand and planks alike: seen faintly through, red over green turns brown, so
/// the ghost shows more of its own colour there.
constexpr engine::Color kInvalidTint{1, 0, 0.1F, 0.72F};
/// What keeps the ghost from its place is outlined in its red, told apart from the yellow of what is in reach.
constexpr engine::Color kObstacleOutline{1, 0.08F, 0.08F, 1};
/// How far before the player a new object waits until the crosshair finds it a place.
constexpr float kCarryDistance = 4;

void SwitchView(ViewState view, bool isOverlooking = false) {
  ThePlayer().cameraContrlos->SwitchCameraView(view, isOverlooking);
}
bool IsInBuildingView() { return ThePlayer().currentViewState == ViewState::BulidingHalf; }

/// Farm plots and the pen are within the player's reach like any building, but are part of the island.
bool IsFixed(const Node& object) { return object.Tag() == "Cropland" || object.Tag() == PathData::B_Rail_Upgrade; }

/// A solid part often has no looks of its own; the outline then goes round the object that it is part of.
Node& Outlined(Node& solid) {
  // Looks at the node and its direct children; a mesh deeper down does not count.
  const auto hasLooks = [](const Node& node) {
    return node.Get<engine::MeshRenderer>() ||
           std::ranges::any_of(node.Children(), [](const Node* child) { return child->Get<engine::MeshRenderer>(); });
  };
  Node* whole = solid.Parent();
  // The parent is chosen only if the solid shows nothing itself and the parent does.
  return hasLooks(solid) || !whole || !hasLooks(*whole) ? solid : *whole;
}

void SetSolid(const Node& object, bool solid) {
  for (auto* collider : object.GetAllInChildren<engine::Collider>(true)) collider->SetEnabled(solid);
}

void Tint(const Node& node, ColorStyle style) {
  auto* mesh = node.Get<engine::MeshRenderer>();
  if (!mesh) return;
  using Mode = MaterialModify::RenderingMode;
  for (const auto& material : mesh->Materials()) {
    material->color = style == ColorStyle::Blue ? kValidTint : style == ColorStyle::Red ? kInvalidTint : engine::kWhite;
    material->SetFloat("_Wash", style == ColorStyle::Normal ? 0 : 1);
    // Fade mode lets the alpha of the tint show, 0.4 for valid and 0.72 for refused places; Normal
    // goes back to opaque.
    MaterialModify::SetMaterialRenderingMode(*material, style == ColorStyle::Normal ? Mode::Opaque : Mode::Fade);
  }
}

}  // namespace

void BuildMananger::Describe(engine::Fields<BuildMananger>& fields) {
  fields.Add("buildings", &BuildMananger::buildings).Add("buildingsPool", &BuildMananger::buildingsPool);
  fields.Add("selectedImg", &BuildMananger::selectedImg).Add("normalImg", &BuildMananger::normalImg);
}

void BuildMananger::OnCreate() {
  // The first instance created stays in charge; a later one does not replace it.
  if (!instance) instance = this;
}

void BuildMananger::OnFrame() {
  UpdateBulidPos();
  if (isDIY && isDeleteModel) DeleteModelRay();
}

void BuildMananger::UpdateBulidPos() {
  if (!isPickUp || !currentObj) return;
  BuildingConstraints::Hindrance why;
  // What is built belongs to the island, and would vanish with it in a boss area.
  const bool isValid = IsInBuildingView() && FollowAim(*currentObj, why) && GameScene::instance->IsInOpenWorld();
  ShowObstacle(isValid ? nullptr : why.obstacle);
  SetColor(*currentObj, isValid ? ColorStyle::Blue : ColorStyle::Red);
}

// Picks the placement rule by name. Names that match no piece fall through to the rule for
// ordinary buildings, the one rule that is asked to report what is in the way.
bool BuildMananger::FollowAim(Node& carried, BuildingConstraints::Hindrance& why) {
  const engine::Ray aim = Hud().AimRay();
  const std::string& name = carried.Name();
  if (name == piece::kFoundation) return BuildingConstraints::Foundation(carried, aim);
  if (piece::IsWall(name)) return BuildingConstraints::WoodWall(carried, aim);
  if (name == piece::kFloor) return BuildingConstraints::Floor(carried, aim);
  if (name == piece::kStairs) return BuildingConstraints::Stairs(carried, aim, isRotate);
  return BuildingConstraints::ItemBuilding(carried, aim, &why);
}

void BuildMananger::ShowObstacle(Node* obstacle) {
  Node* shown = obstacle ? &Outlined(*obstacle) : nullptr;
  // Compares the outlined objects rather than the obstacles, so that moving between two parts of
  // one object leaves its outline alone.
  if (shown == shownObstacle) return;
  if (Node* former = std::exchange(shownObstacle, shown)) MaterialUtils::instance->Remove3DOutline(*former);
  if (shown) MaterialUtils::instance->Add3DOutline(*shown, kObstacleOutline);
}

void BuildMananger::CreateBuilding(const std::string& name) {
  if (!IsPlaceable(name) || (isPickUp && currentObj->Name() == name)) return;
  // A new object whose carry was cancelled is back in the pool and is used again. The search
  // relies on the plain name that SetName gives below.
  Node* object = buildingsPool->Find(name);
  if (!object) {
    object = &engine::Instantiate("Building/" + name, buildingsPool);
    object->SetName(name);
  }
  ChoseBuilding(object);
}

void BuildMananger::CreateBuildingFromSlot(const ItemGridData& slot, KnapsackList& list) {
  // Must go first: CreateBuilding ignores a name that is already being carried, yet the same kind
  // of building may now come from another slot.
  PutDownOnOri();
  CreateBuilding(PropName(slot.propID));
  if (!isPickUp) return;
  // Set only after the carry has begun, because ChoseBuilding overwrites currentList with its own
  // argument, which is null here.
  carriedItem = {slot.propID, slot.rawIndex};
  currentList = &list;
}

void BuildMananger::ChoseBuilding(Node* object, KnapsackList* list) {
  // Without an argument the building reached last is meant. During a carry currentObj is the
  // carried object instead, so nothing is picked up.
  if (!object) object = isPickUp ? nullptr : currentObj.Get();
  if (!object || IsFixed(*object)) return;

  // The former carry ends while the fields still describe its object. Delete mode ends too, and
  // free building goes on only if the new object is a piece.
  PutDownOnOri();
  if (isDeleteModel) SwitchDeleteModel();
  if (isDIY && !piece::IsPiece(object->Name())) SwitchBuildingModel();
  engine::Log("放置物体{}", object->Name());

  if (!object->Get<BuildingData>()) object->Add<BuildingData>();
  // Colliders and the navigation obstacle stay off during the carry. EndCarry turns them on again,
  // so every way out of a carry must go through it.
  SetSolid(*object, false);
  meshObstacle = object->Get<engine::NavObstacle>();
  if (meshObstacle) meshObstacle->SetEnabled(false);
  MaterialUtils::instance->Remove3DOutline(*object);

  isPickUp = true;
  currentObj = object;
  currentList = list;
  oriParent = object->Parent() ? object->Parent() : buildingsPool.Get();
  // Read before the object gets its new parent: PutDownOnOri returns it to this position, and
  // SaveBulidData finds its record by it.
  oriPos = object->Position();
  object->SetParent(&ThePlayer().GetNode());
  // No record means a new object, which starts 4 units before the player and turned round; a
  // placed one is taken up from where it stands.
  if (!BuildingData::RecordOf(object)) {
    object->SetLocalPosition(engine::kForward * kCarryDistance);
    object->SetLocalEuler({0, 180, 0});
  }
  // A free-build piece is aimed at the sockets of its neighbours, over the shoulder.
  SwitchView(ViewState::BulidingHalf, !piece::IsPiece(object->Name()));
  // Settles the colour and canPut at once instead of in the next frame.
  UpdateBulidPos();
  MarkPieceEntry(object->Name(), true);

  EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, true);
  EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, true);
}

// Prefers the slot that the building came from. If the item has moved, say from slot 3 to slot 7,
// another slot with the same item pays. Null means that there is nothing to pay with.
std::shared_ptr<ItemGridData> BuildMananger::PayingSlot() const {
  if (!carriedItem) return nullptr;
  const auto slot = Pocket().Slot(carriedItem->slot);
  return slot && slot->propID == carriedItem->propID ? slot
                                                     : KnapsackManager::IsContainProp(Pocket(), carriedItem->propID);
}

// Checks everything before it changes anything. Too little wood or a bad place leaves the carry
// going, so the player can try again; a building whose item is gone from the pocket ends it.
void BuildMananger::PutDownBuilding() {
  if (isDeleteModel || !isPickUp) return;
  Node& object = *currentObj;
  const bool isPiece = piece::IsPiece(object.Name());
  if (isPiece && KnapsackManager::GetPropCount(Pocket(), PropID::M_Wood) < kPieceWoodCost) {
    return UI().ShowToast("木材数量不足，无法进行搭建", true);
  }
  if (!canPut || !IsInBuildingView()) return UI().ShowToast("当前位置不能放置", true);

  // A building with a record is only being moved and takes nothing from the pocket; one without a
  // record is new and must be paid for.
  const bool isFromPocket = !isPiece && !BuildingData::RecordOf(&object);
  const auto payment = isFromPocket ? PayingSlot() : nullptr;
  // The pocket may have changed during the carry, or been lost with the player's life.
  if (isFromPocket && !payment) return CancelClick();

  // EndCarry clears currentList and carriedItem, so the list is kept here, and the payment had to
  // be found above.
  KnapsackList* list = currentList;
  EndCarry(*buildings);
  // The object already stands in its new place; oriPos still holds the former one, by which the
  // record of a moved building is found.
  const auto record = SaveBulidData(object, payment ? payment->propID : PropID::Null, oriPos);
  object.Require<BuildingData>().buildData = record;
  if (isPiece) {
    UI().ShowToast("木材 -5", true);
    Inventory().DeductKnapsackProp({PropID::M_Wood}, {kPieceWoodCost});
  } else if (payment) {
    Inventory().ReductionSingleProp(Pocket(), *payment, 1);
    if (list) list->UpdateItemGridDatas(true);
  }
  Inventory().SavePlayerPropData(record->propID, 1, PropGetType::Build);
  SaveProgress();

  if (!isDIY) SwitchView(ViewState::Overall);
  Sound().PlaySound(SoundName::putDown);
  EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, false);
}

void BuildMananger::PutDownOnOri() {
  if (!isPickUp) return;
  // EndCarry empties currentObj, so the position has to be set before it.
  currentObj->SetPosition(oriPos);
  EndCarry(*oriParent);
}

// Undoes what ChoseBuilding did to the object, for placing and cancelling alike. It chooses no
// position; that is up to the caller.
void BuildMananger::EndCarry(Node& parent) {
  Node& object = *std::exchange(currentObj, nullptr);
  isPickUp = false;
  ShowObstacle(nullptr);
  currentList = nullptr;
  carriedItem.reset();

  object.SetParent(&parent);
  // Going through the carrier's space leaves rounding errors in the scale.
  object.SetLocalScale(engine::kOne);
  SetSolid(object, true);
  if (meshObstacle) meshObstacle->SetEnabled(true);
  SetColor(object, ColorStyle::Normal);
  MarkPieceEntry(object.Name(), false);
  EventListener::Dispatch(PathData::Event_UpdateRotateButtonUpActive, false);
}

void BuildMananger::RotateBuilding() {
  if (!isPickUp) return;
  currentObj->Rotate({0, 90, 0});
  isRotate = true;
}

void BuildMananger::CancelClick() {
  // Leaving free building already puts the object back, and the next call then does nothing.
  // Outside free building that call does the work.
  if (isDIY) SwitchBuildingModel();
  PutDownOnOri();
  EventListener::Dispatch(PathData::Event_UpdateBuilddingBtn, false);
  SwitchView(ViewState::Overall);
}

void BuildMananger::SetColor(Node& object, ColorStyle style) {
  // UpdateBulidPos asks in every frame of a carry, so an unchanged colour ends here. The object is
  // compared too, because another one may need the same colour.
  if (style == currentColor && tintedObj == &object) return;
  currentColor = style;
  tintedObj = &object;
  // Red and blue are verdicts on the place; Normal only restores the looks and leaves canPut
  // alone.
  if (style != ColorStyle::Normal) canPut = style == ColorStyle::Blue;
  Tint(object, style);
  for (const Node* child : object.Children()) Tint(*child, style);
}

void BuildMananger::MarkPieceEntry(std::string_view name, bool selected) {
  // A name without an entry in the panel is passed over, so callers need not check for pieces.
  if (Node* entry = Hud().buildingPanel->Require("Scroll View/Content").Find(name)) {
    entry->Require<engine::ui::Image>().sprite = selected ? selectedImg : normalImg;
  }
}

void BuildMananger::SwitchBuildingModel() {
  PutDownOnOri();
  if (isDeleteModel) SwitchDeleteModel();
  isDIY = !isDIY;
  // Forgets the building reached last, so that ChoseBuilding without an argument has nothing to
  // pick up on entering free building.
  if (isDIY) currentObj = nullptr;
  EventListener::Dispatch(PathData::Event_SwitchBuildingModel, isDIY);
  SwitchView(isDIY ? ViewState::BulidingHalf : ViewState::Overall);
}

void BuildMananger::SwitchDeleteModel() {
  isDeleteModel = !isDeleteModel;
  // Carrying and deleting exclude each other: entering puts a carried object back, leaving gives
  // the target its normal colours again.
  isDeleteModel ? PutDownOnOri() : ForgetDeleteTarget();
  EventListener::Dispatch(PathData::Event_SwitchDeleteModel, isDeleteModel);
}

void BuildMananger::DeleteModelRay() {
  const auto hit =
      engine::Raycast(Hud().AimRay(), BuildingConstraints::kReach, engine::LayerMask::Of({"Socket", "Stairs"}));
  Node* target = hit ? &hit->collider->GetNode() : nullptr;
  // The same target, or still none, needs no work. On a change the old target is restored before
  // the new one is tinted.
  if (target == rayTargetObj) return;
  ForgetDeleteTarget();
  rayTargetObj = target;
  if (target) SetColor(*target, ColorStyle::Blue);
}

void BuildMananger::ForgetDeleteTarget() {
  if (Node* target = std::exchange(rayTargetObj, nullptr)) SetColor(*target, ColorStyle::Normal);
}

void BuildMananger::DeleteBuild() {
  Node* target = rayTargetObj;
  if (!target) return;
  const auto isItsRecord = [&](const auto& record) { return record->Matches(target->Name(), target->Position()); };
  // The record decides: an object that matches none in the save is left standing, and nothing is
  // saved.
  if (std::erase_if(Progress().buildData, isItsRecord) == 0) return;
  // Cleared before the object goes, so that ForgetDeleteTarget does not try to recolour it later.
  rayTargetObj = nullptr;
  target->SetActive(false);
  target->Destroy();
  SaveProgress();
}

}  // namespace game
