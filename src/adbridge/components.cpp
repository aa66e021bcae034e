/*
 * Registers the advert gateway, the video facade and the widgets around them with the engine, each
 * under a string that equals its class name.
 */
#include "app/components.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/video/native_bridge.h"
#include "adbridge/widgets/ad_debug.h"
#include "adbridge/widgets/channel_buttons.h"
#include "adbridge/widgets/demo.h"
#include "adbridge/widgets/native_selfad.h"

namespace game {

void RegisterAdbridgeComponents() {
  // The string and the template argument are independent here: renaming a class leaves its
  // registered name as it was until the literal is changed as well.
  engine::RegisterComponent<ADManager>("ADManager");
  engine::RegisterComponent<NativeBridge>("NativeBridge");
  engine::RegisterComponent<Native_Selfad>("Native_Selfad");
  engine::RegisterComponent<ImageDownloadHelper>("ImageDownloadHelper");
  engine::RegisterComponent<ADGGType>("ADGGType");
  engine::RegisterComponent<MoreScript>("MoreScript");
  engine::RegisterComponent<YszcScripte>("YszcScripte");
  engine::RegisterComponent<VivoScript>("VivoScript");
  engine::RegisterComponent<InertEnable>("InertEnable");
  engine::RegisterComponent<AdDebug>("AdDebug");
  engine::RegisterComponent<Demo>("Demo");
}

}  // namespace game
