/*
 * Shows a warning circle on the ground, fades it in and finally deals a boss's damage to the
 * player and mounts inside it. ShowSkillArea() places and activates the node, sets its size and
 * remembers the boss; activation also runs OnEnable(), which records the player's speed and tilts
 * the circle to the slope. CheckDamage() later hides it and searches the same radius. The fade
 * works on one material, shared by the circle's mesh and its projector.
 */
#include "creatures/bosses/skill_indicator.h"

#include "creatures/bosses/boss_ai.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/scene/scene.h"
#include "framework/items/prop_id.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::LayerMask;
using engine::Node;
using engine::Vec3;

namespace {

constexpr float kFirstAlpha = 0.1F;
// With the default readyTime of 30, alpha climbs from 0.1 to 0.7 in 30 steps of 0.1 s, about 3 s.
constexpr float kAlphaStep = 0.02F;
constexpr double kFadeStepSeconds = 0.1;
constexpr float kProjectedShare = 0.6F;
constexpr float kSlopeSearchMetres = 2;
constexpr float kGroundSearchMetres = 10;

std::optional<engine::RayHit> GroundBelow(const Node& node, float metres) {
  return engine::Raycast({node.Position(), engine::kDown}, metres, LayerMask::Of({"Terrain"}));
}

}  // namespace

void SkillIndicator::Describe(engine::Fields<SkillIndicator>& fields) {
  fields.Add("readyTime", &SkillIndicator::readyTime).Add("radius", &SkillIndicator::radius);
}

void SkillIndicator::OnCreate() {
  const Node& circle = GetNode().Child(0);
  material = circle.Require<engine::MeshRenderer>().Materials().front();
  projector = &circle.Require<engine::Projector>();
  projector->material = material;
  // Half the mesh's own width, before any scaling. ShowSkillArea() multiplies it by the scale: 5
  // at a scale of 2 gives a damage radius of 10.
  oriRadius = GetNode().Require<engine::MeshRenderer>().LocalBounds().Size().x / 2;
}

void SkillIndicator::OnEnable() {
  nearObj = &ThePlayer().GetNode();
  // A skill that slows the player gives him back the speed that he had when its circle appeared.
  oriSpeed = ThePlayer().joystick->tmSpeed;
  if (const auto ground = GroundBelow(GetNode(), kSlopeSearchMetres)) {
    GetNode().SetRotation(engine::FromToRotation(engine::kUp, ground->normal));
  }
  RestartFade();
}

void SkillIndicator::ShowSkillArea(Vec3 position, float dis, float /*time*/, BossAI& bossAI) {
  Node& node = GetNode();
  targetAI = &bossAI;
  // The position comes before the activation because OnEnable() casts its ray for the slope from
  // where the node stands.
  node.SetPosition(position);
  node.SetActive(true);
  radius = oriRadius * dis;
  node.SetLocalScale({dis, node.LocalScale().y, dis});
  projector->orthographicSize = dis * kProjectedShare;
  RestartFade();
}

void SkillIndicator::RestartFade() {
  // Two fades running together would both add to the same alpha and brighten the circle too fast.
  StopTasks();
  StartTask(FadeIn());
}

engine::Task SkillIndicator::FadeIn() {
  material->color.a = kFirstAlpha;
  for (int step = 0; static_cast<float>(step) < readyTime; ++step) {
    co_await engine::Seconds(kFadeStepSeconds);
    material->color.a += kAlphaStep;
  }
}

Vec3 SkillIndicator::GetSkillPos() const {
  const auto ground = GroundBelow(ThePlayer().GetNode(), kGroundSearchMetres);
  return ground ? ground->point : engine::kZero;
}

void SkillIndicator::ResurmSpeed() const { ThePlayer().joystick->tmSpeed = oriSpeed; }

void SkillIndicator::CheckDamage(int /*value*/) {
  // The circle goes even when there is no boss to deal damage.
  GetNode().SetActive(false);
  if (!targetAI) return;
  const BossAI& boss = *targetAI;
  if (boss.prop != PropID::Z_HellDog) boss.PlaySound(boss.sound_skill);

  const auto victims =
      engine::OverlapSphere(GetNode().Position(), radius, LayerMask::Of({"Player", "Mount"}), engine::Triggers::Ignore);
  if (victims.empty()) return;
  nearObj = &boss.GetNearTarget(victims);
  for (const engine::Collider* victim : victims) {
    if (auto* mount = victim->GetNode().Get<MountAI>()) {
      mount->SetHp(-boss.atkValue);
    } else {
      ThePlayer().SetHp(-boss.atkValue, true);
    }
  }
}

}  // namespace game
