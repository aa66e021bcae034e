#pragma once

#include <memory>

#include "engine/core/height_field.h"
#include "engine/render/landscape/tiled_scenery.h"

namespace engine {

/// The ground of an island, shaped and painted by rules in the content. Its node is neither turned nor scaled.
class Terrain : public TiledScenery {
 public:
  Terrain() : TiledScenery({}) {}

  static void Describe(Fields<Terrain>& fields);

  /// Relative to the node; null without a landscape.
  const std::shared_ptr<const HeightField>& Heights() const;
  /// The height of the ground in the world.
  float HeightAt(Vec3 point) const;
  std::optional<float> GroundAt(Vec3 point) const override;

 private:
  std::optional<Vec2> HeightRange(Vec2 ground) const override;
  Asset<Mesh> BuildTile(const Patch& patch) const override;

  /// Ground below this is not drawn: deep water hides it.
  float hiddenBelow = -kInfinity;
};

}  // namespace engine
