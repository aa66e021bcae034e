/*
 * Builds a state machine from a content document. Includes are merged first, then flags, numbers,
 * clips and layers are read in that order, because motions and transitions refer to the earlier
 * ones by name. Require turns those names into indexes and fails at the place in the document
 * where an unknown one stands. The small document types hold what is written, with its defaults,
 * until ReadLayer and ReadMotions translate it.
 */
#include "engine/anim/state_machine.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/fields.h"

namespace engine::anim {
namespace {

constexpr int kMaxIncludeDepth = 8;

struct TransitionDocument {
  static void Describe(Fields<TransitionDocument>& fields) {
    fields.Add("state", &TransitionDocument::state).Add("atEnd", &TransitionDocument::atEnd);
    fields.Add("when", &TransitionDocument::when).Add("unless", &TransitionDocument::unless);
  }

  Value state, when, unless;
  bool atEnd = false;
};

struct StateDocument {
  static void Describe(Fields<StateDocument>& fields) {
    fields.Add("clip", &StateDocument::clip).Add("blend", &StateDocument::blend).Add("clips", &StateDocument::clips);
    fields.Add("speed", &StateDocument::speed).Add("fade", &StateDocument::fade).Add("hooks", &StateDocument::hooks);
    fields.Add("to", &StateDocument::to).Add("next", &StateDocument::next);
  }

  Value clip, blend, clips, next;
  float speed = 1;
  float fade = 0;
  std::vector<Value> hooks;
  std::vector<TransitionDocument> to;
};

struct LayerDocument {
  static void Describe(Fields<LayerDocument>& fields) {
    fields.Add("mask", &LayerDocument::mask)
        .Add("weight", &LayerDocument::weight)
        .Add("states", &LayerDocument::states);
  }

  std::vector<Value> mask;
  float weight = 1;
  Value states;
};

struct MachineDocument {
  static void Describe(Fields<MachineDocument>& fields) {
    fields.Add("flags", &MachineDocument::flags).Add("numbers", &MachineDocument::numbers);
    fields.Add("fade", &MachineDocument::fade).Add("smoothing", &MachineDocument::smoothing);
    fields.Add("optional", &MachineDocument::optional).Add("poses", &MachineDocument::poses);
    fields.Add("clips", &MachineDocument::clips).Add("layers", &MachineDocument::layers);
  }

  Value flags, numbers, poses, clips, layers;
  float fade = 0;
  float smoothing = 0;
  std::vector<std::string> optional;
};

template <class Items>
int Require(const Items& items, const Value& name, std::string_view kind) {
  const int index = IndexOfName(items, name.AsString());
  if (index < 0) name.Fail(fmt::format("there is no {} \"{}\"", kind, name.AsString()));
  return index;
}

Value NameAt(const Value::Member& member) {
  Value name(member.key);
  // The member's origin goes along, so that a failure points into the document.
  name.origin = member.value.origin;
  return name;
}

/// The members that a derived document has not removed.
std::vector<Value::Member> Kept(const Value& map) {
  auto members = map.Members();
  std::erase_if(members, [](const Value::Member& member) { return member.value.IsNull(); });
  return members;
}

Value WithIncludes(const Value& document, int depth) {
  if (depth > kMaxIncludeDepth) document.Fail("the documents include each other in a circle");
  Value own = content::ResolveInheritance(document);
  Value whole;
  // Included documents are merged in their order and the document's own members last, over them.
  // The depth limit ends a circle, while reaching one document by two ways is allowed.
  if (const Value* paths = own.Find("include")) {
    for (const Value& path : paths->Items()) {
      const Value* included = content::FindDocument(path.AsString());
      if (!included) path.Fail(fmt::format("the content has no \"{}\"", path.AsString()));
      Merge(whole, WithIncludes(*included, depth + 1));
    }
  }
  own.Remove("include");
  Merge(whole, own);
  return whole;
}

void ReadMotions(const StateMachine& machine, const StateDocument& document, StateMachine::State& state) {
  if (document.blend.IsNull()) {
    // A state may end up with no motions; Playback::Evaluate then lets the layers below show
    // through.
    if (!document.clip.IsNull()) state.motions.push_back({Require(machine.clips, document.clip, "clip")});
    return;
  }
  const auto numbers = document.blend.IsList() ? document.blend.Items() : std::vector{document.blend};
  if (numbers.empty() || numbers.size() > 2) document.blend.Fail("a tree blends by one number or two");
  for (const Value& number : numbers) state.blendNumbers.push_back(Require(machine.numbers, number, "number"));
  for (const auto& member : Kept(document.clips)) {
    // One number places the clips on a line, so y is 0 and only x counts.
    const Vec2 place = numbers.size() == 1 ? Vec2(Read<float>(member.value), 0) : Read<Vec2>(member.value);
    // Two clips at one place would make MotionShares divide by a distance of zero.
    if (std::ranges::count(state.motions, place, &StateMachine::State::Motion::place) > 0) {
      member.value.Fail("another clip of the tree has this place");
    }
    state.motions.push_back({Require(machine.clips, NameAt(member), "clip"), place});
  }
}

StateMachine::Layer ReadLayer(const StateMachine& machine, const Value::Member& member, float fade) {
  const auto document = Read<LayerDocument>(member.value);
  StateMachine::Layer layer{member.key, document.weight, document.mask};
  const auto states = Kept(document.states);
  if (states.empty()) member.value.Fail("a layer needs a state");
  // All states are named before any is read, so that a transition can lead to a later one.
  for (const auto& entry : states) layer.states.push_back({entry.key});

  for (std::size_t i = 0; i < states.size(); ++i) {
    // These stand unless the document sets them: a state "walk" with an empty map plays the clip
    // "walk" and fades as the machine does.
    StateDocument written{.clip = NameAt(states[i]), .fade = fade};
    Codec<StateDocument>::Read(states[i].value, written, {});
    StateMachine::State& state = layer.states[i];
    ReadMotions(machine, written, state);
    state.speed = written.speed;
    state.fadeSeconds = written.fade;
    state.hooks = written.hooks;
    // "next" goes last, and playback takes the first transition that fits, so those in "to" come
    // before it.
    if (!written.next.IsNull()) written.to.push_back({.state = written.next, .atEnd = true});
    for (const auto& to : written.to) {
      // With "when" the flag must be on, with "unless" off; if both are written, "when" counts.
      // With neither, the index is -1 and playback asks for no flag.
      const Value& flag = to.when.IsNull() ? to.unless : to.when;
      state.transitions.push_back({Require(layer.states, to.state, "state"),
                                   flag.IsNull() ? -1 : Require(machine.flags, flag, "flag"), !to.when.IsNull(),
                                   to.atEnd});
    }
  }
  return layer;
}

}  // namespace

Asset<StateMachine> StateMachine::Find(std::string_view path) {
  return content::Cached<StateMachine>(path, [path]() -> Asset<StateMachine> {
    // A path without a document gives null and not a failure.
    const Value* document = content::FindDocument(path);
    return document ? std::make_shared<StateMachine>(Read(*document)) : nullptr;
  });
}

StateMachine StateMachine::Read(const Value& value) {
  auto document = engine::Read<MachineDocument>(WithIncludes(value, 0));
  StateMachine machine{.smoothingSeconds = document.smoothing, .optional = document.optional};
  // Flags are stored as 1 or 0, and Playback takes whatever is not 0 as on.
  for (const auto& [name, on] : Kept(document.flags)) machine.flags.push_back({name, on.AsBool() ? 1.0F : 0.0F});
  for (const auto& [name, number] : Kept(document.numbers))
    machine.numbers.push_back({name, engine::Read<float>(number)});
  // All clips add to the same list of targets, so an index means the same target in each of them
  // and their samples can be blended by it.
  for (const auto& [name, clip] : Kept(document.clips))
    machine.clips.push_back(Clip::Read(name, clip, document.poses, machine.targets));

  // Without layers, one is made with a state for each clip. The states are empty, so ReadLayer
  // gives each the clip of its own name.
  if (Kept(document.layers).empty()) {
    Value& layer = document.layers.Set("base", Value::EmptyMap());
    // If there are no clips either, ReadLayer fails for want of a state, and this origin tells
    // where.
    layer.origin = value.origin;
    Value& states = layer.Set("states", Value::EmptyMap());
    for (const Clip& clip : machine.clips) states.Set(clip.name, Value::EmptyMap());
  }
  for (const auto& layer : Kept(document.layers)) machine.layers.push_back(ReadLayer(machine, layer, document.fade));
  return machine;
}

// Holds for target names and event methods alike; Rig asks about both.
bool StateMachine::IsOptional(std::string_view name) const {
  return std::ranges::find(optional, name) != optional.end();
}

}  // namespace engine::anim
