/*
 * Samples the triangulated surface: FacetAt finds the triangle under a point, from which HeightAt
 * takes the height and NormalAt the slope.
 */
#include "engine/core/height_field.h"

#include <algorithm>

namespace engine {
namespace {

/// The triangle under a point: its height there and how it rises per cell along x and z.
struct Facet {
  float height = 0;
  Vec2 slope{0};
};

Facet FacetAt(const HeightField& field, float x, float z) {
  // Fewer than two points a side make no cell, so the ground is flat at height 0.
  if (field.points < 2) return {};
  const Vec2 grid = glm::clamp(Vec2(x, z) / field.spacing, 0.0F, static_cast<float>(field.points - 1));
  // On the far edge the cell is held one back: with 5 points, grid position 4 is cell 3 with
  // `within` at 1.
  const IVec2 cell = glm::min(IVec2(grid), field.points - 2);
  const Vec2 within = grid - Vec2(cell);
  const float alongX = field.AtPoint(cell.x + 1, cell.y);
  const float alongZ = field.AtPoint(cell.x, cell.y + 1);
  // With corner 0, alongX 2 and alongZ 4, the point (0.25, 0.25) has height 0.5 + 1 = 1.5.
  if (within.x + within.y <= 1) {
    const float corner = field.AtPoint(cell.x, cell.y);
    const Vec2 slope(alongX - corner, alongZ - corner);
    return {corner + glm::dot(slope, within), slope};
  }
  // The far triangle is measured back from its own corner, so `within - 1` is zero or negative.
  const float corner = field.AtPoint(cell.x + 1, cell.y + 1);
  const Vec2 slope(corner - alongZ, corner - alongX);
  return {corner + glm::dot(slope, within - 1.0F), slope};
}

}  // namespace

float HeightField::AtPoint(int x, int z) const {
  return heights[std::clamp(z, 0, points - 1) * points + std::clamp(x, 0, points - 1)];
}

float HeightField::HeightAt(float x, float z) const { return FacetAt(*this, x, z).height; }

Vec3 HeightField::NormalAt(float x, float z) const {
  const Vec2 slope = FacetAt(*this, x, z).slope;
  // The slope is a rise per cell, hence the spacing as y.
  return Normalized({-slope.x, spacing, -slope.y});
}

}  // namespace engine
