#include "engine/components.h"

namespace engine {

void RegisterUiComponents() {}

}  // namespace engine
