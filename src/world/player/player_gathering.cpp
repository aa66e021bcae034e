// The pick button: gathering with a tool, picking by hand, and opening loot.

#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/config/table_rows.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/lottery/main_box_assets.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_ctrl.h"
#include "world/props/drops.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

constexpr int kPackageGold = 20;
constexpr float kGatherFade = 0.03F;
constexpr float kToolReach = 1.1F;

// An empty tool list gives Null, which is neither an axe nor a pickaxe, so Pickup then shows no
// hint about a missing tool.
PropID FirstTool(const Prop3D& prop) {
  const auto& tools = prop.mapAssetsGoData->getTool;
  return tools.empty() ? PropID::Null : tools.front();
}

bool IsAxe(PropID tool) { return tool == PropID::W_Rock_Axe || tool == PropID::W_Iron_Axe; }
bool IsPickaxe(PropID tool) { return tool == PropID::W_Rock_PickAxe || tool == PropID::W_Iron_PickAxe; }

// The trees are recognised by a range, so this depends on the order of PropID: any value placed
// between D_Coconut_Tree and D_JunJun_Tree counts as wooden too.
bool IsWooden(PropID id) {
  return (id >= PropID::D_Coconut_Tree && id <= PropID::D_JunJun_Tree) || id == PropID::D_Bucket;
}

/// The main weapon if it will do, else the second, else the first such tool in the pocket.
std::shared_ptr<ItemGridData> FindTool(const std::vector<PropID>& tools) {
  // The order of the two slots decides which tool wears down when several would do. A slot can be
  // null, so it is tested before its id is read.
  for (const int number : {KnapsackManager::kMainWeaponSlot, KnapsackManager::kSecondWeaponSlot}) {
    auto slot = EquipmentColumn().Slot(number);
    if (slot && std::ranges::count(tools, slot->propID) > 0) return slot;
  }
  return KnapsackManager::GetPropArrFirstProp(Pocket(), tools);
}

void OpenChest(const Prop3D& chest) {
  auto* contents = chest.GetNode().Get<MainBoxAssets>();
  if (!contents) return;
  // The contents have to be made before the panel opens, because a chest's list may still have no
  // entries at this point.
  if (contents->knapsackData->propDataList.empty()) contents->InitMainBoxData();
  UI().ShowPickupAssetsPanel(chest.propID);
}

}  // namespace

bool PlayerCtrl::CanGather(const Prop3D& prop) const {
  return prop.IsAvailable() && (prop.IsPickedByHand() || FindTool(prop.mapAssetsGoData->getTool));
}

// An object within reach goes before a creature's loot. What is picked by hand needs no tool; for
// the rest the tool is looked up again on each press and kept in gatherWeapon, which PickupDipose
// wears down and PutToolAway reads.
void PlayerCtrl::Pickup() {
  if (!currentProp3D) {
    if (currentEnemy) UI().ShowPickupAssetsPanel(currentEnemy->prop);
    return;
  }
  if (currentProp3D->IsPickedByHand()) {
    // While an animation still locks the player the press makes no sound, though the switch of
    // state is requested all the same.
    if (!isWaitAnimFinish && !IsDead()) Sound().PlaySound(SoundName::get);
    SwitchState(PlayerState::Pickup);
    return;
  }

  gatherWeapon = FindTool(currentProp3D->mapAssetsGoData->getTool);
  if (gatherWeapon) {
    if (gatherWeapon->propID != currentWeaponProp->propID) SwitchWeapon(gatherWeapon, false);
    SwitchState(PlayerState::Pickup);
  } else if (IsAxe(FirstTool(*currentProp3D))) {
    UI().ShowToast("需要石斧或者铁斧", true);
  } else if (IsPickaxe(FirstTool(*currentProp3D))) {
    UI().ShowToast("需要石镐或者铁镐", true);
  }
}

void PlayerCtrl::PlayGatherAnim() {
  // No object in reach counts as the bare fist and plays Gether_1. A Null tool is not the fist, so
  // it ends up with Gether_2, like a pickaxe.
  const PropID tool = currentProp3D ? FirstTool(*currentProp3D) : PropID::W_Fist;
  animator->SetLayerWeight(AnimLayer::Anim_UpperBody, 0);
  PlayWholeBody(tool == PropID::W_Fist ? "Gether_1" : IsAxe(tool) ? "Gether_3" : "Gether_2", kGatherFade);
}

void PlayerCtrl::PickupTakeAnimEvent() {
  // The object is tested again because time passes between the press and this moment of the
  // animation, and it may be gone or used up by then.
  if (!currentProp3D || !currentProp3D->IsAvailable()) return;
  if (currentProp3D->IsPickedByHand()) {
    PickByHand(*currentProp3D);
  } else {
    PickupDipose(*currentProp3D);
  }
}

void PlayerCtrl::PickByHand(Prop3D& prop) {
  if (prop.propID == PropID::D_MainBox) {
    OpenChest(prop);
    return;
  }
  if (prop.propID == PropID::D_Package) {
    DataManager::instance->UpdateGold(kPackageGold);
    UI().ShowToast(fmt::format("金币 x{}", kPackageGold), true);
  } else if (!GatherIntoPocket(DropsOf(*prop.mapAssetsGoData))) {
    UI().ShowToast(PathData::Toast_PocketFull, true);
    return;
  }
  // Reached only once the gold or the drops have been handed over. A full pocket returns earlier,
  // so the object stays and can be picked again.
  prop.HideProp();
}

void PlayerCtrl::PickupDipose(Prop3D& prop) {
  if (!gatherWeapon || gatherWeapon->IsEmpty()) return;

  const engine::Node& node = prop.GetNode();
  const bool isWooden = IsWooden(prop.propID);
  const engine::Vec3 middle = (isWooden ? node.LastChild() : node.Child(0)).Position();
  // The chips fly from the tool's head, not from the inside of a boulder, and outlast the object's last hit.
  const engine::Vec3 hand{GetNode().Position().x, middle.y, GetNode().Position().z};
  // The start point shares the height of the object's middle, so the step is level. With the
  // middle 3 away the chips appear 1.1 from the player; with it 0.8 away they appear at the middle
  // itself.
  Assets().GetEffect(isWooden ? "Wood" : "Stone", nullptr, engine::MoveTowards(hand, middle, kToolReach));
  Sound().PlaySound(isWooden ? "tree" : "mine");

  // This can break the tool and put another weapon into the hand: one with 5 durability left drops
  // to 0. The object still gives its yield below, so the last hit counts.
  weaponCtrl->SetCurrentWeaponHp(gatherWeapon, -WeaponCtrl::kWear);
  prop.ExtractPickUpProp();
  EventListener::Dispatch(PathData::Event_UpdateGoodsTabs);
}

void PlayerCtrl::PutToolAway() {
  const auto saved = Progress().saveWeapon;
  // While he rides nothing is cleared, so a later call can still bring the saved weapon back.
  // Kinds are compared, not slots: a tool of the saved weapon's own kind stays in the hand.
  if (!gatherWeapon || !saved || gatherWeapon->propID == saved->propID || IsRiding()) return;
  engine::Log("切换回去");
  SwitchWeapon(saved, true);
  gatherWeapon = nullptr;
}

}  // namespace game
