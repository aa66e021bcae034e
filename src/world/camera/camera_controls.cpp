#include "world/camera/camera_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/queries.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "framework/util/input_utils.h"
#include "world/camera/see_through.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kPivotHeight = 1.5F;
constexpr float kGroundClearance = 0.3F;
/// How far towards a wall the camera stands.
constexpr float kWallShare = 0.8F;
/// How far towards it the camera may be while it is still gliding in.
constexpr float kNearestToWall = 0.9F;
/// Degrees for each pixel dragged. It takes the frame to be a full-rate one, so that a slow frame does not fling the
/// view.
constexpr float kDragRate = 5.0F / engine::Platform::kMaxFrameRate;
/// A drag is counted in pixels of a screen this wide, so that the same share of the screen's width turns the view
/// as far on a wide screen, a narrow one and a phone's fine one.
constexpr float kDragScreenWidth = 1280;
/// How far beside the line of sight a collider may stand whose model still crosses it: a crown round its trunk.
constexpr float kCrownMetres = 2.5F;
/// How long the way past a faded thing stays clear before it comes back.
constexpr float kClearSecondsToReturn = 0.25F;
/// Pulled in by a wall behind him to within this of the pivot at his head, the camera would look out through his hat
/// and hair, which then fill the picture: he fades to a faint ghost of himself until it is back.
constexpr float kBodyAtTheEyeMetres = 1;

/// Degrees below the horizon. They are tested before a step, so one step can pass them.
constexpr float kLowestPitch = -40;
constexpr float kHighestPitch = 70;

std::optional<engine::RayHit> WallBetween(Vec3 from, Vec3 to) {
  static const auto kWalls = engine::LayerMask::Except({"Player", "Ignore Raycast", "Mob", "Weapon", "Mount", "Enemy",
                                                        "BossWeapon", "Collider", "EnemyBullet", "MountBullet"});
  return engine::Linecast(from, to, kWalls);
}

/// A line of sight that grazes a slope hits nothing, yet would let the ground cut into the picture.
Vec3 ClearOfGround(Vec3 place) {
  const auto ground = WallBetween(place, place + engine::kDown * kGroundClearance);
  return ground ? ground->point + engine::kUp * kGroundClearance : place;
}

float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void CameraControls::Describe(engine::Fields<CameraControls>& fields) {
  fields.Add("rotateSpeed", &CameraControls::rotateSpeed)
      .Add("TargetBodyRotateLerp", &CameraControls::TargetBodyRotateLerp)
      .Add("TargetBody", &CameraControls::TargetBody)
      .Add("CameraPivot", &CameraControls::CameraPivot)
      .Add("Origin", &CameraControls::Origin);
}

void CameraControls::OnCreate() { sceneTurn = GetNode().LocalRotation(); }

void CameraControls::OnFirstFrame() {
  if (!TargetBody) TargetBody = engine::FindNodeWithTag("Player");
}

void CameraControls::SwitchCameraView(ViewState view, bool isOverlooking) {
  const bool isFree = view == ViewState::Overall;
  isOverlooking = isOverlooking && view == ViewState::BulidingHalf;
  cameraStartPos = isFree ? kFreeOffset : isOverlooking ? kOverlookOffset : kShoulderOffset;
  tilt = isOverlooking ? kOverlookTilt : 0;
  Origin->SetLocalPosition(cameraStartPos);
  GameScene::instance->gamePanel->aimPoint->GetNode().SetActive(!isFree);
  ThePlayer().SwitchView(view);
}

float CameraControls::DragDegreesPerPixel() const {
  return kDragRate * rotateSpeed * kDragScreenWidth / std::max(engine::ScreenSize().x, 1.0F);
}

void CameraControls::RotateCamera(int touchID) {
  const engine::Vec2 step = InputUtils::FindTouchInID(touchID).delta * DragDegreesPerPixel();
  const float pitch = GetInpectorEulers(*CameraPivot).x;
  if ((step.y < 0 && pitch < kHighestPitch) || (step.y > 0 && pitch > kLowestPitch)) {
    CameraPivot->Rotate({-step.y, 0, 0});
  }
  // Turning about the vertical keeps the pivot free of roll and leaves its pitch alone.
  CameraPivot->SetRotation(engine::AngleAxis(step.x, engine::kUp) * CameraPivot->Rotation());
}

void CameraControls::SetCameraInJustBack() {
  if (TargetBody) CameraPivot->SetEuler({0, TargetBody->Euler().y, 0});
}

void CameraControls::MoveCamera() {
  if (!TargetBody) return;
  const Vec3 pivot = TargetBody->Position() + engine::kUp * kPivotHeight;
  CameraPivot->SetPosition(pivot);
  // A mount moves the wanted place further back, and the wall test has to reach that far.
  Origin->SetLocalPosition(cameraStartPos);

  Node& camera = GetNode();
  const float share = TargetBodyRotateLerp * engine::DeltaTime();
  const Vec3 wanted = Inwall() ? engine::Lerp(pivot, wallHit, kWallShare) : Origin->Position();
  const Vec3 glided = engine::Lerp(camera.Position(), wanted, share);
  const engine::Quat turn = sceneTurn * engine::AngleAxis(tilt, engine::kRight);
  camera.SetLocalRotation(glm::slerp(camera.LocalRotation(), turn, std::clamp(share, 0.0F, 1.0F)));

  // The glide must not lag through the ground, so the camera never waits on the far side of a wall.
  const auto wall = WallBetween(pivot, pivot + (glided - pivot) / kNearestToWall);
  camera.SetPosition(ClearOfGround(wall ? engine::Lerp(pivot, wall->point, kNearestToWall) : glided));
  FadeWhatHides(pivot);
  FadeBodyAtTheEye(pivot);
}

void CameraControls::FadeBodyAtTheEye(Vec3 pivot) {
  SeeThrough* body = TargetBody->Get<SeeThrough>();
  // One that the camera no longer follows, as the player once he has mounted, is whole again.
  if (fadedBody && fadedBody.Get() != body) fadedBody->SetFaded(false);
  fadedBody = nullptr;
  if (!body) return;
  const bool isAtTheEye = glm::distance(GetNode().Position(), pivot) < kBodyAtTheEyeMetres;
  if (isAtTheEye != body->IsFaded()) body->SetFaded(isAtTheEye, SeeThrough::kFaintAlpha);
  if (isAtTheEye) fadedBody = body;
}

void CameraControls::FadeWhatHides(Vec3 pivot) {
  static const auto kSolids = engine::LayerMask::Of({"Default", "Collider", "Building"});
  const Vec3 eye = GetNode().Position();
  const float reach = glm::distance(eye, pivot) / 2 + kCrownMetres;
  std::vector<Faded> hiding;
  const auto isListed = [&](const SeeThrough* thing) {
    return std::ranges::any_of(hiding, [thing](const Faded& entry) { return entry.thing == thing; });
  };
  for (engine::Collider* collider :
       engine::OverlapSphere(engine::Lerp(eye, pivot, 0.5F), reach, kSolids, engine::Triggers::Ignore)) {
    SeeThrough* owner = collider->GetNode().GetInParents<SeeThrough>();
    if (!owner || isListed(owner)) continue;
    const auto metres = owner->MetresToWhatHides(eye, pivot);
    if (!metres) continue;
    owner->SetFaded(true, *metres < SeeThrough::kAtEyeMetres ? SeeThrough::kFaintAlpha : SeeThrough::kFadedAlpha);
    hiding.push_back({owner});
  }
  // What moves across the line of sight, as a falling crown does, may leave it and cross it again within a few frames:
  // it comes back only once the way has stayed clear for a moment, rather than flickering.
  for (Faded& was : faded) {
    if (!was.thing || isListed(was.thing.Get())) continue;
    was.clearSeconds += engine::DeltaTime();
    if (was.clearSeconds < kClearSecondsToReturn) {
      hiding.push_back(was);
    } else {
      was.thing->SetFaded(false);
    }
  }
  faded = std::move(hiding);
}

bool CameraControls::Inwall() {
  const auto hit = WallBetween(CameraPivot->Position(), Origin->Position());
  if (hit) wallHit = hit->point;
  return hit.has_value();
}

Vec3 CameraControls::GetInpectorEulers(const Node& node) {
  const Vec3 angles = node.Euler();
  const float pitch = node.Up().y >= 0 ? Signed(angles.x) : 180 - angles.x;
  return {std::nearbyint(pitch), std::nearbyint(Signed(angles.y)), std::nearbyint(Signed(angles.z))};
}

}  // namespace game
