#include "engine/components.h"

namespace engine {

void RegisterAudioComponents() {}

}  // namespace engine
