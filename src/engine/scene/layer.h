#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/codec.h"

namespace engine {

/// One of the 32 layers that content/layers.yaml names. Layer 0 is "Default".
struct Layer {
  static constexpr int kCount = 32;

  /// Throws `DataError` for a name that no layer has.
  static Layer Named(std::string_view name);
  std::string_view Name() const;

  friend bool operator==(Layer, Layer) = default;

  int index = 0;
};

/// A set of layers. In content: a list of names, `all`, or {except: [names]}.
struct LayerMask {
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask Except(std::initializer_list<std::string_view> names) { return {~Of(names).bits}; }
  static constexpr LayerMask All() { return {~0U}; }
  /// What a ray sees unless told otherwise: all but "Ignore Raycast".
  static LayerMask RayDefault();
  /// The layers that `layer` collides with, and whose triggers it sets off.
  static LayerMask CollidingWith(Layer layer);

  bool Has(Layer layer) const { return (bits >> layer.index & 1U) != 0; }

  std::uint32_t bits = 0;
};

template <>
struct Codec<Layer> {
  static void Read(const Value& value, Layer& out, const ReadContext&);
};

template <>
struct Codec<LayerMask> {
  static void Read(const Value& value, LayerMask& out, const ReadContext&);
};

}  // namespace engine
