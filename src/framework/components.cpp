#include "app/components.h"

namespace game {

void RegisterFrameworkComponents() {}

}  // namespace game
