/*
 * Puts a chosen weapon into the player's hand, keeps track of the slot whose durability it uses,
 * finds its targets and swaps armour models. SwitchWeapon sets the player's currentWeaponProp,
 * then ShowWeaponModel stores the matching model in it; SpecialWeaponCheck takes the muzzle from
 * that model, so a switch must have come first. A launcher's rocket is turned by AimRocket with
 * the hit that CastShot finds. Changes of armour end in FillInOutfit, which works out the visible
 * clothes from the armour models that are active.
 */
#include "world/player/weapon_ctrl.h"

#include <algorithm>

#include "creatures/bosses/boss_ai.h"
#include "engine/anim/aim_solver.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/equipment_model_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/projectiles/rocket.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;

constexpr float kRocketSpeed = 30;

std::shared_ptr<ItemGridData> MainSlot() { return EquipmentColumn().Slot(KnapsackManager::kMainWeaponSlot); }

// Logs and returns null for anything that is not armour, and the callers then stop. SumOverArmour
// does its own lookup, since the column also holds weapons and those are no error there.
std::shared_ptr<EquipmentProp> ArmourPiece(PropID id) {
  auto piece = KnapsackManager::GetPropData<EquipmentProp>(id);
  if (!piece) engine::Log("不是装备ID：{}:{}", static_cast<int>(id), KindDigit(id));
  return piece;
}

}  // namespace

void WeaponCtrl::Describe(engine::Fields<WeaponCtrl>& fields) {
  fields.Add("flamethrowerEffect", &WeaponCtrl::flamethrowerEffect).Add("outfit", &WeaponCtrl::outfit);
}

void WeaponCtrl::OnCreate() { playerCtrl = &GetNode().Require<PlayerCtrl>(); }

std::shared_ptr<ItemGridData> WeaponCtrl::MainWeaponOrFist() {
  auto slot = MainSlot();
  // The fist is a new record that belongs to no slot. SetCurrentWeaponHp skips it by its id, so it
  // does not wear out.
  return slot && !slot->IsEmpty() ? slot : std::make_shared<ItemGridData>(PropID::W_Fist, 1, 0, 0, 0);
}

// An id that is no weapon returns before anything changes, so the player keeps what he holds. A
// null slot is looked up as Null.
void WeaponCtrl::SwitchWeapon(const std::shared_ptr<ItemGridData>& itemGridData, bool isSave) {
  const PropID id = itemGridData ? itemGridData->propID : PropID::Null;
  const auto weapon = KnapsackManager::GetPropData<WeaponProp>(id);
  if (!weapon) {
    engine::Log("不是武器ID：{}:{}", static_cast<int>(id), KindDigit(id));
    return;
  }
  heldSlot = isSave ? MainSlot() : itemGridData;
  PlayerCtrl& player = *playerCtrl;
  // Has to come before ShowWeaponModel, which writes the model into whatever currentWeaponProp
  // points to.
  player.currentWeaponProp = weapon;
  player.aimIK->SetEnabled(false);

  // A gun leaves the building view but not the aiming view, and a melee weapon the other way round.
  const bool isBuilding = player.currentViewState == ViewState::BulidingHalf;
  // The two sides are equal for a gun in the building view and for a melee weapon outside it. The
  // second case includes the free view, where the call asks for the view already in use.
  if (IsGun(*weapon) == isBuilding) player.cameraContrlos->SwitchCameraView(ViewState::Overall);
  GameScene::instance->gamePanel->switchView_bt->SetActive(IsGun(*weapon));
  ShowWeaponModel(PropName(id));

  if (!isSave) return;
  // Saves the main slot itself, not the record passed in, so the two can differ.
  // PlayerCtrl::PutToolAway later returns to this weapon.
  Progress().saveWeapon = MainSlot();
  SaveProgress();
}

// Each model's name must match its item's name. If none does, all the models are hidden and node3D
// keeps its former value.
void WeaponCtrl::ShowWeaponModel(std::string_view name) {
  for (Node* model : playerCtrl->weaponParent->Children()) {
    model->SetActive(model->Name() == name);
    if (model->Name() == name) playerCtrl->currentWeaponProp->node3D = model;
  }
}

std::shared_ptr<ItemGridData> WeaponCtrl::HeldSlot() const {
  const PropID held = playerCtrl->currentWeaponProp->propID;
  if (heldSlot && heldSlot->propID == held) return heldSlot;
  // The knapsack has been rearranged since, and the slot holds something else.
  const auto equipped = KnapsackManager::IsContainProp(EquipmentColumn(), held);
  // The worn column is searched before the pocket, so with the same weapon in both, the equipped
  // one is found.
  return equipped ? equipped : KnapsackManager::IsContainProp(Pocket(), held);
}

void WeaponCtrl::SetCurrentWeaponHp(const std::shared_ptr<ItemGridData>& itemGridData, int hpValue) {
  if (!itemGridData || itemGridData->propID == PropID::W_Fist ||
      KindDigit(itemGridData->propID) != static_cast<int>(PropType::Weapon)) {
    return;
  }
  // The value is a change, not a new total: with -5, 12 becomes 7, and 5 becomes 0 and breaks.
  itemGridData->hp += hpValue;
  if (itemGridData->hp <= 0) {
    // The broken weapon has to go first, because MainWeaponOrFist reads the main slot next and
    // would otherwise find the same weapon there.
    KnapsackManager::DestroyProp(*itemGridData);
    playerCtrl->SwitchWeapon(MainWeaponOrFist(), true);
    UI().ShowToast("武器已损坏", false);
  }
  EventListener::Dispatch(PathData::Event_UpdateGameCtrlMainButton);
}

void WeaponCtrl::GetOptionalEnamy(float dis) {
  const engine::Vec3 position = GetNode().Position();
  const auto distance = [&](const EnemyAI* creature) {
    return glm::distance(creature->GetNode().Position(), position);
  };

  auto& targets = playerCtrl->optionalEnemys;
  targets.clear();
  const auto gather = [&](const Node& list, auto&& isTarget) {
    for (const Node* child : list.Children()) {
      // Inactive children are passed over, and so are children without an EnemyAI.
      EnemyAI* creature = child->IsActiveSelf() ? child->Get<EnemyAI>() : nullptr;
      if (creature && distance(creature) <= dis / kCentimetresPerMetre && isTarget(*creature))
        targets.emplace_back(creature);
    }
  };
  gather(*GameScene::instance->enemyList, [](const EnemyAI&) { return true; });
  // Ordinary creatures that are dying stay on the list, while a dying boss is left out.
  gather(*GameScene::instance->dieList,
         [](const EnemyAI& creature) { return creature.isDying && !dynamic_cast<const BossAI*>(&creature); });
  // Puts the nearest creature first. Creatures at equal distance keep the order of gathering, so
  // those from enemyList come before those from dieList.
  std::ranges::stable_sort(targets, {}, distance);
}

std::optional<engine::RayHit> WeaponCtrl::CastShot() const {
  // The ray starts at the camera, behind the player's own back. His followers close in on whatever he fights,
  // and would stop every shot.
  static const auto kTargets =
      engine::LayerMask::Except({"notTerrain", "Player", "Mount", "MountBullet", "EnemyBullet"});
  const float range = ShotMetres(*playerCtrl->currentWeaponProp);
  return engine::Raycast(GameScene::instance->gamePanel->AimRay(), range, kTargets);
}

bool WeaponCtrl::SpecialWeaponCheck() {
  const WeaponProp& weapon = *playerCtrl->currentWeaponProp;
  const bool isLauncher = weapon.propID == PropID::W_Small_RPG || weapon.propID == PropID::W_Big_RPG;
  if (!isLauncher && weapon.propID != PropID::W_Stun_Gun && weapon.propID != PropID::W_Ice_Gun) return false;

  // The muzzle is found by its place among the model's children: the second for a launcher, the
  // first for the two guns. Its local position fits the effect because both hang from the weapon's
  // model.
  const Node& muzzle = weapon.node3D->Child(isLauncher ? 1 : 0);
  Node& shot = Assets().GetEffect(weapon.node3D->Name(), weapon.node3D, muzzle.LocalPosition());
  shot.SetLocalRotation(muzzle.LocalRotation());
  if (isLauncher) {
    shot.Require<RpgMove>().speed = kRocketSpeed;
    AimRocket(shot);
  }
  return true;
}

/// A launcher lies level on the shoulder, so its rocket has to be turned to where the crosshair points.
void WeaponCtrl::AimRocket(Node& rocket) const {
  const engine::Ray sight = GameScene::instance->gamePanel->AimRay();
  const auto hit = CastShot();
  const engine::Vec3 toGoal = hit ? hit->point - rocket.Position() : sight.direction;
  // The sight line starts at the camera, so it can hit something that lies behind the rocket. With
  // the sight along +z, a rocket at z 2 and a hit at z 1.5, the product is -0.5, and the rocket
  // follows the sight instead of flying backwards.
  const engine::Vec3 course = glm::dot(toGoal, sight.direction) > 0 ? toGoal : sight.direction;
  // The rocket's nose is its negative up axis. The turn that brings it onto the course is applied
  // in world space, on top of the rotation it already has.
  rocket.SetRotation(engine::FromToRotation(-rocket.Up(), engine::Normalized(course)) * rocket.Rotation());
}

int WeaponCtrl::SumOverArmour(int EquipmentProp::*value) {
  int sum = 0;
  for (const auto& slot : EquipmentColumn().propDataList) {
    if (const auto piece = KnapsackManager::GetPropData<EquipmentProp>(slot->propID)) sum += std::max(0, *piece.*value);
  }
  return sum;
}

// The sum is the defence that DamageThroughArmour halves as a percentage: 40 takes off 20%, so a
// blow of 50 costs 40.
int WeaponCtrl::GetEquipmentDefensValue() const { return SumOverArmour(&EquipmentProp::defense); }

void WeaponCtrl::SwitchEquipment(PropID propID) {
  const auto piece = ArmourPiece(propID);
  if (!piece) return;
  for (Node* model : playerCtrl->equipmentParent->Children()) {
    // Only models for the same place on the body are touched, so a new helmet replaces the old one
    // and leaves the boots alone.
    if (model->Require<EquipmentModelData>().equipmentType != piece->equipmentType) continue;
    model->SetActive(model->Name() == PropName(propID));
  }
  FillInOutfit();
}

// This only puts pieces on; armour that has left the column stays visible until DischargeEquipment
// hides it.
void WeaponCtrl::UpdateEquipments() {
  for (const auto& slot : EquipmentColumn().propDataList) {
    if (KindDigit(slot->propID) == static_cast<int>(PropType::Equipment)) SwitchEquipment(slot->propID);
  }
}

void WeaponCtrl::DischargeEquipment(PropID propID) {
  if (!ArmourPiece(propID)) return;
  if (Node* model = playerCtrl->equipmentParent->Find(PropName(propID))) model->SetActive(false);
  FillInOutfit();
}

// Works everything out afresh from the active armour models, so it must run after they have been
// changed.
void WeaponCtrl::FillInOutfit() {
  const auto placeOf = [](const Node* model) { return model->Require<EquipmentModelData>().equipmentType; };
  for (Node* garment : outfit->Children()) {
    garment->SetActive(std::ranges::none_of(playerCtrl->equipmentParent->Children(), [&](const Node* armour) {
      return armour->IsActiveSelf() && placeOf(armour) == placeOf(garment);
    }));
  }
}

}  // namespace game
