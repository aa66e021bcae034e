#include "engine/components.h"

#include "engine/anim/aim_solver.h"
#include "engine/anim/animator.h"
#include "engine/render/armature.h"

namespace engine {

void RegisterAnimComponents() {
  RegisterComponent<Animator>("Animator");
  RegisterComponent<AimSolver>("AimSolver");
  RegisterComponent<Armature>("Armature");
  RegisterComponent<BoneAttachment>("BoneAttachment");
}

}  // namespace engine
