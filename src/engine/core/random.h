#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded random source that gives the same numbers on every platform.
/// The game's own is `engine::Rng()`; what only affects looks keeps a source of its own.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state(seed) {}

  /// A whole number from `min` up to, but not including, `max`; `min` when the range is empty.
  int Int(int min, int max);
  float Float(float min = 0, float max = 1);
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace engine
