#pragma once

#include "framework/ui/ui_ctrl.h"

namespace game {

/// Resting in a bed heals the player, for a video where videos are offered.
class BedRestPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<BedRestPanel>& fields);

  void OnEnable() override;
  void OnBedRestClick();
  void OnCloseClick() { PlayUICloseAnim(); }

 private:
  void Rest();
};

}  // namespace game
