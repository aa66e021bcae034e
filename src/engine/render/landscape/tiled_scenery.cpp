/*
 * Draws a surface over the ground tile by tile, leaving its shape to the subclass. Each submission
 * looks up the tiles in a square around the eye; a new one gets its bounding sphere from the
 * ground heights and HeightRange. Tiles in sight get a mesh from BuildTile for the level of detail
 * that their distance asks for. A periodic sweep empties the meshes of tiles long unseen but keeps
 * their records, so the spheres stay.
 */
#include "engine/render/landscape/tiled_scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/landscape/noise.h"

namespace engine {
namespace {

/// From these distances on, cells are twice and four times as wide.
constexpr float kCoarserFrom = 72;
constexpr float kCoarsestFrom = 170;
// Counted in submissions, and also the interval between sweeps, so meshes go 601 to 1200
// submissions after their tile was last seen.
constexpr std::int64_t kForgottenAfter = 600;
/// In cells.
constexpr float kNudge = 0.24F;

}  // namespace

void TiledScenery::Describe(Fields<TiledScenery>& fields) { fields.Add("landscape", &TiledScenery::landscape); }

Vec3 TiledScenery::FacetCorner(IVec2 point) const {
  // The noise is asked for the grid point, not the tile, so neighbours of the same level meet
  // along their common edge.
  const Vec2 nudge(CellNoise(point, 1), CellNoise(point, 2));
  const Vec2 exact = Vec2(point) * landscape->Heights()->spacing;
  return landscape->Ground(exact + nudge * kNudge * landscape->Heights()->spacing);
}

TiledScenery::Tile& TiledScenery::TileAt(IVec2 index) {
  const auto [entry, isNew] = tiles.try_emplace({index.x, index.y});
  if (!isNew) return entry->second;
  const HeightField& field = *landscape->Heights();
  Bounds bounds;
  for (int z = index.y * tiling.cells; z <= (index.y + 1) * tiling.cells; ++z) {
    for (int x = index.x * tiling.cells; x <= (index.x + 1) * tiling.cells; ++x) {
      bounds.Include(Vec3(x, 0, z) * field.spacing + kUp * field.AtPoint(x, z));
    }
  }
  // Without a range the tile keeps an empty reach, which makes Submit pass over it from then on.
  if (const std::optional<Vec2> range = HeightRange({bounds.min.y, bounds.max.y})) {
    bounds.min.y = range->x;
    bounds.max.y = range->y;
    entry->second.reach = Sphere::Around(bounds);
  }
  return entry->second;
}

void TiledScenery::Submit(DrawList& list) {
  const Layer layer = GetNode().GetLayer();
  if (!landscape || !list.camera.layers.Has(layer)) return;
  const HeightField& field = *landscape->Heights();
  const Vec3 origin = GetNode().Position();
  const Vec2 eye(list.view.eye.x - origin.x, list.view.eye.z - origin.z);
  const float range = std::min({tiling.range, list.farthest, list.camera.farClip});
  const float side = field.spacing * static_cast<float>(tiling.cells);
  IVec2 first = glm::floor((eye - range) / side);
  IVec2 last = glm::floor((eye + range) / side);
  // The last cell starts at point `points - 2`: with 129 points and 16 cells to a tile, 127 / 16
  // gives 7, so tiles 0 to 7.
  const int lastIndex = (field.points - 2) / tiling.cells;
  if (glm::any(glm::lessThan(last, IVec2(0))) || glm::any(glm::greaterThan(first, IVec2(lastIndex)))) return;
  if (!tiling.endless) {
    first = glm::max(first, 0);
    last = glm::min(last, lastIndex);
  }

  ++submissions;
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      Tile& tile = TileAt({x, z});
      if (!tile.reach) continue;
      const Sighting sighting = list.Sight({tile.reach->center + origin, tile.reach->radius}, layer, false);
      if (!sighting.seen || sighting.distance - tile.reach->radius > tiling.range) continue;
      // Zooming in brings tiles closer: at distance 200 and magnification 2 this is 100, hence
      // level 1 and cells of double width.
      const float apparent = tiling.coarsens ? sighting.distance / list.magnification : 0;
      const int level = apparent > kCoarsestFrom ? 2 : apparent > kCoarserFrom ? 1 : 0;
      Asset<Mesh>& mesh = tile.meshes[level];
      if (!mesh) mesh = BuildTile({IVec2(x, z) * tiling.cells, tiling.cells, 1 << level});
      tile.lastSeen = submissions;
      list.Add(mesh, material, sighting, glm::translate(Mat4(1), origin));
    }
  }
  if (submissions % kForgottenAfter != 0) return;
  for (auto& [index, tile] : tiles) {
    if (submissions - tile.lastSeen > kForgottenAfter) tile.meshes = {};
  }
}

}  // namespace engine
