#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Looks along its node's forward axis.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);
  /// The running camera whose node is tagged "MainCamera", or null.
  static Camera* Main();

  /// x and y run 0..1 across the picture; z is the depth in metres, negative behind the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  /// The same with x and y in pixels.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 pixel) const;

  /// The size in pixels of what it draws into.
  IVec2 PictureSize() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  /// When above 0 the camera has no perspective, and sees this many metres above and below its axis.
  float orthographicSize = 0;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3F;
  float farClip = 1000;
  LayerMask layers = LayerMask::All();
  /// Things on a layer are not drawn beyond its distance; 0 means `farClip`.
  std::array<float, Layer::kCount> layerDistances{};
  /// Measures those distances from the camera's position instead of along its view.
  bool sphericalCulling = false;
  /// Cameras are drawn in rising order.
  int order = 0;
  /// When not empty, the camera draws into `Texture::CameraView(target)` instead of the screen,
  /// over `background` and in a studio light of its own.
  std::string target;
  IVec2 targetSize{512, 512};
  Color background = kClear;
};

}  // namespace engine
