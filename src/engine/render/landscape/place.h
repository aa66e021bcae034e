#pragma once

#include <span>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/height_field.h"

namespace engine {

/// A disc, a road or an outline on the ground; its points are (x, z). Roads and outlines have their corners rounded.
class Area {
 public:
  static Area Read(const Value& value);
  static void Describe(Fields<Area>& fields);

  /// How far `point` lies inside its edge, without the wobble; negative outside.
  float Depth(Vec2 point) const;
  /// The height that a road's points give it where it is nearest to `point`.
  float RoadHeight(Vec2 point) const;
  Box2 Extent() const;

  /// (x, z, height) for a road, or for an outline that returns to its start.
  std::vector<Vec3> line;
  /// Metres by which its edge wanders either way.
  float wobble = 0;

 private:
  struct Nearest {
    float distance = kInfinity;
    float height = 0;
  };

  void SetDisc(Vec3 disc);
  void SetRoad(const std::vector<std::vector<float>>& points);
  void SetOutline(const std::vector<Vec2>& points);
  Nearest NearestOnLine(Vec2 point) const;
  bool Encloses(Vec2 point) const;

  float width = 0;
  bool closed = false;
};

/// A named part of a landscape: areas taken together.
class Place {
 public:
  /// How far outside its areas a place's depth is still exact.
  static constexpr float kReach = 30;

  /// `wander` is the noise that edges follow; it also gives the grid.
  Place(std::vector<Area> areas, const HeightField& wander);

  /// How far `point` lies inside its edge; negative outside.
  float DepthAt(Vec2 point) const { return depths.HeightAt(point.x - corner.x, point.y - corner.y); }

  std::vector<Area> areas;
  Box2 extent{Vec2(kInfinity), Vec2(-kInfinity)};

 private:
  /// Only the square around the place is kept, from this corner on.
  Vec2 corner{0};
  HeightField depths;
};

/// Whether `point` lies in one of the places, or within `margin` of one.
bool AnyContains(std::span<const Place* const> places, Vec3 point, float margin = 0);

}  // namespace engine
