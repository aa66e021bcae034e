#include "app/components.h"

namespace game {

void RegisterWorldComponents() {}

}  // namespace game
