/*
 * Plays the layers of a state machine, each with a short list of states in which the last is
 * current and the earlier ones fade out. Advance eases the numbers, moves each layer on, fires its
 * events and then tries its transitions. Evaluate blends motions into states, states into a layer
 * and layers into the result. A listener may call Enter in the middle of an advance, which is why
 * layers count their turns.
 */
#include "engine/anim/playback.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

/// More than this many states fading out at once cannot be told apart.
constexpr std::size_t kMaxEntries = 4;
/// Keeps a looping state's progress small enough to stay exact.
constexpr float kMaxPasses = 64;

}  // namespace

Playback::Playback(Asset<StateMachine> played, Listener& listener) : machine(std::move(played)), listener(listener) {
  for (const auto& flag : machine->flags) flags.push_back(flag.initial != 0);
  for (const auto& number : machine->numbers) numbers.push_back(number.initial);
  smoothedNumbers = numbers;
  for (const auto& layer : machine->layers) layers.push_back({{{&layer.states.front()}}, layer.weight});
}

void Playback::Enter(int index, const State& state, float fadeSeconds) {
  Layer& layer = layers.at(index);
  const State* left = layer.entries.back().state;
  if (fadeSeconds <= 0) layer.entries.clear();
  if (layer.entries.size() == kMaxEntries) layer.entries.erase(layer.entries.begin());
  layer.entries.push_back({&state, fadeSeconds, fadeSeconds > 0 ? 0.0F : 1.0F});
  // Counted before the listener is told, since it may enter yet another state from this call.
  ++layer.turns;
  listener.OnStateChange(left, &state);
}

void Playback::Rewind() {
  for (int i = 0; i < std::ssize(layers); ++i) Enter(i, machine->layers[i].states.front(), 0);
}

// Each motion fades out on the way to every other; along one number that is a straight blend of neighbours.
std::span<const float> Playback::MotionShares(const State& state) const {
  // For motions at 0, 1 and 3 and a point of 0.25, the shares are 0.75, 0.25 and 0. The nearest
  // motion has at least 0.5 before the division, so the total is not zero. The span points to
  // scratch space and lasts until the next call.
  Vec2 point(0);
  for (int i = 0; i < std::ssize(state.blendNumbers); ++i) point[i] = smoothedNumbers[state.blendNumbers[i]];
  shares.clear();
  float total = 0;
  for (const auto& motion : state.motions) {
    float share = 1;
    for (const auto& other : state.motions) {
      const Vec2 way = other.place - motion.place;
      if (&other != &motion)
        share = std::min(share, Clamp01(1 - glm::dot(point - motion.place, way) / glm::dot(way, way)));
    }
    total += shares.emplace_back(share);
  }
  for (float& share : shares) share /= total;
  return shares;
}

float Playback::Seconds(const State& state) const {
  if (state.motions.empty()) return 1;
  // Rates are blended rather than lengths, or a long idle would drag a starting walk.
  float passesPerSecond = 0;
  // Half of a 1 second walk and half of a 4 second idle make 0.5 + 0.125 passes a second, so a
  // pass takes 1.6 seconds.
  const auto weights = MotionShares(state);
  for (std::size_t i = 0; i < weights.size(); ++i)
    passesPerSecond += weights[i] / machine->clips[state.motions[i].clip].seconds;
  return 1 / passesPerSecond;
}

float Playback::Seconds(int layer) const { return Seconds(CurrentState(layer)); }

const Clip& Playback::LeadingClip(const State& state) const {
  const auto weights = MotionShares(state);
  return machine->clips[state.motions[std::ranges::max_element(weights) - weights.begin()].clip];
}

void Playback::Advance(float seconds) {
  // Exponential easing covers the same way in one long frame as in several short ones. A frame as
  // long as the smoothing time closes about 63% of the gap.
  const float catchUp = machine->smoothingSeconds > 0 ? 1 - std::exp(-seconds / machine->smoothingSeconds) : 1;
  for (std::size_t i = 0; i < numbers.size(); ++i) smoothedNumbers[i] = Lerp(smoothedNumbers[i], numbers[i], catchUp);
  for (int i = 0; i < std::ssize(layers); ++i) AdvanceLayer(i, seconds);
}

void Playback::AdvanceLayer(int index, float seconds) {
  Layer& layer = layers[index];
  // Going from 128 back to 64 drops whole passes, so the place within the pass is kept. Progress
  // stays above 1, so an ended state still counts as ended.
  if (float& progress = layer.entries.back().progress; progress >= 2 * kMaxPasses) progress -= kMaxPasses;
  // A copy, since a listener may change the entries while events fire.
  const Entry before = layer.entries.back();
  for (Entry& entry : layer.entries) {
    entry.progress += seconds * entry.state->speed / Seconds(*entry.state);
    entry.started = true;
    if (entry.share < 1) entry.share = std::min(1.0F, entry.share + seconds / entry.fadeSeconds);
  }
  while (layer.entries.size() > 1 && layer.entries[1].share == 1) layer.entries.erase(layer.entries.begin());

  const int turns = layer.turns;
  if (!before.state->motions.empty()) FireEvents(layer, before);
  // A listener has already moved the layer on, so the old state's transitions no longer apply.
  if (layer.turns != turns) return;
  for (const auto& transition : before.state->transitions) {
    if (transition.atEnd && layer.entries.back().progress < 1) continue;
    if (transition.flag >= 0 && flags[transition.flag] != transition.flagValue) continue;
    const State& next = machine->layers[index].states[transition.state];
    return Enter(index, next, next.fadeSeconds);
  }
}

void Playback::FireEvents(const Layer& layer, const Entry& before) {
  const Clip& clip = LeadingClip(*before.state);
  const int turns = layer.turns;
  float until = layer.entries.back().progress;
  const int firstPass = clip.loop ? static_cast<int>(std::floor(before.progress)) : 0;
  // A loop going from 0.9 to 1.2 tries an event at 0.1 first as 0.1, which is past, and then as
  // 1.1, which fires. A clip that does not loop has one pass.
  for (int pass = firstPass; static_cast<float>(pass) <= (clip.loop ? until : 0); ++pass) {
    for (const Event& event : clip.events) {
      const float time = static_cast<float>(pass) + event.time;
      if (time > until) return;
      // On the first advance nothing is past yet, so an event at time 0 fires.
      if (before.started && time <= before.progress) continue;
      listener.OnEvent(event);
      // An event that ends the state ends it at that moment, however long the frame was.
      if (layer.turns != turns) until = time;
    }
  }
}

void Playback::EvaluateState(const Entry& entry, std::vector<Sample>& samples) {
  const auto weights = MotionShares(*entry.state);
  float total = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // Weights of 0.5, 0.25 and 0.25 are blended in by factors of 1, 1/3 and 1/4, which leaves each
    // with its own weight.
    total += weights[i];
    machine->clips[entry.state->motions[i].clip].Evaluate(entry.progress, clipPose);
    for (std::size_t t = 0; t < samples.size(); ++t)
      samples[t] = Sample::Blend(samples[t], clipPose[t], weights[i] / total);
  }
}

void Playback::Evaluate(const std::vector<std::vector<bool>>& masks, std::vector<Sample>& samples) {
  const std::size_t count = machine->targets.size();
  samples.assign(count, {});
  clipPose.resize(count);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    if (layer.weight <= 0 || (layer.entries.size() == 1 && layer.entries[0].state->motions.empty())) continue;
    layerPose = samples;
    for (const Entry& entry : layer.entries) {
      // Each state starts from the layers below, so a state without motions shows them and a fade
      // into it uncovers them.
      statePose = samples;
      EvaluateState(entry, statePose);
      // The oldest entry has nothing before it to fade from, so it counts in full, even if its own
      // fade was cut short.
      const float share = &entry == &layer.entries.front() ? 1 : entry.share;
      for (std::size_t t = 0; t < count; ++t) layerPose[t] = Sample::Blend(layerPose[t], statePose[t], share);
    }
    for (std::size_t t = 0; t < count; ++t) {
      if (masks[i][t]) samples[t] = Sample::Blend(samples[t], layerPose[t], layer.weight);
    }
  }
}

}  // namespace engine::anim
