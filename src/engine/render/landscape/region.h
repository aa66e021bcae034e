#pragma once

#include <optional>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Landscape;
class Place;

/// Where a rule of a landscape holds. All the conditions that it gives must be met.
class Region {
 public:
  static void Describe(Fields<Region>& fields);

  /// Looks up the places that it names. Throws `DataError` for an unknown one.
  void Bind(const Landscape& landscape);

  /// About how many metres a point of the ground lies inside it; negative outside. The slope is not considered.
  float Depth(Vec3 ground) const;
  bool AdmitsSlope(Vec3 normal) const;
  /// Nothing of it lies outside this.
  const Box2& Extent() const { return extent; }

 protected:
  std::vector<const Place*> within;
  /// From and to, in degrees.
  Vec2 slope{0, 90};

 private:
  Value in;
  Value except;
  /// Metres by which it keeps inside the places that it is in, and away from the others.
  float inset = 0;
  float margin = 0;
  /// x, z and radius.
  std::optional<Vec3> near;
  Vec2 height{-kInfinity, kInfinity};
  /// The size of patches in metres, about what share of the ground they cover, and their seed.
  std::optional<Vec3> patches;

  std::vector<const Place*> outside;
  Box2 extent;
};

}  // namespace engine
