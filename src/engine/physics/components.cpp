#include "engine/components.h"

namespace engine {

void RegisterPhysicsComponents() {}

}  // namespace engine
