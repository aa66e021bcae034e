// A follower keeps out of the player's sight: it fades while the camera looks through it or it fills the view.
#include <optional>

#include "creatures/ai/dissolve.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/geometry.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "world/camera/camera_controls.h"
#include "world/camera/see_through.h"
#include "world/player/player_ctrl.h"

namespace game {

namespace {

/// How far along the crosshair a follower still stands in the way of a shot.
constexpr float kAimMetres = 60;
/// Room round a body within which the line of sight counts as passing through it.
constexpr float kSightMargin = 0.2F;
/// How much nearer the camera than the player a body must be to stand between them rather than beside him.
constexpr float kBesideMetres = 0.8F;
/// A body this near the camera fills the picture and covers the HUD, wherever the camera looks.
constexpr float kNearEyeMetres = 0.5F;
/// A body this near the player's own touches him.
constexpr float kTouchingMetres = 0.5F;
/// A body this near the camera that covers this share of the picture fills the view, wherever it stands in it.
/// Further out it is a big creature seen whole.
constexpr float kFillsViewMetres = 1.5F;
constexpr float kFillsViewShare = 0.2F;

/// Whether the body, as the camera sees it, covers so much of the picture that nothing else can be made out. One that
/// reaches round to the camera's back covers all that it is in.
bool FillsTheView(const engine::Bounds& body) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  std::optional<engine::Box2> seen;
  int behind = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 pixel =
        camera->WorldToScreen({corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                               corner & 4 ? body.max.z : body.min.z});
    if (pixel.z <= 0) {
      ++behind;
      continue;
    }
    const engine::Vec2 at(pixel);
    seen = seen ? engine::Box2{glm::min(seen->min, at), glm::max(seen->max, at)} : engine::Box2{at, at};
  }
  if (behind > 0) return behind < 8;
  const engine::Vec2 screen = engine::ScreenSize();
  const engine::Vec2 size =
      glm::max(glm::min(seen->max, screen) - glm::max(seen->min, engine::Vec2(0)), engine::Vec2(0));
  return size.x * size.y > kFillsViewShare * screen.x * screen.y;
}

}  // namespace

bool MountAI::IsInTheCamerasWay() const { return Sight() != InSight::Clear; }

MountAI::InSight MountAI::Sight() const {
  if (isRide || !IsFollower()) return InSight::Clear;
  const CameraControls& rig = *playerCtrl->cameraContrlos;
  const engine::Vec3 eye = rig.GetNode().Position();
  const engine::Node& model = ModelOf(GetNode());
  const engine::Bounds own = model.Require<engine::MeshRenderer>().LocalBounds().Transformed(model.WorldMatrix());
  const engine::Bounds body = engine::physics::Grown(own, engine::Vec3(kSightMargin));
  const engine::Vec3 outside = glm::max(glm::max(body.min - eye, eye - body.max), engine::Vec3(0));
  const float fromEye = glm::length(outside);
  if (fromEye < kNearEyeMetres) return InSight::FillingTheView;
  // While aiming the camera looks along the crosshair, over the player's shoulder, and only what is on that line is in
  // the way; otherwise it looks at the player.
  if (playerCtrl->currentViewState != ViewState::Overall) {
    return engine::physics::Clip({eye, rig.GetNode().Forward()}, kAimMetres, body) ? InSight::InTheWay : InSight::Clear;
  }
  if (fromEye < kFillsViewMetres && FillsTheView(own)) return InSight::FillingTheView;
  // A pet no taller than the player that touches him is at his side, as it is in a fight: faded there it would show
  // as a ghost within him, and whole it hides no more of him than a foe beside him does.
  const engine::Bounds his = playerCtrl->GetNode().Require<engine::CharacterController>().WorldBounds();
  const bool touches = engine::physics::Intersect(body, engine::physics::Grown(his, engine::Vec3(kTouchingMetres)));
  if (touches && own.Size().y <= his.Size().y) return InSight::Clear;
  const engine::Vec3 toPlayer = rig.CameraPivot->Position() - eye;
  const float distance = glm::length(toPlayer);
  if (distance <= 0) return InSight::Clear;
  // A flyer hovering at the player's shoulder may reach into the line of sight with a wing, but it hides nothing
  // that the player needs to see: only one that is nearer the camera than he is stands between.
  const engine::Vec3 way = toPlayer / distance;
  if (glm::dot(body.Center() - eye, way) > distance - kBesideMetres) return InSight::Clear;
  return engine::physics::Clip({eye, way}, distance, body) ? InSight::InTheWay : InSight::Clear;
}

void MountAI::KeepOutOfSight() const {
  const InSight sight = Sight();
  const bool inTheWay = sight != InSight::Clear;
  const bool wasInTheWay = dissolve->IsSeeThrough();
  // One that fills the view would darken all of it at the faintness of a tree in the way.
  dissolve->SetSeeThrough(inTheWay,
                          sight == InSight::FillingTheView ? SeeThrough::kFaintAlpha : SeeThrough::kFadedAlpha);
  if (inTheWay == wasInTheWay) return;
  // Its label would float over the player's head. A ridden mount's label is its rider's business.
  if (!isRide && hpPanel) hpPanel->SetActive(!inTheWay);
}

void MountAI::OnDisable() {
  if (!dissolve || !dissolve->IsSeeThrough()) return;
  dissolve->SetSeeThrough(false);
  if (!isRide && hpPanel) hpPanel->SetActive(true);
}

}  // namespace game
