#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/ui/ui_ctrl.h"
#include "world/hud/stat_bar.h"

namespace game {

class KnapsackList;

/// The inventory screen: pocket and equipment, the player's values, and the player in 3D.
/// Opened from the main menu it has no player, and only sorts the saved items.
class KnapsackPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<KnapsackPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void InitView();
  void UpdatePlayerProperty();
  void UpdateGoldText();
  void UpdatePlayerBodyStrengthProperty();

  void AddBtnClick();
  void OnButtonClick(std::string_view buttonName);
  /// Offers a video that refills "HP", "food" or "water".
  void AddProperty(const std::string& name);

  engine::Handle<KnapsackList> pocketList, equipmentList;
  engine::Handle<engine::ui::Image> use_bt;

 private:
  void ShowNewRow();
  void ShowPreview(bool on);
  void ShowAdvert();

  engine::Handle<engine::Node> hpProgress, foodProgress, moistrueProgress;
  StatBar hpBar, foodBar, moistureBar;
  engine::Handle<engine::ui::Text> defenseValueText, moveValueText, atkValueText, goldText;
  engine::Handle<engine::Node> nativeAd, goldSizeFitter;
  /// Shown only while there is a player, or only while there is none.
  std::vector<engine::Handle<engine::Node>> inGameOnly, menuOnly;
  /// The cards, which fill the screen's height.
  engine::Handle<engine::Node> body;
  bool isRide = false;
};

}  // namespace game
