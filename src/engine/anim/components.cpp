/*
 * Registers the animator and the aim solver as components under their names.
 */
#include "engine/components.h"

#include "engine/anim/aim_solver.h"
#include "engine/anim/animator.h"

namespace engine {

void RegisterAnimComponents() {
  RegisterComponent<Animator>("Animator");
  RegisterComponent<AimSolver>("AimSolver");
}

}  // namespace engine
