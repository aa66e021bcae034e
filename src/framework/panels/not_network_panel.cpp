#include "framework/panels/not_network_panel.h"

#include "engine/platform/platform.h"

namespace game {

void NotNetworkPanel::Describe(engine::Fields<NotNetworkPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("load", &NotNetworkPanel::load);
}

void NotNetworkPanel::OnFrame() {
  load->Rotate({0, 0, -1});
  if (engine::Platform::Current().GetNetwork().IsReachable()) GetNode().Destroy();
}

}  // namespace game
