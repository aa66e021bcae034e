#include "engine/components.h"

namespace engine {

void RegisterNavComponents() {}

}  // namespace engine
