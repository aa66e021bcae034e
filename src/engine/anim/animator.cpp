/*
 * Connects the Animator component to the rig that plays its state machine. Enabling an animator
 * enters it in a system that advances the running ones in each animation phase. Play, CrossFade
 * and Restart meet in TurnTo, which picks the layer and the fade, while flags, numbers and weights
 * are written straight into the rig's playback. Nearly everything goes through GetRig, so a
 * machine must be set first.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/rig.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using anim::IndexOfName;
using anim::StateMachine;

class AnimationSystem final : public System {
 public:
  void Add(Animator& animator) {
    // An animator switched off and on again between two runs is still listed, and a second entry
    // would advance it twice a frame.
    if (std::ranges::find(animators, &animator, &Handle<Animator>::Get) == animators.end())
      animators.emplace_back(&animator);
  }

  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    std::erase_if(animators, [](const auto& animator) { return !animator || !animator->IsRunning(); });
    // Counts by index and reads the size afresh, because advancing can enable another animator and
    // so grow the list, which would invalidate iterators. One added this way is still reached in
    // this run.
    for (std::size_t i = 0; i < animators.size(); ++i) {
      Animator* animator = animators[i];
      // Checked again, since an animator advanced earlier in this loop may have stopped this one
      // after the list was cleaned.
      if (animator && animator->IsRunning()) RunGuarded([animator] { animator->Advance(DeltaTime()); }, animator);
    }
  }

 private:
  std::vector<Handle<Animator>> animators;
};

}  // namespace

// Defined here with the destructor because the header only declares Rig, and the unique_ptr needs
// the complete type to delete it.
Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("machine", &Animator::SetMachine).Add("speed", &Animator::speed);
  fields.Add("events", &Animator::events).Add("resume", &Animator::resume);
}

void Animator::SetMachine(const Value& machine) {
  if (machine.IsNull()) return;
  // A map is read as a machine written in place; any other value is read as an asset.
  rig = std::make_unique<anim::Rig>(*this, machine.IsMap() ? std::make_shared<StateMachine>(StateMachine::Read(machine))
                                                           : Read<Asset<StateMachine>>(machine));
}

anim::Rig& Animator::GetRig() const {
  if (!rig) throw DataError("the animator of " + GetNode().Path() + " has no machine");
  return *rig;
}

void Animator::OnLoaded() { GetRig().Bind(events); }

void Animator::OnEnable() { World::Current().Get<AnimationSystem>().Add(*this); }

// Rewinding now rather than on waking lets a state be chosen for an animator that is not running yet.
void Animator::OnDisable() {
  // Only the playback is rewound here; with resume set, it keeps its place for the next enabling.
  if (!resume) GetRig().playback.Rewind();
}

// A negative speed counts as 0, so it pauses the animation rather than playing it backwards.
void Animator::Advance(float seconds) { GetRig().Advance(seconds * std::max(speed, 0.0F)); }

void Animator::Play(std::string_view state, int layer) { TurnTo(state, layer, std::nullopt, false); }

void Animator::CrossFade(std::string_view state, float fraction, int layer) { TurnTo(state, layer, fraction, false); }

void Animator::Restart(std::string_view state, int layer) {
  // Without a name the layer argument is ignored: the first state of layer 0 starts at once, with
  // no fade.
  if (!state.empty()) return TurnTo(state, layer, std::nullopt, true);
  anim::Playback& playback = GetRig().playback;
  playback.Enter(0, playback.Machine().layers.front().states.front(), 0);
}

// With kAnyLayer the first layer that has a state of this name wins, and the search ends there
// even when that state is already playing. A name found in no permitted layer changes nothing.
void Animator::TurnTo(std::string_view name, int wantedLayer, std::optional<float> fadeFraction, bool restart) {
  anim::Playback& playback = GetRig().playback;
  const auto& layers = playback.Machine().layers;
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    const int index = wantedLayer == kAnyLayer || wantedLayer == layer ? IndexOfName(layers[layer].states, name) : -1;
    if (index < 0) continue;
    const auto& state = layers[layer].states[index];
    if (restart || &state != &playback.CurrentState(layer)) {
      // The fraction is scaled by the length of the state being left: 0.25 of a 2 second state
      // fades for 0.5 seconds. Without a fraction the new state's own fade time applies.
      playback.Enter(layer, state, fadeFraction ? *fadeFraction * playback.Seconds(layer) : state.fadeSeconds);
    }
    return;
  }
}

const std::string& Animator::CurrentState(int layer) const { return GetRig().playback.CurrentState(layer).name; }

float Animator::Progress(int layer) const { return GetRig().playback.Progress(layer); }

bool Animator::HasClip(std::string_view name) const {
  return IndexOfName(GetRig().playback.Machine().clips, name) >= 0;
}

std::vector<std::string> Animator::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& clip : GetRig().playback.Machine().clips) names.push_back(clip.name);
  return names;
}

void Animator::SetFlag(std::string_view name, bool on) {
  anim::Playback& playback = GetRig().playback;
  if (const int index = IndexOfName(playback.Machine().flags, name); index >= 0) playback.flags[index] = on;
}

bool Animator::GetFlag(std::string_view name) const {
  const anim::Playback& playback = GetRig().playback;
  const int index = IndexOfName(playback.Machine().flags, name);
  // The index is tested first, so an undeclared name never reads the list at -1.
  return index >= 0 && playback.flags[index];
}

void Animator::SetNumber(std::string_view name, float value) {
  anim::Playback& playback = GetRig().playback;
  if (const int index = IndexOfName(playback.Machine().numbers, name); index >= 0) playback.numbers[index] = value;
}

float Animator::GetNumber(std::string_view name) const {
  const anim::Playback& playback = GetRig().playback;
  const int index = IndexOfName(playback.Machine().numbers, name);
  return index >= 0 ? playback.numbers[index] : 0;
}

// Values outside 0 to 1 are clamped, so 1.5 is stored as 1.
void Animator::SetLayerWeight(int layer, float weight) { GetRig().playback.Weight(layer) = Clamp01(weight); }

float Animator::LayerWeight(int layer) const { return GetRig().playback.Weight(layer); }

void Animator::PlaceFoot(Foot foot, Vec3 position, Quat rotation, float weight) {
  GetRig().PlaceFoot(foot, {position, rotation}, weight);
}

}  // namespace engine
