// Getting on and off a mount.
#include "creatures/mounts/mount_ctrl.h"

#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_manager.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kWalkingSpeed = 4;
// In the ride point's own space: it is applied while the rider is still a child of the seat.
constexpr Vec3 kBesideSeat{2, 0, 0};
constexpr float kGroundSearchMetres = 100;
constexpr float kHighestDismount = 2.5F;

// The player's animation layers that riding turns on and off.
constexpr int kWholeBodyLayer = 3;
constexpr int kUpperBodyLayer = 4;

// The two layers always swap weights, so one of them is at 1 and the other at 0.
void SetSeatedLayers(const PlayerCtrl& rider, bool isSeated) {
  rider.animator->SetLayerWeight(kWholeBodyLayer, isSeated ? 1 : 0);
  rider.animator->SetLayerWeight(kUpperBodyLayer, isSeated ? 0 : 1);
}

}  // namespace

void MountCtrl::Describe(engine::Fields<MountCtrl>& fields) {
  fields.Add("ridePoint", &MountCtrl::ridePoint).Add("trigger", &MountCtrl::trigger);
  fields.Add("canRide", &MountCtrl::canRide).Add("isCanFly", &MountCtrl::isCanFly);
  fields.Add("lPos", &MountCtrl::lPos).Add("rPos", &MountCtrl::rPos);
  fields.Add("lRot", &MountCtrl::lRot).Add("rRot", &MountCtrl::rRot);
  fields.Method("PlayRunSound", &MountCtrl::PlayRunSound);
}

void MountCtrl::OnCreate() {
  const Node& body = GetNode();
  meshAgent = &body.Require<engine::NavAgent>();
  mountAI = &body.Require<MountAI>();
  animator = &body.Require<engine::Animator>();
  controller = &body.Require<engine::CharacterController>();
  joystick = ThePlayer().joystick;
}

void MountCtrl::InitRideState() {
  // This test has to come first: a seated rider has `isWaitAnimFinish` set, so the next line would
  // turn him away and he could never get off.
  if (mountAI->isRide) return ExitRideState(false);
  if (ThePlayer().isWaitAnimFinish || ThePlayer().IsDead()) return;
  if (MountManager::IsWeak(mountAI->hp, mountAI->maxHp)) return UI().ShowToast("当前坐骑生命值过低，无法骑乘", true);
  Mount();
}

void MountCtrl::Mount() {
  // Reset for `PaceStride`, which would otherwise count the whole way from where the last ride
  // ended as one frame's travel.
  lastPlace = GetNode().Position();
  groundSpeed = 0;
  SeatRider();
  FixCameraPos();
  joystick->Drive(GetNode(), isCanFly ? MoveJoystick::Gravity::Off : MoveJoystick::Gravity::On);
  SetHalted(false);

  // Must run before `isRide` is set, because `SetCurrentMount` passes over a ridden body. The
  // Follow order it gives also enables the navigation agent, so the agent can only be switched off
  // further down.
  MountManager::Instance().SendOut(mountAI->soloID);
  mountAI->isRide = true;
  mountAI->SetEnabled(false);
  mountAI->hpPanel->SetActive(false);
  meshAgent->SetEnabled(false);
  trigger->SetEnabled(false);

  mountAI->ShowHpOnHud();
  EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, true);
  EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, true, true);
  EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateMountIcon, mountAI->icon);
  if (isCanFly) EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, true);
}

void MountCtrl::SeatRider() {
  PlayerCtrl& rider = ThePlayer();
  rider.GetNode().SetParent(ridePoint);
  rider.GetNode().SetLocal({});
  rider.SwitchState(PlayerState::Ride);
  rider.cameraContrlos->SwitchCameraView(ViewState::Overall);
  SetSeatedLayers(rider, true);
  rider.animator->Play("Ride");
  // The lock keeps the player in `Ride` until he gets off.
  rider.isWaitAnimFinish = true;
}

// The camera backs off and rises by half the mount's length.
void MountCtrl::FixCameraPos() {
  CameraControls& camera = *ThePlayer().cameraContrlos;
  const float halfLength = BodySize(GetNode()).z / 2 * mountAI->scale;
  camera.TargetBody = &GetNode();
  camera.cameraStartPos.y = halfLength;
  // The height is set outright but the depth is taken from what is there, so this relies on
  // `SetRiderDown` having put `kFreeOffset` back; otherwise the camera would back off further with
  // each ride. A body 3 long at scale 1 gives a height of 1.5 and 1.5 more depth.
  camera.cameraStartPos.z -= halfLength;
}

void MountCtrl::ExitRideState(bool isDie) {
  // A living flyer that is too high stays ridden, with nothing changed yet.
  if (isCanFly && !CanToFloor(isDie)) return;
  SetRiderDown();
  joystick->Drive(ThePlayer().GetNode());
  joystick->tmSpeed = kWalkingSpeed;

  // Whatever clip is playing will not reach the event that would clear these.
  isHurt = isAttack = isChangeHeight = false;
  headAngle = 0;
  mountAI->canShowHurt = true;

  mountAI->isRide = false;
  mountAI->SetEnabled(true);
  mountAI->hpPanel->SetActive(true);
  mountAI->UpdateHeadPanel();
  trigger->SetEnabled(true);
  // The agent comes back before the Idle state below, which sets its speed and velocity.
  meshAgent->SetEnabled(!mountAI->IsDead());
  // When the mount dies under its rider, `EnterDie` calls this method in the middle of its own
  // state change, and Idle would overwrite Die.
  if (!mountAI->IsDead()) mountAI->SetMountState(MountAIState::Idle);

  EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, false);
  EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);
  if (!isCanFly) return;
  EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, false);
  if (mountAI->IsDead()) {
    // The rider is already down and detached, so his position is the ground beside the mount, if
    // any was found. The dead flyer is put there instead of staying in the air.
    GetNode().SetPosition(ThePlayer().GetNode().Position());
  } else {
    mountAI->UpdatePos();
  }
}

void MountCtrl::SetRiderDown() {
  PlayerCtrl& rider = ThePlayer();
  Node& body = rider.GetNode();
  // He steps aside before the ground is looked up, since the ray starts from wherever he is.
  body.SetLocalPosition(kBesideSeat);
  // With no terrain below he lands where the mount stands.
  const Vec3 ground = GetExitRidePos().value_or(GetNode().Position());
  body.SetParent(nullptr);
  // Without a parent, local means world. Flattening the heading keeps him upright when the mount
  // is pitched.
  body.SetLocal({ground, engine::LookRotation(engine::Flat(GetNode().Forward()))});

  SetSeatedLayers(rider, false);
  rider.cameraContrlos->TargetBody = &body;
  rider.cameraContrlos->cameraStartPos = CameraControls::kFreeOffset;
  // The lock has to go before the switch to Idle, since it holds him in `Ride`.
  rider.isWaitAnimFinish = false;
  rider.SwitchState(PlayerState::Idle);
}

// Only terrain counts, and the answer depends on when it is asked: `CanToFloor` measures from the
// seat, `SetRiderDown` from beside it.
std::optional<Vec3> MountCtrl::GetExitRidePos() const {
  const engine::Ray down{ThePlayer().GetNode().Position(), engine::kDown};
  const auto ground = engine::Raycast(down, kGroundSearchMetres, engine::LayerMask::Of({"Terrain"}));
  return ground ? std::optional(ground->point) : std::nullopt;
}

bool MountCtrl::CanToFloor(bool isDie) const {
  if (isDie || Progress().hpValue <= 0) return true;
  const std::optional<Vec3> ground = GetExitRidePos();
  // Terrain 2.4 m below the seat lets him off and 3 m does not. Finding none within the search
  // range counts as too high.
  if (ground && glm::distance(*ground, ThePlayer().GetNode().Position()) <= kHighestDismount) return true;
  UI().ShowToast("当前高度过高，无法降落", true);
  return false;
}

}  // namespace game
