/*
 * Makes `AudioSource` known to the engine under its own name.
 */
#include "engine/components.h"

#include "engine/audio/audio.h"

namespace engine {

void RegisterAudioComponents() { RegisterComponent<AudioSource>("AudioSource"); }

}  // namespace engine
