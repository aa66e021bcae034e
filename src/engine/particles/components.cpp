/*
 * Makes `ParticleEmitter` known as a component under its own class name.
 */
#include "engine/components.h"

#include "engine/particles/particle_emitter.h"

namespace engine {

void RegisterParticlesComponents() { RegisterComponent<ParticleEmitter>("ParticleEmitter"); }

}  // namespace engine
