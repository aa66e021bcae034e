#pragma once

#include <span>

#include "engine/nav/bake_rules.h"
#include "engine/physics/shape.h"

class dtNavMesh;

namespace engine::nav {

inline constexpr float kCellSize = 0.25F;
inline constexpr int kTileCells = 64;
inline constexpr float kTileSize = kCellSize * kTileCells;

struct TileSource {
  IVec2 index{0};
  /// The tile's square, over the whole height of its surface.
  Bounds bounds;
  std::span<const physics::Shape* const> solids;
  std::span<const physics::Box> cuts;
};

/// How far outside a tile things still bear on it.
float TileBorder(const BakeRules& rules);
/// Adds the tile's polygons, if it has any, to `mesh`.
void BakeTile(const TileSource& source, const BakeRules& rules, dtNavMesh& mesh);

}  // namespace engine::nav
