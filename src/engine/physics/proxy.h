#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "engine/scene/layer.h"

struct btDbvtNode;

namespace engine::physics {

/// What the physics knows of a running collider.
struct Proxy {
  /// Whether the two have anything to do with each other: their layers collide and they are not of one body.
  bool Meets(const Proxy& other) const {
    return this != &other && collidesWith.Has(other.layer) && (!mover || mover != other.mover);
  }

  Collider* collider = nullptr;
  /// Rises with every collider that is switched on. Whatever is ordered is ordered by it, never by address.
  std::uint64_t id = 0;
  Shape shape;
  Layer layer;
  LayerMask collidesWith;
  bool trigger = false;
  /// The rigid body or character controller that it belongs to, if any. It may be gone while the proxy is stale.
  Component* mover = nullptr;

  /// The collider has changed since the above was taken from it.
  bool stale = false;
  /// It has changed in more than its place.
  bool reshaped = true;
  /// It has changed since its trigger contacts were last looked at.
  bool unchecked = false;
  /// Those that it is in a trigger contact with.
  std::vector<Proxy*> overlapping;
  btDbvtNode* leaf = nullptr;
};

using PairId = std::pair<std::uint64_t, std::uint64_t>;

inline PairId IdOf(const Proxy& first, const Proxy& second) { return std::minmax(first.id, second.id); }

}  // namespace engine::physics
