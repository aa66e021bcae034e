/*
 * Moves a boss's projectiles and settles what happens when they end; finished ones go back to a
 * pool, so each must be ready for reuse. A power ball sinks until its particles touch something,
 * then bursts and does its own damage around it. A skill shot flies to a fixed point, shows its
 * arrival through an overridable step and leaves the damage to the skill area it was given.
 */
#include "world/projectiles/boss_projectiles.h"

#include <algorithm>
#include <vector>

#include "creatures/bosses/skill_indicator.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "world/effects/effect_helpers.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kSinkSpeed = 1;
constexpr float kLongestSink = 10;

}  // namespace

void PowerBallCtrl::Describe(engine::Fields<PowerBallCtrl>& fields) { fields.Add("radius", &PowerBallCtrl::radius); }

void PowerBallCtrl::OnFrame() {
  GetNode().SetPosition(GetNode().Position() + engine::kDown * kSinkSpeed * engine::DeltaTime());
  time += engine::DeltaTime();
  // A ball that touches nothing goes back without a burst or damage. OnEnable sets the time to 0
  // for its next use.
  if (time > kLongestSink) ReturnToPool(GetNode());
}

void PowerBallCtrl::OnParticleCollision(engine::Node& /*other*/) {
  // Several particles can touch in one frame; the first has put the ball away.
  if (!IsRunning()) return;
  PlaceUprightEffect("TallExplosionFire", GetNode().Position());
  ReturnToPool(GetNode());
  CheckDamage();
}

// A victim can have several colliders in the sphere, so victims are collected first and hurt
// afterwards: a mount found by three colliders loses 40, not 120.
void PowerBallCtrl::CheckDamage() const {
  bool hitsPlayer = false;
  std::vector<MountAI*> mounts;
  const auto victims = engine::LayerMask::Of({"Mount", "Player"});
  for (const auto* collider : engine::OverlapSphere(GetNode().Position(), radius, victims, engine::Triggers::Ignore)) {
    engine::Node& node = collider->GetNode();
    hitsPlayer |= node.Tag() == "Player";
    MountAI* mount = node.Tag() == "Mount" ? AssetsManager::GetMountRootNode(node) : nullptr;
    if (mount && std::ranges::count(mounts, mount) == 0) mounts.push_back(mount);
  }
  if (hitsPlayer) ThePlayer().SetHp(-kDamage, true);
  for (MountAI* mount : mounts) mount->SetHp(-kDamage);
}

void SkillShot::ShotBall(SkillIndicator& area) {
  indicator = &area;
  // The point is copied once, so the flight does not bend if the area moves later.
  targetPos = area.GetNode().Position();
  move = true;
  GetNode().SetParent(nullptr);
}

void SkillShot::OnPhysicsStep() {
  if (!move) return;
  const engine::Vec3 next =
      engine::MoveTowards(GetNode().Position(), targetPos, static_cast<float>(speed) * engine::DeltaTime());
  GetNode().SetPosition(next);
  // MoveTowards does not overshoot and ends on the target itself, so an exact comparison works. At
  // 25 metres per second a step of 0.02 seconds covers 0.5 metres.
  if (next != targetPos) return;

  move = false;
  ReturnToPool(GetNode());
  // The effects are placed by targetPos, not by the node, which has already gone back to the pool.
  ShowArrival();
  if (indicator) indicator->CheckDamage(0);
}

void ThrowProp::Describe(engine::Fields<ThrowProp>& fields) {
  fields.Add("speed", &ThrowProp::speed).Add("skillType", &ThrowProp::skillType);
}

void ThrowProp::ShowArrival() {
  switch (skillType) {
    case SkillType::Stone:
      Assets().GetEffect("Smoke", nullptr, targetPos + engine::kUp);
      break;
    case SkillType::Poisonous:
      PlaceUprightEffect("PoisonousFog", targetPos);
      break;
    case SkillType::Fire:
      PlaceUprightEffect("FireExplosionDirectionalHR", targetPos);
      GroundFire();
      break;
  }
}

void ThrowProp::GroundFire() const { PlaceUprightEffect("FireFieldHR", targetPos); }

}  // namespace game
