#include "app/components.h"

namespace game {

void RegisterCraftingComponents() {}

}  // namespace game
