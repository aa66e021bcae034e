#pragma once

#include "engine/core/codec.h"

namespace engine {

/// A field for a number that content must give as more than zero.
struct Positive {
  operator float() const { return value; }

  float value = 1;
};

template <>
struct Codec<Positive> {
  static void Read(const Value& value, Positive& out, const ReadContext&) {
    out.value = static_cast<float>(value.AsNumber());
    if (!(out.value > 0)) value.Fail("expected a number above zero");
  }
};

}  // namespace engine
