#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// A number that varies along an axis. In content: one number, a list of [x, y] keys,
/// or {keys: [...], smooth: true, wrap: PingPong}.
struct Curve {
  enum class Wrap { Clamp, Loop, PingPong };

  static void Describe(Fields<Curve>& fields);
  static Curve Constant(float value) { return {{{0, value}}}; }
  /// Eases from (0, 0) to (1, 1).
  static Curve EaseInOut(Wrap wrap = Wrap::Clamp) { return {{{0, 0}, {1, 1}}, true, wrap}; }

  float Evaluate(float x) const;

  std::vector<Vec2> keys;
  /// Eases in and out of every key instead of joining them by straight lines.
  bool smooth = false;
  Wrap wrap = Wrap::Clamp;
};

template <>
struct Codec<Curve> {
  static void Read(const Value& value, Curve& out, const ReadContext& context);
};

}  // namespace engine
