#include "engine/components.h"

namespace engine {

void RegisterRenderComponents() {}

}  // namespace engine
