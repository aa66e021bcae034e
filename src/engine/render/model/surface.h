#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace engine::model {

/// The unpainted skin of one shape, in the shape's own space.
struct Surface {
  struct Point {
    Vec3 position = kZero;
    /// The bone that this point names for itself, if any.
    const Value* bone = nullptr;
  };
  /// A polygon, painted in one colour.
  struct Face {
    std::vector<int> corners;
    /// Its segment, counted along the shape, and its side, counted round it.
    int band = 0;
    int stripe = 0;
    /// Its place along the shape, from 0 to 1.
    float along = 0;
  };
  /// A cross-section. All that are joined have as many points, or a single one for a tip.
  using Ring = std::vector<Point>;

  /// Stretches a skin over `rings`. Unless the shape is `endless`, it is closed at both ends.
  static Surface Loft(const std::vector<Ring>& rings, bool endless = false);

  /// Turns the faces of a closed surface outwards, whichever way round its points were written.
  void FaceOutwards();
  /// Cuts a face, which may be concave, into triangles that keep its direction.
  std::vector<std::array<int, 3>> Triangulate(const Face& face) const;

  std::vector<Point> points;
  std::vector<Face> faces;
};

}  // namespace engine::model
