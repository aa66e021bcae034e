/*
 * Combines the conditions of a rule into a single signed depth by taking the smallest of them, so
 * that the strictest one decides. Binding comes first: it resolves the place names and works out a
 * box that bounds the search. The box leaves out exceptions, heights and patches, so a point in it
 * still has to be tested.
 */
#include "engine/render/landscape/region.h"

#include <algorithm>

#include "engine/render/landscape/landscape.h"
#include "engine/render/landscape/noise.h"

namespace engine {
namespace {

constexpr float kDeepInside = 1000;
/// A height limit counts as an edge this many metres away for each metre above or below it.
constexpr float kRunPerRise = 8;

}  // namespace

void Region::Describe(Fields<Region>& fields) {
  fields.Add("in", &Region::in)
      .Add("inset", &Region::inset)
      .Add("except", &Region::except)
      .Add("margin", &Region::margin);
  fields.Add("near", &Region::near).Add("height", &Region::height).Add("slope", &Region::slope);
  fields.Add("patches", &Region::patches);
}

void Region::Bind(const Landscape& landscape) {
  within = landscape.PlacesNamed(in);
  outside = landscape.PlacesNamed(except);
  extent = {Vec2(0), Vec2(landscape.Heights()->Extent())};
  const auto narrow = [this](const Box2& box) {
    extent = {glm::max(extent.min, box.min), glm::min(extent.max, box.max)};
  };
  if (near) narrow({Vec2(*near) - near->z, Vec2(*near) + near->z});
  if (within.empty()) return;
  Box2 all = within[0]->extent;
  for (const Place* place : within) all = {glm::min(all.min, place->extent.min), glm::max(all.max, place->extent.max)};
  narrow({all.min + inset, all.max - inset});
}

float Region::Depth(Vec3 ground) const {
  const Vec2 point(ground.x, ground.z);
  // Without places the start is far inside, so that the other limits decide; with places it is far
  // outside, so that the deepest of them does.
  float depth = within.empty() ? kDeepInside : -kDeepInside;
  for (const Place* place : within) depth = std::max(depth, place->DepthAt(point) - inset);
  for (const Place* place : outside) depth = std::min(depth, -place->DepthAt(point) - margin);
  if (near) depth = std::min(depth, near->z - glm::distance(point, Vec2(*near)));
  // With a lower limit of 3, ground at 3.5 counts as 4 m inside. The infinite defaults never win
  // the minimum.
  depth = std::min({depth, (ground.y - height.x) * kRunPerRise, (height.y - ground.y) * kRunPerRise});
  if (patches) {
    const float noise = RuggedNoise(point / patches->x, static_cast<std::uint32_t>(std::abs(patches->z)));
    // A larger share lifts the noise, so more of it is above zero. Patches of 10 m with a share of
    // 0.75 turn a noise of -0.1 into (-0.1 + 0.3) * 10 = 2 m.
    depth = std::min(depth, (noise + (patches->y - 0.5F) * 1.2F) * patches->x);
  }
  return depth;
}

bool Region::AdmitsSlope(Vec3 normal) const {
  // Rounding can push a normal's y just above 1, where acos would give NaN.
  const float degrees = std::acos(Clamp01(normal.y)) * kRadToDeg;
  return degrees >= slope.x && degrees <= slope.y;
}

}  // namespace engine
