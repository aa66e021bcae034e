#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/anim/state_machine.h"

namespace engine::anim {

/// A state machine being played: where each layer is and what is fading out. It knows nothing of nodes.
class Playback {
 public:
  using State = StateMachine::State;

  /// Told of what happens. It may turn layers to other states meanwhile.
  class Listener {
   public:
    virtual void OnStateChange(const State* left, const State* entered) = 0;
    virtual void OnEvent(const Event& event) = 0;

   protected:
    ~Listener() = default;
  };

  Playback(Asset<StateMachine> machine, Listener& listener);

  const StateMachine& Machine() const { return *machine; }
  const State& CurrentState(int layer) const { return *layers.at(layer).entries.back().state; }
  float Progress(int layer) const { return layers.at(layer).entries.back().progress; }
  /// How long one pass of the layer's current state lasts.
  float Seconds(int layer) const;
  float& Weight(int layer) { return layers.at(layer).weight; }

  /// Starts `state`, which belongs to that layer, from its beginning.
  void Enter(int layer, const State& state, float fadeSeconds);
  /// Puts every layer back to its first state.
  void Rewind();
  void Advance(float seconds);

  /// The pose of all layers. `masks` says for each layer which targets it moves.
  void Evaluate(const std::vector<std::vector<bool>>& masks, std::vector<Sample>& samples);

  std::vector<bool> flags;
  std::vector<float> numbers;

 private:
  struct Entry {
    const State* state = nullptr;
    float fadeSeconds = 0;
    /// How far it has taken over from the entries before it.
    float share = 1;
    float progress = 0;
    bool started = false;
  };

  struct Layer {
    /// The last is the current one.
    std::vector<Entry> entries;
    float weight = 1;
    /// Counts the changes of state, to notice one made by a listener.
    int turns = 0;
  };

  /// The shares of the state's motions; they add up to 1.
  std::span<const float> MotionShares(const State& state) const;
  float Seconds(const State& state) const;
  const Clip& LeadingClip(const State& state) const;
  void AdvanceLayer(int index, float seconds);
  void FireEvents(const Layer& layer, const Entry& before);
  void EvaluateState(const Entry& entry, std::vector<Sample>& samples);

  Asset<StateMachine> machine;
  Listener& listener;
  std::vector<Layer> layers;
  std::vector<float> smoothedNumbers;

  // Scratch space, kept to spare allocations.
  mutable std::vector<float> shares;
  std::vector<Sample> layerPose, statePose, clipPose;
};

}  // namespace engine::anim
