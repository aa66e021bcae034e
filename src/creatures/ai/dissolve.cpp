#include "creatures/ai/dissolve.h"

#include <algorithm>
#include <utility>

#include "creatures/bosses/boss_ai.h"
#include "engine/anim/animator.h"
#include "engine/nav/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "framework/items/prop_id.h"
#include "world/camera/see_through.h"

namespace game {

using engine::Color;
using RenderingMode = MaterialModify::RenderingMode;

namespace {

constexpr float kFadeInSeconds = 3;
constexpr Color kUnseen = engine::kWhite.WithAlpha(0);
/// A hit lights the body up in a warm white, which fades within a quarter of a second. A tint alone only darkens,
/// so the skin is bleached towards white first.
constexpr float kFlashSeconds = 0.25F;
constexpr Color kFlash{1, 0.9F, 0.75F, 1};
constexpr float kFlashWash = 0.6F;

/// How fast a body that stands in the camera's way fades: as anything else there does.
constexpr float kSeeThroughSeconds = SeeThrough::kFadeSeconds;

constexpr float kFreezeSeconds = 5;
constexpr Color kIce{0, 1, 1, 1};
/// A tint only darkens, so a red creature is bleached first or it would freeze black.
constexpr float kIceWash = 0.7F;
constexpr int kFrozenRunDivisor = 2;
constexpr float kFrozenWalkDivisor = 4;
constexpr float kFrozenAgentSpeed = 0.5F;
constexpr float kFrozenAnimSpeed = 0.2F;

/// Moves a creature on from the states that only a wait would end.
void SkipStateWait(EnemyAI& creature) {
  switch (creature.AIState) {
    case AIState::ReadyToChase:
      creature.SetEnemyState(AIState::Chase);
      break;
    case AIState::ReadyToEscape:
      creature.SetEnemyState(AIState::Escape);
      break;
    case AIState::ChaseOver:
    case AIState::EscapeOver:
      creature.SetEnemyState(AIState::Idle);
      break;
    default:
      break;
  }
  creature.CancelStateWaits();
}

}  // namespace

void Dissolve::GetMeterials() {
  enemyAI = GetNode().Get<EnemyAI>();
  const std::string& name = GetNode().Name();
  oriMode = name == "Z_DODO" || name == "Z_DODO(Clone)" ? RenderingMode::Cutout : RenderingMode::Opaque;
  for (auto* renderer : GetNode().GetAllInChildren<engine::SkinnedMeshRenderer>()) {
    for (const auto& material : renderer->Materials()) {
      if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    }
  }
}

void Dissolve::FadeOut() {
  SetColor(kUnseen);
  MakeTransparent();
}

void Dissolve::FadeIn() {
  FadeOut();
  TweenToWhite(kUnseen, kFadeInSeconds);
}

void Dissolve::HurtFade() {
  if (enemyAI && IsHolding(PropID::W_Ice_Gun)) return SpecialEffect();
  tint.Stop();
  // A body that the camera looks through stays as faint as it was.
  const float alpha = seeThrough ? seenAlpha : 1;
  const auto light = [this, alpha](float share) {
    SetWash(kFlashWash * share);
    SetColor((engine::kWhite + (kFlash - engine::kWhite) * share).WithAlpha(alpha));
  };
  light(1);
  tint = engine::TweenValue(*this, 1.0F, 0.0F, kFlashSeconds, light);
  tint.Then({this, &Dissolve::RestoreLook});
}

void Dissolve::SpecialEffect() {
  if (!IsHolding(PropID::W_Ice_Gun) || IsFrozen()) return;
  EnemyAI& creature = *enemyAI;
  SkipStateWait(creature);
  creature.runSpeed /= kFrozenRunDivisor;
  creature.walkSpeed /= kFrozenWalkDivisor;
  creature.navMeshAgent->speed = kFrozenAgentSpeed;
  creature.anim->speed = kFrozenAnimSpeed;

  tint.Stop();
  MakeTransparent();
  SetColor(kIce);
  SetWash(kIceWash);
  freeze = engine::Tween(*this, kFreezeSeconds, [](float) {}).Then({this, &Dissolve::Thaw});
}

void Dissolve::Thaw() {
  EnemyAI& creature = *enemyAI;
  RestoreLook();
  creature.anim->speed = 1;
  creature.runSpeed *= kFrozenRunDivisor;
  creature.walkSpeed *= kFrozenWalkDivisor;
  const bool isBoss = dynamic_cast<BossAI*>(&creature) != nullptr;
  creature.navMeshAgent->speed = isBoss ? creature.walkSpeed : static_cast<float>(creature.runSpeed);
}

void Dissolve::CancelFreeze() {
  if (!IsFrozen()) return;
  freeze.Stop();
  RestoreLook();
}

void Dissolve::SetSeeThrough(bool on, float alpha) {
  const float wasAlpha = std::exchange(seenAlpha, on ? alpha : seenAlpha);
  const bool was = std::exchange(seeThrough, on);
  if (on == was && (!on || alpha == wasAlpha)) return;
  // A flash or a freeze ends on the look that this leaves.
  if (tint.IsRunning() || IsFrozen()) return;
  MakeTransparent();
  const Color from = engine::kWhite.WithAlpha(was ? wasAlpha : 1);
  tint = engine::TweenValue(*this, from, engine::kWhite.WithAlpha(on ? alpha : 1), kSeeThroughSeconds,
                            [this](Color color) { SetColor(color); });
  tint.Then({this, &Dissolve::RestoreLook});
}

void Dissolve::TweenToWhite(Color from, float seconds) {
  tint.Stop();
  SetWash(0);
  SetColor(from);
  tint = engine::TweenValue(*this, from, engine::kWhite, seconds, [this](Color color) { SetColor(color); });
  tint.Then({this, &Dissolve::RestoreLook});
}

void Dissolve::SetColor(Color color) {
  for (const auto& material : materials) material->color = color;
}

void Dissolve::SetWash(float share) {
  for (const auto& material : materials) material->SetFloat("_Wash", share);
}

void Dissolve::MakeTransparent() {
  for (const auto& material : materials) MaterialModify::SetMaterialRenderingMode(*material, RenderingMode::Fade);
}

void Dissolve::RestoreLook() {
  SetWash(0);
  SetColor(engine::kWhite.WithAlpha(seeThrough ? seenAlpha : 1));
  const RenderingMode mode = seeThrough ? RenderingMode::Fade : oriMode;
  for (const auto& material : materials) MaterialModify::SetMaterialRenderingMode(*material, mode);
}

}  // namespace game
