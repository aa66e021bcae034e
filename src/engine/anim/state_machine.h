#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/content.h"

namespace engine::anim {

/// The index of the item whose `name` is `name`, or -1.
template <class Items>
int IndexOfName(const Items& items, std::string_view name) {
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i].name == name) return i;
  }
  return -1;
}

/// Clips, and the layers of states that play them. Everything refers to everything else by index.
struct StateMachine {
  struct Parameter {
    std::string name;
    float initial = 0;
  };

  struct Transition {
    int state = 0;
    /// The flag that must have `flagValue`, or -1.
    int flag = -1;
    bool flagValue = true;
    bool atEnd = false;
  };

  struct State {
    /// A clip and its place in the plane of the blend numbers.
    struct Motion {
      int clip = 0;
      Vec2 place{0};
    };

    std::string name;
    /// None for an empty state, several for a blend tree.
    std::vector<Motion> motions;
    std::vector<int> blendNumbers;
    float speed = 1;
    float fadeSeconds = 0;
    std::vector<Value> hooks;
    std::vector<Transition> transitions;
  };

  struct Layer {
    std::string name;
    float weight = 1;
    /// Bones that the layer moves, with all below them; empty for everything.
    std::vector<Value> mask;
    std::vector<State> states;
  };

  static Asset<StateMachine> Find(std::string_view path);
  /// Throws `DataError`.
  static StateMachine Read(const Value& document);

  bool IsOptional(std::string_view name) const;

  std::vector<Parameter> flags;
  std::vector<Parameter> numbers;
  float smoothingSeconds = 0;
  std::vector<std::string> optional;
  std::vector<Target> targets;
  std::vector<Clip> clips;
  std::vector<Layer> layers;
};

}  // namespace engine::anim
