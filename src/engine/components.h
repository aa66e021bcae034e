// Each folder of the engine registers its components in its own components.cpp.
#pragma once

namespace engine {

void RegisterRenderComponents();
void RegisterUiComponents();
void RegisterPhysicsComponents();
void RegisterNavComponents();
void RegisterAnimComponents();
void RegisterParticlesComponents();
void RegisterAudioComponents();

}  // namespace engine
