#pragma once

#include <string>

#include "engine/scene/node.h"

namespace game::ad {

/// Outlives every scene. It keeps two daily counters and the time of the last quit in the key-value store,
/// and works out an award for the time away, which it announces but does not pay.
class DDOL : public engine::Component {
 public:
  static void Describe(engine::Fields<DDOL>& fields);

  void OnCreate() override;

  /// Adds the award for the time since the last quit and opens its panel.
  void GetDateTime();
  void SetDateTime();
  /// Opens the panel, where the scene has one.
  void ShowOfflineReward();
  /// Silences and stops the game.
  void CloseAudio() { SetPaused(true); }
  void ResetAudio() { SetPaused(false); }
  static void ShowAwardToast(std::string msg, engine::Node& parent);

  static inline engine::Handle<DDOL> instance;

  int upgradeCount = 0;
  int diamondCount = 0;
  int offAwardDiamCount = 0;
  bool isShowOfflineAward = true;

 private:
  void RenewDailyCounters();
  void SetPaused(bool paused);
};

}  // namespace game::ad
