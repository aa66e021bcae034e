#include "engine/components.h"

namespace engine {

void RegisterAnimComponents() {}

}  // namespace engine
