#include "app/components.h"

#include "progression/missions/mission_manager.h"
#include "progression/rewards/reward_panel.h"

namespace game {

void RegisterProgressionComponents() {
  using engine::RegisterComponent;
  RegisterComponent<MissionManager>("MissionManager");
  RegisterComponent<RewardPanel>("RewardPanel");
}

}  // namespace game
