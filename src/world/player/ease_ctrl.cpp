#include "world/player/ease_ctrl.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/enemy_ai.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/player/weapon_reach.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

/// Radians in one frame.
constexpr float kGatherTurn = 0.3F;
constexpr float kAttackTurn = 0.7F;

/// From the player's middle to where a tool's head comes down, and the height at which that is measured.
constexpr float kToolRoom = 0.85F;
constexpr float kKneeHeight = 0.4F;
constexpr float kStepBackSpeed = 2.5F;

}  // namespace

void EaseCtrl::OnCreate() { playerCtrl = &GetNode().Require<PlayerCtrl>(); }

void EaseCtrl::OnFrame() {
  const PlayerCtrl& player = *playerCtrl;
  // A roll keeps the direction that it began in.
  if (player.IsRolling()) return;
  if (player.currentState == PlayerState::Pickup && player.currentProp3D) {
    RotateToTarget(player.currentProp3D->GetNode(), kGatherTurn);
    if (!player.currentProp3D->IsPickedByHand()) MakeRoomForTool();
  }
  const bool turnsToFoe = player.currentState == PlayerState::Atk && StrikesInMelee(*player.currentWeaponProp) &&
                          !player.optionalEnemys.empty() && player.optionalEnemys.front();
  // A player who runs as he swings turns to the creature all the same; only his legs follow the stick.
  player.joystick->isFacingHeld = turnsToFoe;
  if (turnsToFoe) RotateToTarget(player.optionalEnemys.front()->GetNode(), kAttackTurn);
}

void EaseCtrl::MakeRoomForTool() {
  const engine::Node& object = playerCtrl->currentProp3D->GetNode();
  const engine::Vec3 position = GetNode().Position();
  const engine::Ray ahead{position + engine::kUp * kKneeHeight,
                          engine::Normalized(engine::Flat(object.Position() - position))};
  const auto hit = engine::Raycast(ahead, kToolRoom);
  if (!hit || !hit->collider->GetNode().IsUnder(object)) return;
  const float step = std::min(kToolRoom - hit->distance, kStepBackSpeed * engine::DeltaTime());
  GetNode().Require<engine::CharacterController>().Move(-ahead.direction * step);
}

void EaseCtrl::RotateToTarget(const engine::Node& target, float maxAngle) {
  engine::Node& self = GetNode();
  const engine::Vec3 wanted = engine::Flat(target.Position() - self.Position());
  if (wanted == engine::kZero) return;
  const float yaw = self.Euler().y;
  const float turn = engine::DeltaAngle(yaw, std::atan2(wanted.x, wanted.z) * engine::kRadToDeg);
  self.SetEuler({0, yaw + engine::MoveTowards(0, turn, maxAngle * engine::kRadToDeg), 0});
}

}  // namespace game
