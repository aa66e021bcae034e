// What comes within the player's reach, and the buttons that it brings up.

#include <algorithm>
#include <tuple>

#include "creatures/ai/enemy_ai.h"
#include "creatures/bosses/skill_indicator.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/config/path_data.h"
#include "framework/config/table_rows.h"
#include "framework/events/event_listener.h"
#include "framework/items/prop.h"
#include "framework/rendering/material_utils.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/hud/game_panel.h"
#include "world/player/building_contacts.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"
#include "world/scene/teleport_pad.h"

namespace game {
namespace {

using engine::Node;

/// What the pick button says that it will do, in words and as a picture.
struct PickAction {
  const char* label;
  const char* icon;
};
constexpr PickAction kTake{"拿取", "Hud/pick"};
constexpr PickAction kChop{"砍伐", "Sprite2D/W_Iron_Axe"};
constexpr PickAction kMine{"挖矿", "Sprite2D/W_Iron_PickAxe"};
constexpr PickAction kOpen{"打开", "Kit/chest_open"};

bool HasParentNamed(const Node& node, std::string_view name) { return node.Parent() && node.Parent()->Name() == name; }

PickAction ActionOn(const Node& prop) {
  const bool isStruck = prop.Find("effectPoint") != nullptr;
  if (isStruck && HasParentNamed(prop, "Tree")) return kChop;
  if (isStruck && HasParentNamed(prop, "Mineral")) return kMine;
  return prop.Name() == "MainBox" ? kOpen : kTake;
}

void ShowPickButton(bool show, PickAction action = kTake) {
  EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, show);
  const Node& button = *GameScene::instance->gamePanel->pickUpButton;
  SetLabel(button, "Text", action.label);
  ShowIcon(button.Require<engine::ui::Image>("icon"), action.icon);
}

void ShowMountButtons(bool ride, bool follow, bool rest) {
  EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, ride, false);
  EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, follow);
  EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, rest);
}

void TellTutorialOf(PropID reached) {
  if (GuidanceMananger::instance) GuidanceMananger::instance->CheckButtonGuide(reached);
}

void TellTutorialOfLeaving() {
  if (GuidanceMananger::instance) GuidanceMananger::instance->CheckNeedHideFinger();
}

/// The `T` that a trigger with this tag belongs to.
template <class T>
T* Tagged(const Node& node, std::string_view tag) {
  return node.Tag() == tag ? node.GetInParents<T>() : nullptr;
}

/// Within this angle of his facing, and this far from his body, a thing counts as before him and in reach.
constexpr float kFrontDegrees = 60;
constexpr float kFrontReach = 2.5F;
/// What lies under his body counts as before him whichever way he faces: a herb that he has walked onto, a stride
/// past its middle, is still the one at hand, not the bush ahead.
constexpr float kUnderfootMetres = 0.5F;

bool IsWithinFront(const Node& player, engine::Vec3 point) {
  const engine::Vec3 toPoint = engine::Flat(point - player.Position());
  return glm::length(toPoint) < kUnderfootMetres ||
         engine::AngleBetween(engine::Flat(player.Forward()), toPoint) <= kFrontDegrees;
}

void MarkSkillArea(const Node& node, bool isInside) {
  auto* area = node.Name() == "SkillArea" ? node.Get<SkillIndicator>() : nullptr;
  if (area) area->isInSkillArea = isInside;
}

}  // namespace

void PlayerCtrl::OnTriggerEnter(engine::Collider& other) {
  // The triggers of a carried building report here too, with whatever they brush against.
  if (!other.IsTrigger()) return;
  Node& node = other.GetNode();
  if (auto* prop = Tagged<Prop3D>(node, "Prop")) {
    if (std::ranges::find(propsInReach, prop, &engine::Handle<Prop3D>::Get) == propsInReach.end())
      propsInReach.emplace_back(prop);
    ChooseProp();
  }
  if (auto* creature = Tagged<EnemyAI>(node, "Enemy")) ReachCreature(*creature);
  if (auto* mount = Tagged<MountCtrl>(node, "Mount")) {
    if (std::ranges::find(mountsInReach, mount, &engine::Handle<MountCtrl>::Get) == mountsInReach.end())
      mountsInReach.emplace_back(mount);
    ChooseMount();
  }
  ReachBuilding(node);
  MarkSkillArea(node, true);
  if (HasParentNamed(node, GameScene::kPadParent)) node.Require<TeleportPad>().Offer();
}

void PlayerCtrl::OnTriggerStay(engine::Collider& other) {
  if (other.IsTrigger()) StayAtBuilding(other.GetNode());
  if (isWaitAnimFinish || !other.IsTrigger()) return;
  auto* body = Tagged<EnemyAI>(other.GetNode(), "Enemy");
  const bool canLoot = body && body->CheckZooKnapsack() && !IsRiding() && currentViewState != ViewState::BulidingHalf;
  // Loot that has come about within reach, as that of a creature felled here, is reached like a body walked up to.
  if (canLoot && !IsLootOffered(*body)) return ReachCreature(*body);
  // Loot on the pick button keeps it until it is taken or left.
  if (!currentProp3D && GameScene::instance->gamePanel->pickUpButton->IsActiveSelf()) return;
  // When one thing is taken or left, or he turns to another, the one preferred takes the button without a step back
  // and forth.
  if (Tagged<Prop3D>(other.GetNode(), "Prop")) {
    ChooseProp();
  } else if (canLoot && !currentProp3D) {
    ReachCreature(*body);
  }
}

void PlayerCtrl::OnTriggerExit(engine::Collider& other) {
  if (!other.IsTrigger()) return;
  Node& node = other.GetNode();
  // A tree felled in his reach has lost its tag by the time he walks out of it, yet he has left it: once it grows back
  // it must not be served from wherever he has gone since. An object's reach is the trigger on its own node.
  if (auto* prop = node.Get<Prop3D>(); prop && std::erase(propsInReach, prop) > 0) {
    LeaveProp(*prop);
    if (!currentProp3D) ChooseProp();
  }
  if (auto* creature = Tagged<EnemyAI>(node, "Enemy")) LeaveCreature(*creature);
  if (const auto* mount = Tagged<MountCtrl>(node, "Mount")) {
    std::erase(mountsInReach, mount);
    if (!IsRiding()) ChooseMount();
  }
  LeaveBuilding(node);
  MarkSkillArea(node, false);
}

std::pair<bool, float> PlayerCtrl::ReachPreference(engine::Vec3 point) const {
  const engine::Vec3 toPoint = engine::Flat(point - GetNode().Position());
  const float distance = glm::length(toPoint);
  return {distance > kFrontReach || !IsWithinFront(GetNode(), point), distance};
}

void PlayerCtrl::ChooseProp() {
  // What he faces comes before a marked thing at his side or behind him: standing at a rock, he mines that rock. Of
  // two alike, the marked one, then the one for the tool in his hand: with a pickaxe, the rock beside the tree.
  const auto rank = [&](const Prop3D* prop) {
    const auto [isAside, distance] = ReachPreference(prop->GetNode().Position());
    const bool isForHand = std::ranges::count(prop->mapAssetsGoData->getTool, currentWeaponProp->propID) > 0;
    return std::tuple(isAside, !UI().HasUITrace(prop->GetNode()), !isForHand, distance);
  };
  std::erase_if(propsInReach, [](const auto& held) { return !held; });
  // A building in reach has a button of its own, so the one that he faces keeps its use while the pick button goes to
  // the stone at his side by the same order: he need not turn from the bench to gather.
  Prop3D* best = nullptr;
  for (Prop3D* prop : propsInReach) {
    if (prop && prop->IsAvailable() && (!best || rank(prop) < rank(best))) best = prop;
  }
  if (best && best != currentProp3D) ReachProp(*best);
}

void PlayerCtrl::ReachProp(Prop3D& prop) {
  // A swing under way keeps its object.
  if (!prop.IsAvailable() || (currentProp3D && currentState == PlayerState::Pickup)) return;
  if (currentProp3D) MaterialUtils::instance->Remove3DOutline(currentProp3D->GetNode());
  currentProp3D = &prop;
  MaterialUtils::instance->Add3DOutline(prop.GetNode());
  ShowPickButton(currentViewState != ViewState::BulidingHalf, ActionOn(prop.GetNode()));
  TellTutorialOf(prop.propID);
}

void PlayerCtrl::LeaveProp(Prop3D& prop) {
  // Another object has taken its place, and keeps its outline, its button and the tool.
  if (currentProp3D && currentProp3D != &prop) return;
  MaterialUtils::instance->Remove3DOutline(prop.GetNode());
  if (currentProp3D) ShowPickButton(false);
  currentProp3D = nullptr;
  PutToolAway();
  TellTutorialOfLeaving();
}

void PlayerCtrl::ReachCreature(EnemyAI& creature) {
  currentEnemy = &creature;
  MaterialUtils::instance->Add3DOutline(ModelOf(creature.GetNode()));
  if (creature.tamePoint > 0 && creature.isDying)
    EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, true);
  if (creature.CheckZooKnapsack()) OfferLoot(creature);
  TellTutorialOf(creature.prop);
}

// The pick button serves what was reached last, and serves a world object only while no loot is on it: the loot
// takes the button from the object, which is let go as if left.
void PlayerCtrl::OfferLoot(EnemyAI& creature) {
  // A swing under way keeps its object; the loot is offered when it is over.
  if (currentProp3D && currentState == PlayerState::Pickup) return;
  if (!IsLootOffered(creature)) lootOffered.emplace_back(&creature);
  if (currentProp3D) LeaveProp(*currentProp3D);
  ShowPickButton(true);
}

bool PlayerCtrl::IsLootOffered(const EnemyAI& body) const {
  return std::ranges::count(lootOffered, &body, &engine::Handle<EnemyAI>::Get) > 0;
}

void PlayerCtrl::LeaveCreature(EnemyAI& creature) {
  std::erase_if(lootOffered, [&](const auto& body) { return !body || body == &creature; });
  MaterialUtils::instance->Remove3DOutline(ModelOf(creature.GetNode()));
  if (currentEnemy && currentEnemy != &creature) return;
  EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
  if (!currentProp3D) ShowPickButton(false);
  TellTutorialOfLeaving();
}

void PlayerCtrl::ReachMount(MountCtrl& mount) {
  if (IsRiding() || mount.mountAI->IsDead()) return;
  currentMount = &mount;
  if (currentViewState == ViewState::BulidingHalf) return;
  ShowMountButtons(mount.canRide, !mount.mountAI->isFollow, mount.mountAI->isFollow);
}

void PlayerCtrl::ChooseMount() {
  std::erase_if(mountsInReach, [](const auto& mount) { return !mount || mount->mountAI->IsDead(); });
  const engine::Vec3 here = GetNode().Position();
  const auto rank = [&](const MountCtrl* mount) {
    return std::pair(!mount->canRide, glm::distance(mount->GetNode().Position(), here));
  };
  const auto best = std::ranges::min_element(mountsInReach, {}, [&](const auto& mount) { return rank(mount.Get()); });
  if (best != mountsInReach.end()) return ReachMount(**best);
  ShowMountButtons(false, false, false);
}

void PlayerCtrl::KeepContactButtonsForView(bool wasBuilding, bool isBuilding) {
  if (!wasBuilding && isBuilding) {
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
    if (currentMount) ShowMountButtons(false, false, false);
  }
  if (!wasBuilding || isBuilding) return;
  if (currentProp3D) ReachProp(*currentProp3D);
  if (currentMount) ReachMount(*currentMount);
}

}  // namespace game
