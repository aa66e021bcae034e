#include "app/components.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"

namespace game {

void RegisterAdbridgeComponents() {
  engine::RegisterComponent<ADManager>("ADManager");
  engine::RegisterComponent<NativeBridge>("NativeBridge");
}

}  // namespace game
