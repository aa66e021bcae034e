#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/playback.h"
#include "engine/render/armature.h"

namespace engine {
class AimSolver;
}

namespace engine::anim {

/// Joins a playing machine to the bones, nodes and components of one animator.
class Rig final : private Playback::Listener {
 public:
  Rig(Animator& animator, Asset<StateMachine> machine) : playback(std::move(machine), *this), animator(animator) {}

  /// Finds all that the machine names. Throws `DataError` for what is not there.
  void Bind(bool withEvents);
  void Advance(float seconds);
  /// Has the bones posed anew when they are next needed.
  void Invalidate();
  /// `goal` is in the world.
  void PlaceFoot(Foot foot, const Transform& goal, float weight);

  Playback playback;

 private:
  struct AnimatedNode {
    int target = 0;
    Handle<Node> node;
    /// Taken when it is first posed, by when a layout has put it in its place.
    std::optional<Transform> rest;
  };

  struct FootGoal {
    std::array<int, 3> bones;
    Transform place;
    float weight = 0;
  };

  void BindTargets();
  void BindMasks();
  void CheckHooksAndEvents() const;
  void PoseBones(Armature::Pose& pose);
  void PoseNode(AnimatedNode& animated) const;

  void OnStateChange(const Playback::State* left, const Playback::State* entered) override;
  void OnEvent(const Event& event) override;

  Animator& animator;
  bool events = true;
  Handle<Armature> armature;
  Handle<AimSolver> aim;
  /// For each target; -1 where it is no bone.
  std::vector<int> bones;
  std::vector<AnimatedNode> nodes;
  std::vector<std::vector<bool>> masks;
  std::vector<Handle<Component>> footPlacers;
  std::vector<FootGoal> footGoals;
  std::vector<Sample> samples;
};

}  // namespace engine::anim
