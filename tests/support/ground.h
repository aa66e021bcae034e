#pragma once

#include <cmath>
#include <memory>

#include "engine/core/height_field.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {

inline float Level(float /*x*/, float /*z*/) { return 0; }
/// Slopes of up to about 35 degrees.
inline float Hills(float x, float z) { return 2.5F * std::sin(x / 5) + 2 * std::cos(z / 4); }

/// A square of ground from the origin along +x and +z, on the layer "Terrain".
class Ground {
 public:
  Ground(int side, float (*height)(float x, float z)) : node(Node::Create("ground")) {
    field->points = side + 1;
    for (int z = 0; z <= side; ++z) {
      for (int x = 0; x <= side; ++x) field->heights.push_back(height(static_cast<float>(x), static_cast<float>(z)));
    }
    node.SetLayer(Layer::Named("Terrain"));
    node.Add<TerrainCollider>().SetHeights(field);
  }

  float HeightAt(Vec3 point) const { return field->HeightAt(point.x, point.z); }
  Vec3 At(float x, float z) const { return {x, field->HeightAt(x, z), z}; }

  Node& node;

 private:
  std::shared_ptr<HeightField> field = std::make_shared<HeightField>();
};

}  // namespace engine
