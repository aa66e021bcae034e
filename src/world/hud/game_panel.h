#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/pointer.h"
#include "framework/ui/ui_ctrl.h"
#include "world/hud/stat_bar.h"
#include "world/maps/trace_type.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CameraControls;
class SmallMap;

/// The HUD. It owns no game state: it redraws from the progress record when an event arrives, routes its buttons
/// by their names, and turns the camera when a finger is dragged over its free area.
class GamePanel : public UI_Ctrl, public engine::ui::DragHandler {
 public:
  /// The share of its picture that a full ring round a button spans.
  static constexpr float kRingSpan = 0.64F;

  static void Describe(engine::Fields<GamePanel>& fields);

  /// Redraws everything and opens the latest mission's story.
  void InitView();
  void ChangeAimPoint(bool hasTarget);
  /// The ray from the camera through the crosshair.
  engine::Ray AimRay() const;
  /// Swaps the knapsack and attack buttons for those that put a building down or give it up.
  void UpdateBuldingBtns(bool isBuilding);
  void UpdateMissionLines();
  /// Hides the buttons of the gift bags that were obtained today.
  void UpdateGiftBagBts();
  /// Fills "food", "water" or "HP" for a rewarded video.
  void WatchVideoToAddProperty(const std::string& type);
  /// Null when the target has a trace already.
  engine::ui::Image* CreateUITrace(engine::Node& target, TraceType type);

  void OnButtonClick(std::string_view buttonName);
  /// The fly buttons act for as long as they are held.
  void OnClickDown(std::string_view name);
  void OnClickUp(std::string_view name);

  void OnLoaded() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDrag(const engine::ui::PointerEvent& event) override;

  /// The speech bubble, with a child "Text".
  engine::Handle<engine::Node> dialog;
  /// Its position is the crosshair's point on the screen.
  engine::Handle<engine::Node> center;
  engine::Handle<engine::ui::Image> aimPoint;
  engine::Handle<engine::ui::Image> rollValueImg;
  engine::Handle<engine::Node> pickUpButton, switchView_bt, knapsack_bt, make_bt, tame_bt, interactive_bt;
  /// The list of free-build pieces.
  engine::Handle<engine::Node> buildingPanel;
  /// The material, weapon and food bag's buttons, in that order.
  engine::Handle<engine::Node> giftBag_bts;
  /// The parent of the mission lines; a line's first child is its text.
  engine::Handle<engine::Node> missionItems;
  engine::Handle<SmallMap> smallMap;
  /// Besides its buttons and the stick, what of the HUD must never be hidden by labels and markers of the world.
  std::vector<engine::Handle<engine::Node>> keepClear;
  /// Said in the player's voice the first time in a visit that hunger or thirst falls to half: that both run down as
  /// time goes, whatever he is doing, and where food and drink are to be had.
  std::string needsHint;

  /// Puts the speech bubble beside the point over the player's head, on the screen and off the HUD's controls: in
  /// every frame, and as it is shown, so that what is laid out with it in that frame keeps clear of where it is.
  void PlaceSpeechBubble();
  /// Where the bubbles of the player's hunger and thirst that are shown over his head lie on the screen.
  std::vector<engine::Box2> NeedsOverHead() const;

 private:
  // game_panel.cpp
  void Subscribe();
  void UpdatePlayerProperty();
  void HintAtNeeds(int foodWas, int waterWas);
  void UpdatePropertyImgsPos(bool isRide);
  /// The point over the player's head, or a rider's, on the screen, with its depth.
  engine::Vec3 OverHeadOnScreen(bool isRide) const;
  void UpdateGoldText();
  void UpdateGameCtrlMainButton();
  void ShowHintImageAnim();
  void ShowPickButton(bool show);
  void ShowRideButton(bool show, bool isRiding);
  void SwtichBuildModel(bool on);
  void SwitchDeleteModel(bool on);
  void UpdateMountProgress(float currentHp, float maxHp);
  void UpdateMountIcon(const std::string& path);
  engine::Camera& PlayerCamera() const;

  // game_panel_buttons.cpp
  void FollowPlayer();
  void RestMount();
  void SwapWeapons();
  void UseQuickItem();
  void RefillStat(const std::string& type);
  void UpdateGiftVideoIcon();

  // game_panel_missions.cpp
  void OfferMissionReward(int id);
  void ClaimMission(int id);
  /// Says the needs hint, or, while a claimed mission's lines are still to come, waits for them.
  void TellNeeds();
  void FoldMissionList();
  void UpdateRedPointState();

  /// The parent of the three bars.
  engine::Handle<engine::Node> stats;
  StatBar hpProgress, foodProgress, moistrueProgress;
  bool isNeedsHinted = false;
  /// The claimed missions whose lines are yet to be shown.
  int missionDialogsDue = 0;
  /// The hunger and the thirst icon over the player's head.
  engine::Handle<engine::Node> propertyImgs;
  engine::Handle<engine::Node> mountProgress;
  engine::Handle<engine::ui::Text> goldText;
  engine::Handle<engine::Animator> hitAnim;
  /// The parent of the traces.
  engine::Handle<engine::Node> indicator;
  engine::Handle<engine::Node> atk_bt, viceWeapon_bt, consumable_bt;
  engine::Handle<engine::Node> ride_bt, fly_bt, follow_bt, exitFollow_bt;
  engine::Handle<engine::Node> moveBuilding_bt, rotateBuiding_bt, put_bt, exitBuild_bt;
  engine::Handle<engine::Node> buildingModel_bt, deleteModel_bt, deleteBuilding_bt;
  engine::Handle<engine::Node> missionLines, m_list_bt;
  engine::Handle<engine::Node> debug_bt;
  engine::Handle<CameraControls> cameraControls;

  bool isMissionListOpen = true;
  /// The mission last reported to the analytics as reached.
  int lastMissionID = -1;
};

}  // namespace game
