/*
 * Works out how far the body must turn to face the target, eases towards that turn in Follow, and
 * spreads the eased turn over the bones in Apply. Only Follow changes the turn, so Apply shows its
 * latest result.
 */
#include "engine/anim/aim_solver.h"

#include <cmath>

#include "engine/anim/solvers.h"
#include "engine/scene/node.h"

namespace engine {

void AimSolver::Describe(Fields<AimSolver>& fields) {
  fields.Add("target", &AimSolver::target).Add("aimNode", &AimSolver::aimNode).Add("bones", &AimSolver::boneNames);
  fields.Add("weight", &AimSolver::weight).Add("maxDegrees", &AimSolver::maxDegrees);
}

void AimSolver::OnLoaded() {
  const auto* armature = GetNode().Get<Armature>();
  for (const Value& name : boneNames) {
    bones.push_back(armature ? armature->GetSkeleton().IndexOf(name.AsString()) : -1);
    if (bones.back() < 0) name.Fail("the armature has no bone \"" + name.AsString() + "\"");
  }
}

Quat AimSolver::WantedTurn() const {
  if (!IsRunning() || !target) return kNoRotation;
  const Node& body = GetNode();
  // Brought into the body's own space, where forward means no turn. With a target 90 degrees
  // aside, a limit of 60 and a weight of 0.5, the result is 30 degrees.
  const Vec3 direction =
      glm::conjugate(body.Rotation()) * (target->Position() - (aimNode ? *aimNode : body).Position());
  return Slerp(kNoRotation, FromToRotation(kForward, RotateTowards(kForward, direction, maxDegrees)), weight);
}

void AimSolver::Follow(float seconds) {
  constexpr float kEaseSeconds = 0.06F;
  // The exponential makes the easing independent of frame rate: 0.06 seconds covers about 63
  // percent of the gap, in one step or several.
  turn = Slerp(turn, WantedTurn(), 1 - std::exp(-seconds / kEaseSeconds));
}

void AimSolver::Apply(const Armature& armature, Armature::Pose& pose) const {
  anim::SpreadTurn(armature, bones, turn, pose);
}

}  // namespace engine
