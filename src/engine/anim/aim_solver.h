#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Node;

/// Beside an `Animator`: while it is running, turns the upper body so that it aims at `target`.
class AimSolver : public Component {
 public:
  static void Describe(Fields<AimSolver>& fields);

  void OnLoaded() override;

  Handle<Node> target;
  /// What is aimed with, such as a gun's muzzle; without it the body aims from its node.
  Handle<Node> aimNode;
  float weight = 1;
  float maxDegrees = 60;
  /// The bones that share the turn, from the lowest up.
  std::vector<Value> bones;
};

}  // namespace engine
