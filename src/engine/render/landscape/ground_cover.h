#pragma once

#include "engine/render/landscape/tiled_scenery.h"

namespace engine {

/// Grass, flowers and pebbles: far too many to be nodes. They exist only around the camera, one mesh to a tile,
/// and sink into the ground with distance instead of vanishing at once.
class GroundCover : public TiledScenery {
 public:
  GroundCover() : TiledScenery({.cells = 5, .range = 31, .coarsens = false}) {}

  static void Describe(Fields<GroundCover>& fields);

  void OnLoaded() override;

 private:
  struct Growth : Region {
    Growth() { slope = {0, 32}; }

    static void Describe(Fields<Growth>& fields);

    Asset<Model> model;
    /// Copies on a hundred square metres.
    float density = 10;
    Vec2 scale{0.8F, 1.25F};
    /// Lit like the ground under it, which suits blades of grass.
    bool soft = true;
    /// When given, it floats at this height.
    std::optional<float> level;
  };

  std::optional<Vec2> HeightRange(Vec2 ground) const override { return ground + Vec2(0, 1); }
  Asset<Mesh> BuildTile(const Patch& patch) const override;

  std::vector<Growth> growths;
  Value keepClear;
  std::vector<const Place*> cleared;
};

}  // namespace engine
