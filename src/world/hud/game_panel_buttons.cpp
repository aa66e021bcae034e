// What the HUD's buttons do.

#include <map>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "adbridge/video/native_bridge.h"
#include "crafting/building/build_mananger.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_type.h"
#include "progression/shop/gift_bag_panel.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/building_contacts.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kInteractInsertDelay = 0.5F;

/// A button that does nothing but open a screen.
struct ScreenButton {
  // The views keep no copy of their text, so the names given here must live as long as the table.
  std::string_view panel;
  /// Whether the screen opens inside the tabbed frame, and at which page.
  bool isFramed = false;
  // Read for a framed screen alone; ShowUIPanel is given no page.
  std::string_view page = {};
  /// Whether an interstitial follows in the OPPO build, and in the builds that are neither OPPO nor Mi.
  bool oppoInsert = false;
  bool plainInsert = false;
  // Null means that no event is reported.
  const char* analytics = nullptr;
};

// OnButtonClick searches this after its own table of actions, so a name that stood in both would
// not open the screen given here. Two buttons may share a panel and differ in the rest: mount_bt
// asks for an interstitial on OPPO, while mountProperty opens the same panel without one.
const std::map<std::string_view, ScreenButton> kScreenButtons = {
    {"make_bt", {.panel = PathData::UIPanel_MakePanel, .isFramed = true}},
    {"mount_bt", {.panel = PathData::UIPanel_MountPanel, .isFramed = true, .oppoInsert = true}},
    {"mountProperty", {.panel = PathData::UIPanel_MountPanel, .isFramed = true}},
    {"zooItemBook_bt", {.panel = PathData::ZooItemBookPanel, .isFramed = true, .oppoInsert = true}},
    {"topUp_bt", {.panel = PathData::TopUpPanel, .isFramed = true, .oppoInsert = true}},
    {"pay_bt", {.panel = PathData::TopUpPanel, .isFramed = true, .page = "firstGiftBag"}},
    {"mail_bt",
     {.panel = PathData::UIPanel_MailPanel,
      .isFramed = true,
      .oppoInsert = true,
      .plainInsert = true,
      .analytics = PointEvent::openMail}},
    {"shop_bt",
     {.panel = PathData::UIPanel_ShopPanel,
      .isFramed = true,
      .oppoInsert = true,
      .plainInsert = true,
      .analytics = PointEvent::openShop}},
    {"signin_bt", {.panel = PathData::UIPanel_SigninPanel, .plainInsert = true}},
    {"lottery_bt", {.panel = PathData::UIPanel_MysteryBoxPanel}},
    {"map_bt", {.panel = PathData::UIPanel_MapPanel}},
    {"task_bt", {.panel = PathData::UIPanel_TaskPanel}},
    // A player taps the mission lines themselves to see what to do and the way there.
    {"missionItems", {.panel = PathData::UIPanel_TaskPanel}},
    {"tame_bt", {.panel = PathData::UIPanel_TameZooPanel}},
    {"setting_bt", {.panel = PathData::UIPanel_SettingPanel, .analytics = PointEvent::openSetting}},
    {"debug_bt", {.panel = PathData::UIPanel_DebugPanel}},
};

// This and Camp() dereference their instance directly, so a button can be served only once both
// managers exist.
ADManager& Adverts() { return *ADManager::_instance; }
BuildMananger& Camp() { return *BuildMananger::instance; }

// Adverts are asked for before the screen opens, and the event is reported after it. A button may
// set both advert flags, as mail_bt does; the two requests are made independently.
void OpenScreen(const ScreenButton& button) {
  if (button.plainInsert) Adverts().DelayShowInsert(ADManager::kPanelInsertDelay);
  if (button.oppoInsert) Adverts().DelayShowCommonInsertOnOppo();
  if (button.isFramed) {
    UI().ShowCoreSystemPanel(button.panel, button.page);
  } else {
    UI().ShowUIPanel(button.panel);
  }
  if (button.analytics) Adverts().onEvent(button.analytics);
}

void OpenGiftBag(RewardType type) {
  Adverts().DelayShowCommonInsertOnOppo();
  if (GiftBagPanel* bag = UI().ShowGiftBag(type)) bag->CloseNativeAD();
}

/// In the building view it also puts back what is carried and leaves building.
void OpenKnapsack() {
  UI().ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel);
  if (Camp().isDIY || Camp().isPickUp || ThePlayer().currentViewState == ViewState::BulidingHalf) {
    // isDIY is looked at first. Otherwise PutDownOnOri runs, even when the half view alone led
    // here. The camera returns to the free view in either case.
    Camp().isDIY ? Camp().SwitchBuildingModel() : Camp().PutDownOnOri();
    ThePlayer().cameraContrlos->SwitchCameraView(ViewState::Overall);
  }
  Adverts().onEvent(PointEvent::openKnapsack);
}

void Interact() {
  switch (Camp().currentType) {
    case BuildingType::Bed:
      UI().ShowUIPanel(PathData::UIPanel_BedRestPanel);
      break;
    case BuildingType::WaterDevice:
      UI().ShowUIPanel(PathData::UIPanel_AutoYieldPanel);
      break;
    case BuildingType::Cropland:
      // For an untilled plot the player is asked about tilling and the case ends there. A tilled
      // one falls through and opens the same panel as the workbench and the furnace.
      if (IsUntilledPlot(Camp().currentObj)) {
        AskToTill(*Camp().currentObj);
        break;
      }
      [[fallthrough]];
    case BuildingType::WorkBench:
    case BuildingType::Furnace:
    case BuildingType::CampingFrame:
      UI().ShowUIPanel(PathData::UIPanel_ForgePanel);
      break;
    case BuildingType::Storage:
      UI().ShowPickupAssetsPanel(PropID::B_Storage);
      break;
    case BuildingType::Warehouse:
      UI().ShowUIPanel(PathData::UIPanel_PickupAssetsPanel);
      break;
    case BuildingType::Rail:
      UI().ShowUpgradePanel();
      break;
    case BuildingType::House:
      UI().ShowToast("暂无该界面", true);
      break;
  }
  // Reached from each case, the toast and the tilling question included, and also for a type that
  // has no case.
  Adverts().DelayShowInsert(kInteractInsertDelay);
}

/// The mount in reach or ridden, unless it has been released since.
MountCtrl* CurrentMount() {
  // The player's pointer can outlast the mount's save record, so the record is looked up by soloID
  // on each call. Callers get null for both "no mount" and "released" and need one test.
  MountCtrl* mount = ThePlayer().currentMount;
  return mount && MountManager::Instance().GetMountSaveData(mount->mountAI->soloID) ? mount : nullptr;
}

void ToggleRide() {
  const PlayerCtrl& player = ThePlayer();
  // A rider never counts as busy, so he can use the button even while an animation is awaited. On
  // foot the player must be alive and done with his animation.
  const bool isBusy = !player.IsRiding() && (player.isWaitAnimFinish || player.IsDead());
  if (MountCtrl* mount = CurrentMount(); mount && !isBusy) mount->InitRideState();
}

void ToggleView() {
  const PlayerCtrl& player = ThePlayer();
  if (player.IsRiding()) return;
  // Any view other than the free one leads back to it: from BulidingHalf the button gives Overall,
  // not AtkHalf.
  const bool isFree = player.currentViewState == ViewState::Overall;
  player.cameraContrlos->SwitchCameraView(isFree ? ViewState::AtkHalf : ViewState::Overall);
}

}  // namespace

void GamePanel::OnButtonClick(std::string_view buttonName) {
  // Built once, at the first click. The lambdas capture nothing, which lets them be stored as
  // plain function pointers, so the panel is handed in as an argument; being written inside a
  // member function, they may call its private methods.
  static const std::map<std::string_view, void (*)(GamePanel&)> kActions = {
      {"atk_bt",
       [](GamePanel& hud) {
         ThePlayer().Atk();
         hud.UpdateGameCtrlMainButton();
       }},
      {"pickup_bt", [](GamePanel&) { ThePlayer().Pickup(); }},
      {"roll_bt", [](GamePanel&) { ThePlayer().Roll(); }},
      {"switchView_bt", [](GamePanel&) { ToggleView(); }},
      {"viceWeapon_bt", [](GamePanel& hud) { hud.SwapWeapons(); }},
      {"consumable_bt", [](GamePanel& hud) { hud.UseQuickItem(); }},
      {"ride_bt", [](GamePanel&) { ToggleRide(); }},
      {"follow_bt", [](GamePanel& hud) { hud.FollowPlayer(); }},
      {"exitFollow_bt", [](GamePanel& hud) { hud.RestMount(); }},
      {"flyRise_bt", [](GamePanel&) { engine::Log("上升"); }},
      {"flyFall_bt", [](GamePanel&) { engine::Log("下落"); }},
      {"interactive_bt", [](GamePanel&) { Interact(); }},
      {"put_bt", [](GamePanel&) { Camp().PutDownBuilding(); }},
      {"moveBuilding_bt", [](GamePanel&) { Camp().ChoseBuilding(); }},
      {"rotateBuilding_bt", [](GamePanel&) { Camp().RotateBuilding(); }},
      {"exitBuild_bt", [](GamePanel&) { Camp().CancelClick(); }},
      {"buildingModel_bt", [](GamePanel&) { Camp().SwitchBuildingModel(); }},
      {"deleteModel_bt", [](GamePanel&) { Camp().SwitchDeleteModel(); }},
      {"deleteBuilding_bt", [](GamePanel&) { Camp().DeleteBuild(); }},
      {"knapsack_bt", [](GamePanel&) { OpenKnapsack(); }},
      {"material_bt", [](GamePanel&) { OpenGiftBag(RewardType::MaterialGiftBag); }},
      {"food_bt", [](GamePanel&) { OpenGiftBag(RewardType::FoodGiftBag); }},
      {"weapon_bt", [](GamePanel&) { OpenGiftBag(RewardType::WeaponGiftBag); }},
      {"m_list_bt", [](GamePanel& hud) { hud.FoldMissionList(); }},
  };

  // Attack and pickup are left without the common click sound. It plays before the name is looked
  // up, so an unknown name sounds too.
  if (buttonName != "atk_bt" && buttonName != "pickup_bt") Sound().PlaySound(SoundName::button);
  // Actions come before screens; a name found in neither table is only logged.
  if (const auto action = kActions.find(buttonName); action != kActions.end()) {
    action->second(*this);
  } else if (const auto screen = kScreenButtons.find(buttonName); screen != kScreenButtons.end()) {
    OpenScreen(screen->second);
  } else {
    engine::Log("未知按钮名称：{}", buttonName);
  }
}

// The flying itself starts here, on the press: the actions of the same two names in OnButtonClick
// only write to the log. Without a current mount nothing happens.
void GamePanel::OnClickDown(std::string_view name) {
  MountCtrl* mount = CurrentMount();
  if (mount && name == "flyRise_bt") mount->FlyRise();
  if (mount && name == "flyFall_bt") mount->FlyFall();
}

// The name is ignored, so letting go of any button that reports here ends the height change and
// levels the head. A mount released in the meantime is left alone.
void GamePanel::OnClickUp(std::string_view /*name*/) {
  if (MountCtrl* mount = CurrentMount()) {
    mount->isChangeHeight = false;
    mount->headAngle = 0;
  }
}

void GamePanel::FollowPlayer() {
  const MountCtrl* mount = CurrentMount();
  if (!mount) return;
  const MountAI& body = *mount->mountAI;
  // The mount's present hit points are weighed against those that its kind has in the
  // configuration. A weak mount is refused before anything changes, and follow_bt stays as it is.
  if (MountManager::IsWeak(body.hp, ZooProp(body.prop).hp)) {
    UI().ShowToast("当前坐骑生命值过低，无法跟随", true);
    return;
  }
  MountManager::Instance().SendOut(body.soloID);
  follow_bt->SetActive(false);
}

// The counterpart of FollowPlayer, with no test of health: a weak mount may be sent to rest.
void GamePanel::RestMount() {
  const MountCtrl* mount = CurrentMount();
  if (!mount) return;
  MountManager::Instance().MountRest(mount->mountAI->soloID);
  exitFollow_bt->SetActive(false);
}

void GamePanel::SwapWeapons() {
  if (ThePlayer().IsRiding()) {
    UI().ShowToast("骑乘状态下，无法切换武器", true);
    return;
  }
  KnapsackData& column = EquipmentColumn();
  const auto second = column.Slot(KnapsackManager::kSecondWeaponSlot);
  // With nothing in the second slot an exchange would leave the main slot empty, so the swap is
  // given up.
  if (!second || second->IsEmpty()) return;
  Inventory().ExchangePropData(column, KnapsackManager::kSecondWeaponSlot, column, KnapsackManager::kMainWeaponSlot);
  // Must come after the exchange, since it reads the main slot anew. With a sword in the main slot
  // and a bow in the second, the slots trade places first and the player is then handed the bow.
  ThePlayer().SwitchWeapon(column.Slot(KnapsackManager::kMainWeaponSlot), true);
  UpdateGameCtrlMainButton();
}

void GamePanel::UseQuickItem() {
  const auto slot = EquipmentColumn().Slot(KnapsackManager::kQuickItemSlot);
  const auto item = slot ? KnapsackManager::GetPropData<ConsumablesProp>(slot->propID) : nullptr;
  // Left before anything is applied or used up, so a dead player keeps the item. A missing slot
  // ends here too, as its item is null.
  if (!item || ThePlayer().IsDead()) return;
  DataManager& data = *DataManager::instance;
  // A value of zero means that the item leaves that stat alone. One with 10 for food, 0 for
  // moisture and 5 for hit points makes the first and third calls, and then one piece is taken
  // from the slot.
  if (item->foodFullValue != 0) data.UpdateFoodFull(item->foodFullValue);
  if (item->moistureValue != 0) data.UpdateMoisture(item->moistureValue);
  if (item->hpValue != 0) data.UpdatePlayerHp(item->hpValue);
  Inventory().ReductionSingleProp(EquipmentColumn(), *slot, 1);
  UpdateGameCtrlMainButton();
}

void GamePanel::WatchVideoToAddProperty(const std::string& type) {
  // The type is captured by copy, because the callback runs after this method has returned and the
  // caller's string may be gone.
  const auto watch = [this, type] { NativeBridge::Instance->ShowVideoAd({this, [this, type] { RefillStat(type); }}); };
  if (Adverts().AsksBeforeVideos()) {
    UI().ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，恢复状态", {}, {this, watch});
  } else {
    watch();
  }
}

// Called back after the video. It sets the stat to its maximum outright, so food at 12 of 100
// becomes 100. A type other than the three changes no stat, but progress is still saved and the
// bars redrawn.
void GamePanel::RefillStat(const std::string& type) {
  SaveModuleData& progress = Progress();
  if (type == "food") progress.foodFullValue = progress.maxFoodFullValue;
  if (type == "water") progress.moistureValue = progress.maxMoistureValue;
  // Tested now rather than when the video was asked for, as the player may have died since; a
  // refill must not give hit points to the dead.
  if (type == "HP" && !ThePlayer().IsDead()) progress.hpValue = progress.maxHpValue;
  SaveProgress();
  UpdatePlayerProperty();
}

void GamePanel::UpdateGiftBagBts() {
  // The first daily pack has no button here.
  const auto& earned = Settings().payGiftBag;
  for (engine::Node* button : giftBag_bts->Children()) {
    // The shift by one skips the pack without a button: child 0 reads entry 1, child 1 entry 2 and
    // child 2 entry 3. Reordering the children would therefore hide the wrong bag. This only
    // hides; it does not bring a button back.
    if (earned.at(button->SiblingIndex() + 1)) button->SetActive(false);
  }
}

void GamePanel::UpdateGiftVideoIcon() {
  if (!Adverts().IsEagerMi()) return;
  // The first child of each bag button has to be its video icon, as it is found by position. Other
  // builds leave the icons as they were.
  for (const engine::Node* button : giftBag_bts->Children()) button->Child(0).SetActive(true);
}

}  // namespace game
