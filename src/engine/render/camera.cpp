/*
 * Converts between world points, places in the picture and rays, and keeps enabled cameras listed
 * in the current render scene. Both directions share `HalfExtent`, so a ray through a pixel meets
 * the points that project onto it.
 */
#include "engine/render/camera.h"

#include "engine/platform/platform.h"
#include "engine/render/render_scene.h"

namespace engine {
namespace {

/// Half the width and height of what the camera sees at `depth`.
Vec2 HalfExtent(const Camera& camera, float depth) {
  // At least one pixel each way, so an empty picture cannot cause a division by zero.
  const Vec2 size = glm::max(camera.PictureSize(), 1);
  // With 60 degrees at depth 10 this is 10 * tan(30°), about 5.8; a picture twice as wide as high
  // then gets a half width of about 11.5.
  const float halfHeight =
      camera.orthographicSize > 0 ? camera.orthographicSize : depth * std::tan(camera.fieldOfView * kDegToRad / 2);
  return Vec2(size.x / size.y, 1) * halfHeight;
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::fieldOfView).Add("orthographicSize", &Camera::orthographicSize);
  fields.Add("nearClip", &Camera::nearClip).Add("farClip", &Camera::farClip);
  fields.Add("layers", &Camera::layers).Add("layerDistances", &Camera::layerDistances);
  fields.Add("sphericalCulling", &Camera::sphericalCulling).Add("order", &Camera::order);
  fields.Add("target", &Camera::target).Add("targetSize", &Camera::targetSize).Add("background", &Camera::background);
}

Camera* Camera::Main() {
  for (Camera* camera : RenderScene::Current().cameras) {
    if (camera->GetNode().Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

IVec2 Camera::PictureSize() const { return target.empty() ? Platform::Current().ScreenSize() : targetSize; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // The conjugate of a unit rotation undoes it, which leaves the point in the camera's axes with z
  // as depth.
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
  const Vec2 half = HalfExtent(*this, seen.z);
  // In perspective the extent shrinks to nothing at depth 0, where no projection exists.
  if (half.y == 0) return kZero;
  return {Vec2(seen) / half * 0.5F + 0.5F, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PictureSize(), 1); }

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Vec2 across = pixel / Vec2(glm::max(PictureSize(), 1)) * 2.0F - 1.0F;
  const auto at = [&](float depth) { return GetNode().Rotation() * Vec3(across * HalfExtent(*this, depth), depth); };
  // Two points a metre apart in depth give the direction for either lens: without perspective
  // their sideways parts cancel and leave the forward axis.
  return {GetNode().Position() + at(nearClip), glm::normalize(at(nearClip + 1) - at(nearClip))};
}

void Camera::OnEnable() {
  RenderScene::Current().cameras.push_back(this);
  RenderScene::Current().NoteChange();
}

void Camera::OnDisable() {
  std::erase(RenderScene::Current().cameras, this);
  RenderScene::Current().NoteChange();
}

void Camera::OnMoved() { RenderScene::Current().NoteChange(); }

}  // namespace engine
