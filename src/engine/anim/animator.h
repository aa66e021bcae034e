#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;
namespace anim {
class Rig;
}

/// Behaviour on a state of a state machine, which lists it under `hooks` by its registered name.
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void OnStateEnter(Animator& /*animator*/, std::string_view /*state*/) {}
  /// Runs as soon as the layer turns to another state, also when this one is cut short.
  virtual void OnStateLeave(Animator& /*animator*/, std::string_view /*state*/) {}
};

void RegisterStateHook(std::string_view name, std::shared_ptr<StateHook> hook);

/// For a component beside an `Animator`: its chance, in every frame, to place the feet.
class FootPlacer {
 public:
  virtual void OnPlaceFeet(Animator& animator) = 0;

 protected:
  ~FootPlacer() = default;
};

enum class Foot { Left, Right };

/// Plays a layered state machine on the `Armature` of its node and on the nodes below it;
/// docs/content/animation.md gives the format. The clips' events call methods of the components on this node.
/// A reactivated animator starts again from its layers' first states, with its flags and numbers kept,
/// unless the content says `resume: true`.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  static void Describe(Fields<Animator>& fields);
  Animator();
  ~Animator() override;

  /// Turns to a state at once. The state that is already playing is not restarted,
  /// and a state that the machine lacks changes nothing.
  void Play(std::string_view state, int layer = kAnyLayer);
  /// The same, blending over `fraction` of the length of the state that is left.
  void CrossFade(std::string_view state, float fraction, int layer = kAnyLayer);
  /// Plays a state from its beginning even when it is playing; without a name, the first layer's first state.
  void Restart(std::string_view state = {}, int layer = kAnyLayer);
  const std::string& CurrentState(int layer = 0) const;
  /// How many times the current state has run through; 0.5 is half way.
  float Progress(int layer = 0) const;

  bool HasClip(std::string_view name) const;
  std::vector<std::string> ClipNames() const;

  // A flag or number that the machine does not declare stays false or 0.
  void SetFlag(std::string_view name, bool on);
  bool GetFlag(std::string_view name) const;
  void SetNumber(std::string_view name, float value);
  float GetNumber(std::string_view name) const;
  void SetLayerWeight(int layer, float weight);
  float LayerWeight(int layer) const;

  /// Bends a leg so that its foot is at this place in the world, for this frame. Call it from `OnPlaceFeet`.
  void PlaceFoot(Foot foot, Vec3 position, Quat rotation, float weight = 1);

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Moves on by `seconds` of game time. The engine does this once a frame for every running animator.
  void Advance(float seconds);

  float speed = 1;

 private:
  void SetMachine(const Value& machine);
  void TurnTo(std::string_view state, int layer, std::optional<float> fadeFraction, bool restart);
  anim::Rig& GetRig() const;

  std::unique_ptr<anim::Rig> rig;
  bool events = true;
  bool resume = false;
};

}  // namespace engine
