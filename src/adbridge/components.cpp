#include "app/components.h"

namespace game {

void RegisterAdbridgeComponents() {}

}  // namespace game
