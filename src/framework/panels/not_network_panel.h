#pragma once

#include "framework/ui/ui_ctrl.h"

namespace game {

/// The badge that shows while the device is offline. It stops nothing, and removes itself when the network is back.
class NotNetworkPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<NotNetworkPanel>& fields);

  void OnEnable() override { Init(); }
  void OnFrame() override;

 private:
  /// The spinner.
  engine::Handle<engine::Node> load;
};

}  // namespace game
