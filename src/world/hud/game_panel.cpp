// The HUD's values and the events that redraw them.

#include "world/hud/game_panel.h"

#include <algorithm>
#include <string>

#include "adbridge/gateway/ad_manager.h"
#include "crafting/building/build_mananger.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "world/camera/camera_controls.h"
#include "world/display/screen_room.h"
#include "world/maps/screen_ui_trace.h"
#include "world/maps/small_map.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::ui::Image;

// The width of a full bar, which UpdateMountProgress scales by the share of hp left.
constexpr float kMountBarWidth = 134;
/// Where the hunger and thirst icons hang: over the player's feet, or over a rider's head.
constexpr float kHeadIconHeight = 2;
constexpr float kRiderIconLift = 0.15F;
/// The player's speech bubble stands beside those icons, its lower left corner this far right of the point over his
/// head, in units of the canvas: said at a fixed place on the screen, it read as if someone else spoke.
constexpr engine::Vec2 kBubbleBesideHead{50, 0};
/// Between the speech bubble and those of his needs beside it.
constexpr float kBubbleGap = 6;

/// Shows a weapon and what is left of it on its button.
void ShowWeapon(const Node& button, const ItemGridData& slot) {
  // An empty slot stands for the bare fist, so that the button still has an icon to show.
  const auto weapon = KnapsackManager::GetPropData(slot.IsEmpty() ? PropID::W_Fist : slot.propID);
  if (!weapon) return;
  // A slot emptied by a break leaves the bare hand, and the ring as the last blow left it.
  if (slot.IsEmpty()) return ShowIcon(button.Require<Image>("icon"), weapon->skin);
  // The fist, and a weapon whose data gives it no hp, show a full ring. For the others the casts
  // come before the division, so 30 of 120 gives 0.25, and the ring is filled to a quarter of
  // kRingSpan.
  const bool wears = weapon->propID != PropID::W_Fist && weapon->hp > 0;
  const float left = wears ? engine::Clamp01(static_cast<float>(slot.hp) / static_cast<float>(weapon->hp)) : 1;
  ShowIcon(button.Require<Image>("icon"), weapon->skin);
  button.Require<Image>("hpProgress/hp_value").fillAmount = left * GamePanel::kRingSpan;
}

}  // namespace

void GamePanel::Describe(engine::Fields<GamePanel>& fields) {
  fields.Extends<UI_Ctrl>()
      .Add("cameraControls", &GamePanel::cameraControls)
      .Add("indicator", &GamePanel::indicator)
      .Add("dialog", &GamePanel::dialog)
      .Add("center", &GamePanel::center)
      .Add("aimPoint", &GamePanel::aimPoint)
      .Add("hitAnim", &GamePanel::hitAnim)
      .Add("stats", &GamePanel::stats)
      .Add("goldText", &GamePanel::goldText)
      .Add("mountProgress", &GamePanel::mountProgress)
      .Add("rollValueImg", &GamePanel::rollValueImg)
      .Add("smallMap", &GamePanel::smallMap)
      .Add("missionLines", &GamePanel::missionLines)
      .Add("missionItems", &GamePanel::missionItems)
      .Add("buildingPanel", &GamePanel::buildingPanel)
      .Add("keepClear", &GamePanel::keepClear)
      .Add("needsHint", &GamePanel::needsHint);
  fields.Method("OnButtonClick", &GamePanel::OnButtonClick)
      .Method("OnClickDown", &GamePanel::OnClickDown)
      .Method("OnClickUp", &GamePanel::OnClickUp);
}

void GamePanel::OnLoaded() {
  // Buttons are known by their names, wherever the layout puts them.
  const std::pair<engine::Handle<Node>&, const char*> buttons[] = {
      {pickUpButton, "pickup_bt"},
      {switchView_bt, "switchView_bt"},
      {knapsack_bt, "knapsack_bt"},
      {make_bt, "make_bt"},
      {tame_bt, "tame_bt"},
      {interactive_bt, "interactive_bt"},
      {giftBag_bts, "giftBag_bts"},
      {atk_bt, "atk_bt"},
      {viceWeapon_bt, "viceWeapon_bt"},
      {consumable_bt, "consumable_bt"},
      {ride_bt, "ride_bt"},
      {fly_bt, "fly_bt"},
      {follow_bt, "follow_bt"},
      {exitFollow_bt, "exitFollow_bt"},
      {moveBuilding_bt, "moveBuilding_bt"},
      {rotateBuiding_bt, "rotateBuilding_bt"},
      {put_bt, "put_bt"},
      {exitBuild_bt, "exitBuild_bt"},
      {buildingModel_bt, "buildingModel_bt"},
      {deleteModel_bt, "deleteModel_bt"},
      {deleteBuilding_bt, "deleteBuilding_bt"},
      {m_list_bt, "m_list_bt"},
      {debug_bt, "debug_bt"},
  };
  // The pairs hold references to the members, so assigning `button` fills the member itself
  // although the pair is const.
  for (const auto& [button, name] : buttons) {
    button = GetNode().FindDescendant(name);
    // A missing button stops the load here, because the methods below use these handles without a
    // null check.
    if (!button) throw engine::DataError(fmt::format("the HUD has no button \"{}\"", name));
  }
}

// Runs on the buttons that OnLoaded found: debug_bt is used here, and Subscribe hands several
// others to the events. Subscribe comes last so that no event can redraw a bar before it is bound.
void GamePanel::OnCreate() {
  Init();
  propertyImgs = &center->Require("propertyImgs");
  hpProgress.Bind(stats->Require("hpProgress"));
  // The icons are taken by their place below propertyImgs, the first for food and the second for
  // moisture, so the layout must keep that order.
  foodProgress.Bind(stats->Require("foodProgress"), &propertyImgs->Child(0));
  moistrueProgress.Bind(stats->Require("moistrueProgress"), &propertyImgs->Child(1));
  debug_bt->SetActive(ADManager::_instance->isDebug);
  Subscribe();
}

void GamePanel::OnFirstFrame() {
  InitView();
  GetherAllRedPoint(GetNode());
  UpdateGiftBagBts();
}

void GamePanel::OnFrame() { UpdateRedPointState(); }

// The icons go first, because PlaceSpeechBubble reads their boxes to stand beside them; the other
// way round it would work with where they stood before.
void GamePanel::OnAfterFrame() {
  UpdatePropertyImgsPos(ThePlayer().IsRiding());
  PlaceSpeechBubble();
}

void GamePanel::OnDrag(const engine::ui::PointerEvent& event) { cameraControls->RotateCamera(event.fingerId); }

void GamePanel::Subscribe() {
  EventListener::On(PathData::Event_UpdateGameCtrlMainButton, this, &GamePanel::UpdateGameCtrlMainButton);
  EventListener::On(PathData::Event_UpdateGoldText, this, &GamePanel::UpdateGoldText);
  EventListener::On(PathData::Event_UpdatePlayerProperty, this, &GamePanel::UpdatePlayerProperty);
  EventListener::On(PathData::Event_ShowHintImageAnim, this, &GamePanel::ShowHintImageAnim);
  EventListener::On(PathData::Event_UpdateMountProgress, this, &GamePanel::UpdateMountProgress);
  EventListener::On(PathData::Event_UpdateMountIcon, this, &GamePanel::UpdateMountIcon);
  EventListener::On(PathData::Event_SwitchBuildingModel, this, &GamePanel::SwtichBuildModel);
  EventListener::On(PathData::Event_SwitchDeleteModel, this, &GamePanel::SwitchDeleteModel);
  EventListener::On(PathData::Event_UpdateBuilddingBtn, this, &GamePanel::UpdateBuldingBtns);
  EventListener::On(PathData::Event_UpdateGamePanelMissionItems, this, &GamePanel::UpdateMissionLines);
  EventListener::On(PathData::Event_UpdatePickButtonUpActive, this, &GamePanel::ShowPickButton);
  EventListener::On(PathData::Event_UpdateRideButtonUpActive, this, &GamePanel::ShowRideButton);

  // For these events the node itself is the listener and takes the event's flag straight into
  // SetActive. The pick-up and ride buttons have methods of their own above, since what they show
  // also depends on riding. For the mount bar its parent is switched, so that what stands around
  // the bar goes with it.
  const std::pair<const char*, Node*> switches[] = {
      {PathData::Event_UpdateTameButtonUpActive, tame_bt},
      {PathData::Event_UpdateMoveButtonUpActive, moveBuilding_bt},
      {PathData::Event_UpdateInteractiveButtonUpActive, interactive_bt},
      {PathData::Event_UpdateRotateButtonUpActive, rotateBuiding_bt},
      {PathData::Event_UpdateFlyButtonUpActive, fly_bt},
      {PathData::Event_UpdateFollowButtonUpActive, follow_bt},
      {PathData::Event_UpdateExitFollowButtonUpActive, exitFollow_bt},
      {PathData::Event_UpdateMountProgressPanel, mountProgress->Parent()},
  };
  for (const auto& [event, node] : switches) EventListener::On(event, node, &Node::SetActive);
}

// Draws the values once from the saved progress, mostly through the same methods that the events
// call later, so the first picture and the later ones follow the same rules.
void GamePanel::InitView() {
  UpdatePlayerProperty();
  UpdateGoldText();
  UpdateMissionLines();
  UpdateGameCtrlMainButton();
  UpdateGiftVideoIcon();
  // The newest mission's opening lines say what to do next, unless they were read to the end before the game went.
  if (const auto& missions = Progress().currentMissionList;
      !missions.empty() && !DataManager::HasReadOpeningLines(missions.back())) {
    UI().ShowDialogPanel(PropData::missionData.at(missions.back()).startDialog);
  }
}

void GamePanel::UpdatePlayerProperty() {
  const SaveModuleData& progress = Progress();
  // Read before the bars are redrawn: after Show the old numbers are gone, and HintAtNeeds could
  // not tell a fall from a rise.
  const int foodWas = foodProgress.Shown();
  const int waterWas = moistrueProgress.Shown();
  hpProgress.Show(progress.hpValue, progress.maxHpValue);
  foodProgress.Show(progress.foodFullValue, progress.maxFoodFullValue);
  moistrueProgress.Show(progress.moistureValue, progress.maxMoistureValue);
  HintAtNeeds(foodWas, waterWas);
}

void GamePanel::HintAtNeeds(int foodWas, int waterWas) {
  const SaveModuleData& progress = Progress();
  // A need that runs down by itself at or below half of its bar; the first refresh of a visit is no fall.
  const auto fellToHalf = [](int was, int value, int max) { return value < was && 2 * value <= max; };
  // One need is enough. With a bar of 100, a fall from 51 to 50 counts and a rise from 40 to 45
  // does not. Doubling the value spares halving an odd maximum: of 75, 37 counts and 38 does not.
  if (isNeedsHinted || needsHint.empty() ||
      !(fellToHalf(foodWas, progress.foodFullValue, progress.maxFoodFullValue) ||
        fellToHalf(waterWas, progress.moistureValue, progress.maxMoistureValue))) {
    return;
  }
  // Set when the hint is queued and not when it is told, since further refreshes may come while it
  // waits and each fall would queue it again.
  isNeedsHinted = true;
  // Said over a story dialog it would go unread: it waits for the panels that are up or due.
  UI().OpenInTurn({this, [this] { TellNeeds(); }}, "needs hint");
}

// The z of the result tells whether the point lies in front of the camera; a caller that cares
// must test it before using x and y.
engine::Vec3 GamePanel::OverHeadOnScreen(bool isRide) const {
  const Node& player = ThePlayer().GetNode();
  // A rider's point is measured from the player's first child and not from his own node, so the
  // order of his children matters here.
  const engine::Vec3 overHead = isRide ? player.Child(0).Position() + engine::kUp * kRiderIconLift
                                       : player.Position() + engine::kUp * kHeadIconHeight;
  return PlayerCamera().WorldToScreen(overHead);
}

std::vector<engine::Box2> GamePanel::NeedsOverHead() const {
  std::vector<engine::Box2> boxes;
  for (const Node* need : propertyImgs->Children()) {
    // A hidden need takes no room, so it must not push the bubble aside.
    if (need->IsActiveInScene()) boxes.push_back(need->Require<engine::ui::Rect>().ScreenBox());
  }
  return boxes;
}

void GamePanel::UpdatePropertyImgsPos(bool isRide) {
  // The depth from the projection is dropped, so the icons stay at z 0.
  propertyImgs->SetPosition({engine::Vec2(OverHeadOnScreen(isRide)), 0});
}

// Starts anew from the head in each frame, then moves right past the needs, then by what
// RoomOnScreen asks. Because nothing is carried over from the last frame, these moves do not add
// up.
void GamePanel::PlaceSpeechBubble() {
  if (!dialog->IsActiveInScene()) return;
  const engine::Vec3 head = OverHeadOnScreen(ThePlayer().IsRiding());
  // Over his head while he is seen, and where it was once he is behind the camera.
  if (head.z <= 0) return;
  engine::Vec2 beside = engine::Vec2(head) + kBubbleBesideHead * engine::ui::ScreenScale();
  // Clear of the bubbles of his needs, which stand over the same point.
  for (const engine::Box2& need : NeedsOverHead()) {
    // Keeps the rightmost of all the needs' sides and never moves the bubble left. At a screen
    // scale of 2, a need that ends at x 640 puts the bubble at 652 or further right.
    beside.x = std::max(beside.x, need.max.x + kBubbleGap * engine::ui::ScreenScale());
  }
  // Placed first, because the box read next has to be the one at this spot: RoomOnScreen answers
  // with a move from there, not with a position.
  dialog->SetPosition({beside, 0});
  const engine::Box2 box = dialog->Require<engine::ui::Rect>().ScreenBox();
  // To be asked once a frame for this bubble: RoomOnScreen remembers the box it settles on, and a
  // second call would find the bubble's own box in the way and push it off.
  dialog->SetPosition(dialog->Position() + engine::Vec3(RoomOnScreen(box), 0));
}

void GamePanel::UpdateGoldText() { goldText->SetText(std::to_string(Progress().gold)); }

void GamePanel::UpdateGameCtrlMainButton() {
  // Without a saved weapon slot nothing is redrawn, the second weapon and the quick item included.
  if (!Progress().saveWeapon) return;
  ShowWeapon(*atk_bt, *Progress().saveWeapon);

  // A slot that is not there hides the button just as an empty one does.
  const auto second = EquipmentColumn().Slot(KnapsackManager::kSecondWeaponSlot);
  viceWeapon_bt->SetActive(second && !second->IsEmpty());
  // IsActiveSelf gives back the condition just set, so the slot is read only when it exists and
  // holds something. It looks at the button alone, so the icon is also kept up to date while a
  // parent is hidden.
  if (viceWeapon_bt->IsActiveSelf()) ShowWeapon(*viceWeapon_bt, *second);

  const auto quick = EquipmentColumn().Slot(KnapsackManager::kQuickItemSlot);
  consumable_bt->SetActive(quick && !quick->IsEmpty());
  if (!consumable_bt->IsActiveSelf()) return;
  ShowIcon(consumable_bt->Require<Image>("icon"), quick->propID);
  SetLabel(*consumable_bt, "count", CountText(quick->count));
}

void GamePanel::ShowHintImageAnim() { hitAnim->Restart("hit_img_anim"); }

// Riding overrules the event: a rider gets no pick-up button even when something is in reach.
void GamePanel::ShowPickButton(bool show) { pickUpButton->SetActive(show && !ThePlayer().IsRiding()); }

void GamePanel::ShowRideButton(bool show, bool isRiding) {
  ride_bt->SetActive(show);
  // The last child shows while riding and "Text" while not, so a child added at the end of this
  // button would be switched in its place.
  ride_bt->LastChild().SetActive(isRiding);
  ride_bt->Require("Text").SetActive(!isRiding);
  // Takes away a button that was already up when the player mounted. Nothing here brings it back
  // after the ride; the next pick-up event does.
  if (isRiding) pickUpButton->SetActive(false);
}

void GamePanel::UpdateBuldingBtns(bool isBuilding) {
  knapsack_bt->SetActive(!isBuilding);
  atk_bt->SetActive(!isBuilding);
  put_bt->SetActive(isBuilding);
  exitBuild_bt->SetActive(isBuilding);
}

// The building flag and the HUD are switched together, so that they agree. UpdateBuldingBtns then
// swaps the knapsack and attack buttons for those that put a piece down and leave building.
void GamePanel::SwtichBuildModel(bool on) {
  BuildMananger::instance->isDIY = on;
  buildingPanel->SetActive(on);
  buildingModel_bt->Require("on").SetActive(on);
  deleteModel_bt->SetActive(on);
  UpdateBuldingBtns(on);
}

void GamePanel::SwitchDeleteModel(bool on) {
  deleteModel_bt->Require("on").SetActive(on);
  deleteBuilding_bt->SetActive(on);
  // Leaving delete mode does not show the rotate button again; that is left to its own event.
  if (on) rotateBuiding_bt->SetActive(false);
}

void GamePanel::UpdateMountProgress(float currentHp, float maxHp) {
  // A maximum of 0 gives an empty bar instead of a division by zero, and the clamp keeps hp above
  // the maximum from drawing past the end. 50 of 200 gives 0.25, a width of 33.5.
  const float share = maxHp > 0 ? engine::Clamp01(currentHp / maxHp) : 0;
  mountProgress->Child(0).Require<engine::ui::Rect>().SetWidth(share * kMountBarWidth);
}

// The icon stands beside the bar and not below it, so the path goes up to the parent first.
void GamePanel::UpdateMountIcon(const std::string& path) { ShowIcon(mountProgress->Require<Image>("../icon"), path); }

void GamePanel::ChangeAimPoint(bool hasTarget) {
  ShowIcon(*aimPoint, hasTarget ? "Sprite2D/zhunxin_1" : "Sprite2D/zhunxin");
}

engine::Camera& GamePanel::PlayerCamera() const { return cameraControls->GetNode().Require<engine::Camera>(); }

// The ray goes through wherever the layout puts `center`, so moving that node moves the aim too.
engine::Ray GamePanel::AimRay() const { return PlayerCamera().ScreenPointToRay(center->Position()); }

Image* GamePanel::CreateUITrace(Node& target, TraceType /*type*/) {
  // A target has at most one marker. For one that already has it the answer is null, so callers
  // must check the result.
  if (UI().HasUITrace(target)) return nullptr;
  Node& trace = engine::Instantiate("UI/UITrace", indicator);
  trace.SetName("traceUI");
  trace.Require<ScreenUITrace>().Init(target, PlayerCamera());
  // Once listed, the marker is also one of the things that RoomOnScreen keeps labels off while it
  // shows.
  UI().traceUIList.push_back({&target, &trace});
  return &trace.Require<Image>();
}

}  // namespace game
