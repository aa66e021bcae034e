#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Ground heights on a square grid that starts at the origin and extends along +x and +z.
/// Each cell is two triangles that share the diagonal from (x + 1, z) to (x, z + 1).
struct HeightField {
  /// Grid points along each side.
  int points = 0;
  float spacing = 1;
  /// Row by row: index z * points + x.
  std::vector<float> heights;

  float Extent() const { return spacing * static_cast<float>(points - 1); }
  /// The height of a grid point; the border continues outwards.
  float AtPoint(int x, int z) const;
  /// The height of the triangulated surface.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;
};

}  // namespace engine
