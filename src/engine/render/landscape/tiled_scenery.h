#pragma once

#include <map>
#include <utility>

#include "engine/render/landscape/landscape.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"

namespace engine {

/// Covers a landscape with square tiles, each made when it first comes into view and dropped when long unseen.
/// Its node is the landscape's origin, and is neither turned nor scaled.
class TiledScenery : public Scenery {
 public:
  static void Describe(Fields<TiledScenery>& fields);

  void Submit(DrawList& list) override;

 protected:
  struct Tiling {
    /// The side of a tile, in cells of the landscape.
    int cells = 16;
    /// Tiles further from the camera are not drawn.
    float range = kInfinity;
    /// Whether they go on beyond the landscape's edge.
    bool endless = false;
    /// Whether distant tiles are made of larger cells.
    bool coarsens = true;
  };
  struct Patch {
    /// Its first grid point, and its side in cells.
    IVec2 corner{0};
    int cells = 0;
    /// How many cells are taken as one.
    int step = 1;
  };

  explicit TiledScenery(Tiling tiling) : tiling(tiling) {}

  /// The lowest and highest point of a tile whose ground lies between these heights; nothing for an empty one.
  virtual std::optional<Vec2> HeightRange(Vec2 ground) const = 0;
  virtual Asset<Mesh> BuildTile(const Patch& patch) const = 0;
  /// A grid point, nudged sideways so that the facets look irregular.
  Vec3 FacetCorner(IVec2 point) const;

  Asset<Landscape> landscape;
  Material material;
  Tiling tiling;

 private:
  static constexpr int kLevels = 3;

  struct Tile {
    std::optional<Sphere> reach;
    std::array<Asset<Mesh>, kLevels> meshes;
    std::int64_t lastSeen = 0;
  };

  Tile& TileAt(IVec2 index);

  std::map<std::pair<int, int>, Tile> tiles;
  std::int64_t submissions = 0;
};

}  // namespace engine
