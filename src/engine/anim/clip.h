#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

namespace engine::anim {

/// What a clip can change about a bone or node.
enum class Channel { Turn, Move, Scale, Tint, Alpha };
inline constexpr int kChannelCount = 5;

/// A channel's value where nothing changes it.
inline Vec3 RestValue(Channel channel) { return channel == Channel::Turn || channel == Channel::Move ? kZero : kOne; }

/// A bone or node that some clip of a machine changes.
struct Target {
  bool Uses(Channel channel) const { return used[static_cast<int>(channel)]; }

  /// Its name, where it was first written.
  Value name;
  std::array<bool, kChannelCount> used{};
};

/// A target's change from its rest at one moment.
struct Sample {
  static Sample Blend(const Sample& from, const Sample& to, float share);

  Transform change;
  Color color = kWhite;
};

struct Event {
  /// A share of the clip.
  float time = 0;
  Value method;
  Value argument;
};

struct Clip {
  /// One channel of one target.
  struct Track {
    struct Wave {
      Vec3 amplitude = kZero;
      float cycles = 1;
      float phase = 0;
    };

    int target = 0;
    Channel channel = Channel::Turn;
    /// One of each for every key.
    std::vector<Vec3> values;
    std::vector<Vec3> slopes;
    std::vector<Wave> waves;
  };

  /// Reads a clip, adding the bones and nodes that it changes to `targets`. Throws `DataError`.
  static Clip Read(std::string name, const Value& document, const Value& poses, std::vector<Target>& targets);

  /// Writes the pose at `progress` into `samples`, one for each target; those that the clip leaves alone are at rest.
  void Evaluate(float progress, std::span<Sample> samples) const;

  std::string name;
  float seconds = 1;
  bool loop = false;
  bool linear = false;
  /// The keys' times, rising. A looping clip ends in its first key again, one pass later.
  std::vector<float> times;
  std::vector<Track> tracks;
  /// In the order of their times.
  std::vector<Event> events;
};

}  // namespace engine::anim
