#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Camera;

struct Sphere {
  static Sphere Around(const Bounds& bounds) { return {bounds.Center(), glm::length(bounds.Size()) / 2}; }

  Vec3 center = kZero;
  float radius = 0;
};

/// A volume that is projected onto a picture.
struct View {
  /// What `camera` sees, up to `farClip`.
  static View Of(const Camera& camera, float farClip);
  /// A box around `reach` as seen along `direction`. It moves in whole pixels of a picture `pixels` wide,
  /// so that the edges of shadows stand still while the camera moves.
  static View OfLight(Vec3 direction, const Sphere& reach, int pixels);

  View(Vec3 eye, Quat rotation, const Mat4& projection);

  bool Touches(const Sphere& sphere) const {
    for (const Vec4& plane : planes) {
      if (glm::dot(Vec3(plane), sphere.center) + plane.w < -sphere.radius) return false;
    }
    return true;
  }

  Vec3 eye;
  Vec3 forward;
  /// From the world to the picture's clip space.
  Mat4 matrix;
  /// Their normals point inwards.
  std::array<Vec4, 6> planes;
};

}  // namespace engine
