/*
 * Builds the volumes that cameras and lights see. Each factory supplies a position, a rotation and
 * a projection, from which the constructor derives the matrix and the six planes that `Touches`
 * tests.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

View::View(Vec3 eye, Quat rotation, const Mat4& projection)
    : eye(eye),
      forward(rotation * kForward),
      matrix(glm::translate(projection * glm::mat4_cast(glm::conjugate(rotation)), -eye)) {
  const Mat4 rows = glm::transpose(matrix);
  for (int i = 0; i < 6; ++i) {
    // Clip space keeps -w <= x, y, z <= w, so each axis gives two planes: row 3 plus its row, and
    // row 3 minus it.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // Unit normals make plane distances comparable with a sphere's radius.
    planes[i] = plane / glm::length(Vec3(plane));
  }
}

View View::Of(const Camera& camera, float farClip) {
  // At least one pixel each way avoids dividing by zero.
  const Vec2 size = glm::max(camera.PictureSize(), 1);
  const float aspect = size.x / size.y;
  const Vec2 half = Vec2(aspect, 1) * camera.orthographicSize;
  const Mat4 projection = camera.orthographicSize > 0
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, camera.nearClip, farClip)
                              : glm::perspectiveLH_NO(camera.fieldOfView * kDegToRad, aspect, camera.nearClip, farClip);
  return {camera.GetNode().Position(), camera.GetNode().Rotation(), projection};
}

View View::OfLight(Vec3 direction, const Sphere& reach, int pixels) {
  // Tall things outside the sphere still throw their shadows into it.
  constexpr float kDepthPerRadius = 2.5F;
  const Quat rotation = LookRotation(direction);
  const float r = reach.radius;
  const float pixel = 2 * r / static_cast<float>(pixels);
  // Rounds in the light's own axes: with radius 50 and 1000 pixels, 3.27 becomes 3.3.
  const Vec3 center = rotation * (glm::round(glm::conjugate(rotation) * reach.center / pixel) * pixel);
  return {center, rotation, glm::orthoLH_NO(-r, r, -r, r, -r * kDepthPerRadius, r * kDepthPerRadius)};
}

}  // namespace engine
