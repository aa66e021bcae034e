#pragma once

#include <string>
#include <vector>

#include "engine/render/armature.h"

namespace engine {

class Node;

/// Beside an `Animator`: while it is running, turns the upper body so that it aims at `target`.
class AimSolver : public Component {
 public:
  static void Describe(Fields<AimSolver>& fields);

  void OnLoaded() override;

  /// Moves the aim on by a frame; it eases in, and out again once the solver is switched off.
  void Follow(float seconds);
  void Apply(const Armature& armature, Armature::Pose& pose) const;

  Handle<Node> target;
  /// What is aimed with, such as a gun's muzzle; without it the body aims from its node.
  Handle<Node> aimNode;
  float weight = 1;
  float maxDegrees = 60;

 private:
  Quat WantedTurn() const;

  /// The bones that share the turn, from the lowest up.
  std::vector<Value> boneNames;
  std::vector<int> bones;
  Quat turn = kNoRotation;
};

}  // namespace engine
