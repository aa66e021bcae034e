#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/player/player_state.h"

namespace game {

class SeeThrough;

/// The third-person camera. It hangs from a pivot that follows the body and turns only under a dragging finger,
/// and it is pulled in front of whatever solid comes between the two.
class CameraControls : public engine::Component {
 public:
  /// The camera's places under the pivot.
  static constexpr engine::Vec3 kFreeOffset{0, 0.5F, -3.5F};
  static constexpr engine::Vec3 kShoulderOffset{0.42F, 0.52F, -1.68F};
  /// Placing a building overlooks the ground ahead: from higher up and further back, so that the player's head and
  /// hat stay small and below the building in the crosshair, and tilted a little down, so that the crosshair meets
  /// the ground a few metres ahead, within the reach of building.
  static constexpr engine::Vec3 kOverlookOffset{0.6F, 0.85F, -2.1F};
  static constexpr float kOverlookTilt = 6;

  static void Describe(engine::Fields<CameraControls>& fields);

  /// The only way to change the player's view. The building view can overlook the ground, for placing a building.
  void SwitchCameraView(ViewState view, bool isOverlooking = false);
  /// One drag step of that finger.
  void RotateCamera(int touchID);
  /// How far a drag across one pixel of the present screen turns the view.
  float DragDegreesPerPixel() const;
  /// Looks the way the body faces.
  void SetCameraInJustBack();
  void MoveCamera();
  /// Whether something solid stands between the pivot and the camera's wanted place; it notes `wallHit`.
  bool Inwall();
  /// The node's rotation as signed whole degrees.
  static engine::Vec3 GetInpectorEulers(const engine::Node& node);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override { MoveCamera(); }

  /// The player, or the ridden mount.
  engine::Handle<engine::Node> TargetBody;
  engine::Handle<engine::Node> CameraPivot;
  /// The camera's wanted place under the pivot. `Origin` follows it.
  engine::Vec3 cameraStartPos = kFreeOffset;

 private:
  /// Fades what has come between the camera and the player, and brings back what no longer stands there.
  void FadeWhatHides(engine::Vec3 pivot);
  /// The body that the camera follows, when the camera is pulled in so close that it would look out through its head.
  void FadeBodyAtTheEye(engine::Vec3 pivot);

  /// What has been faded, and for how long the way past it has been clear.
  struct Faded {
    engine::Handle<SeeThrough> thing;
    float clearSeconds = 0;
  };

  engine::Handle<engine::Node> Origin;
  std::vector<Faded> faded;
  /// The followed body while the camera at its head has faded it.
  engine::Handle<SeeThrough> fadedBody;
  float rotateSpeed = 1;
  /// The share of the way to its place that the camera covers in a second.
  float TargetBodyRotateLerp = 1;
  engine::Vec3 wallHit = engine::kZero;
  /// The camera's own turn under the pivot, as the scene sets it, and the further tilt of the present view.
  engine::Quat sceneTurn = engine::kNoRotation;
  float tilt = 0;
};

}  // namespace game
