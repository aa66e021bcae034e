/*
 * Registers the navigation components under the names that content uses for them, one call for
 * each type.
 */
#include "engine/components.h"

#include "engine/nav/navigation.h"

namespace engine {

void RegisterNavComponents() {
  RegisterComponent<NavSurface>("NavSurface");
  RegisterComponent<NavObstacle>("NavObstacle");
  RegisterComponent<NavAgent>("NavAgent");
  RegisterComponent<NavWalker>("NavWalker");
}

}  // namespace engine
