#include "app/components.h"

namespace game {

void RegisterCreaturesComponents() {}

}  // namespace game
