#pragma once

#include <memory>

#include "framework/ui/ui_ctrl.h"

namespace game {

struct AutoYieldData;
struct BuildData;

/// The screen of a water collector. Each unlocked slot fills with one water, which waits there until it is taken.
class AutoYieldPanel : public UI_Ctrl {
 public:
  static constexpr int kSecondsPerWater = 180;

  static void Describe(engine::Fields<AutoYieldPanel>& fields);

  void OnEnable() override;
  void OnDisable() override;

  void UpdateYieldData();
  void OnGetButtonClick(int index);
  /// Unlocks a slot for a video.
  void OnAddButtonClick(int index);
  void OnCloseClick() { PlayUICloseAnim(); }

 private:
  /// Child i is the view of slot i.
  engine::Handle<engine::Node> items;
  std::shared_ptr<BuildData> record;
};

}  // namespace game
