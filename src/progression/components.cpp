#include "app/components.h"

namespace game {

void RegisterProgressionComponents() {}

}  // namespace game
