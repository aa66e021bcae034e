#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/items/prop_id.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

/// One list for the reward dialog.
struct RewardRequest {
  std::vector<PropID> propIDArr;
  std::vector<int> countArr;
  /// Runs when the player claims, before the items arrive.
  engine::Callback<> getSucceedCall;
  /// True: the dialog grants the items, once or doubled for a video. False: the caller has granted them.
  bool isShowMty = false;
  bool isMissionReward = true;
  /// The main mission that this pays for.
  std::optional<int> missionID;
  /// The caller has put the items into the mail box, where the player collects them: the dialog says so, since
  /// otherwise he looks for them in his pocket.
  bool isMailed = false;
};

/// The reward dialog. Each list is claimed at most once, and none is lost: a request that meets
/// another modal panel, this one included, waits its turn.
class RewardPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<RewardPanel>& fields);
  /// Shows the request now or when the dialog is free. One for a mission that is claimed, shown or waiting is dropped.
  static void Request(RewardRequest request);

  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick(std::string_view bt_name);

 private:
  bool IsOffering(int missionID) const;
  void Present(RewardRequest request);
  void UpdateView();
  void ShowOppoAdverts();
  void ShowCounts(int multiple);
  void ShowClaimButtons(bool areShown);
  void Claim(int multiple);
  void ClaimDouble();

  engine::Handle<engine::ui::Image> title;
  engine::Handle<engine::Node> items, ok_bt, single_bt, double_bt, oppoCloseBtn, nativeAD;
  /// Says that the items wait in the mail box.
  engine::Handle<engine::Node> mailNote;
  /// The title pictures of an offer and of a granted list.
  engine::Asset<engine::Sprite> misson, prop;

  RewardRequest shown;
  bool isUnclaimed = false;
  /// Counts the lists shown, so that a late video cannot claim a later one.
  int listNumber = 0;
};

}  // namespace game
