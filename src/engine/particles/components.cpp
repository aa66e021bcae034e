#include "engine/components.h"

namespace engine {

void RegisterParticlesComponents() {}

}  // namespace engine
