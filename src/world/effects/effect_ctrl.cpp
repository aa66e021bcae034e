/*
 * Runs a pooled effect's clock from its enabling to its return to the pool, and keeps particle
 * effects on another node's pose. A ground fire's or dizzy effect's scale is put back on enabling,
 * not on return, so one left shrunk by its last use starts at full size.
 */
#include "world/effects/effect_ctrl.h"

#include "creatures/ai/enemy_ai.h"
#include "engine/scene/scene.h"
#include "world/effects/effect_helpers.h"

namespace game {
namespace {

constexpr int kShrinkSteps = 20;
constexpr double kShrinkStepSeconds = 0.1;
constexpr float kShrinkFactor = 0.9F;

}  // namespace

void EffectCtrl::Describe(engine::Fields<EffectCtrl>& fields) {
  fields.Add("lifeTime", &EffectCtrl::lifeTime)
      .Add("isGroundFire", &EffectCtrl::isGroundFire)
      .Add("isDizzy", &EffectCtrl::isDizzy);
}

void EffectCtrl::OnCreate() { oriScale = GetNode().LocalScale(); }

void EffectCtrl::OnEnable() {
  if (lifeTime > 0) StartTask(Live());
  if (isGroundFire) GetNode().SetLocalScale(oriScale);
  if (isDizzy) GetNode().SetLocalScale(engine::kOne);
}

engine::Task EffectCtrl::Live() {
  co_await engine::Seconds(lifeTime);
  // For a ground fire this adds 20 steps of 0.1 seconds, 2 seconds in all, to lifeTime, and leaves
  // 0.9 to the 20th, about 12%, of its scale. Other effects skip the loop.
  for (int step = 0; isGroundFire && step < kShrinkSteps; ++step) {
    co_await engine::Seconds(kShrinkStepSeconds);
    GetNode().SetLocalScale(GetNode().LocalScale() * kShrinkFactor);
  }
  ReturnToPool(GetNode());
}

void FixParticlePos::Describe(engine::Fields<FixParticlePos>& fields) { fields.Add("target", &FixParticlePos::target); }

void FixParticlePos::Follow() {
  if (!target) return;
  GetNode().SetPosition(target->Position());
  GetNode().SetRotation(target->Rotation());
}

void FixParticlePos::OnParticleCollision(engine::Node& other) {
  EnemyAI* creature = CreatureOf(other);
  if (creature && !creature->isBorn) creature->EnterDizzyState();
}

}  // namespace game
