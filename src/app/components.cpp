/*
 * Registers the game's components by calling the registration function of each folder in turn.
 */
#include "app/components.h"

namespace game {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterWorldComponents();
  RegisterCraftingComponents();
  RegisterCreaturesComponents();
  RegisterProgressionComponents();
  RegisterAdbridgeComponents();
}

}  // namespace game
