#pragma once

#include "engine/render/landscape/tiled_scenery.h"

namespace engine {

/// Fills a landscape up to a level: clear in the shallows, dark in the deep, with surf along the shore.
class Water : public TiledScenery {
 public:
  Water() : TiledScenery({.endless = true}) {}

  static void Describe(Fields<Water>& fields);

  void OnLoaded() override;

 private:
  /// Water of another colour, such as a pond's.
  struct Tint : Region {
    static void Describe(Fields<Tint>& fields);

    Color color = kWhite;
  };

  std::optional<Vec2> HeightRange(Vec2 ground) const override;
  Asset<Mesh> BuildTile(const Patch& patch) const override;
  Color ColorOver(Vec3 ground) const;

  float level = 0;
  /// Evenly spread from the shore down to `depth`.
  std::vector<Color> colors{kWhite};
  float depth = 4;
  float foamDepth = 0.5F;
  Color foam = kWhite;
  /// Metres by which it rises and falls.
  float swell = 0.04F;
  std::vector<Tint> tints;
};

}  // namespace engine
