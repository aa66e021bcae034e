/*
 * Gives creatures their common tools: finding the body's components, copying a table row into the
 * stats, measuring distance and facing, choosing targets, playing clips, and striking or shooting.
 * Derived classes decide when to use them, and must call `FindParts` first, since it sets the
 * handles that the rest relies on. Positions and distances are in metres, but `atkDis` is in
 * centimetres and is converted where the two meet. `StartAttack` raises `isAttack`, and the
 * `AttackTime` task lowers it again.
 */
#include "creatures/ai/base_ai.h"

#include <algorithm>
#include <cmath>

#include "creatures/ai/gait.h"
#include "creatures/mounts/mount_ai.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/table_rows.h"
#include "world/player/player_ctrl.h"
#include "world/projectiles/projectile_script.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

// Positions among a body's children. The parts are found by index and not by name, so reordering
// the children breaks `ModelOf` and `FindParts`.
constexpr int kModelChild = 1;
constexpr int kEffectChild = 2;

// The share of the remaining angle turned per call: 90 degrees off becomes 81, then 72.9, so the
// turn slows as it nears the target.
constexpr float kTurnStep = 0.1F;

constexpr float kShotForce = 1000;
constexpr float kAimHeightOnPlayer = 1.1F;
constexpr float kAimHeightOnBeast = 0.5F;

}  // namespace

Node& ModelOf(const Node& body) { return body.Child(kModelChild); }

// The bounds are in the mesh's own space; `EnemyAI::InitData` multiplies the height by its
// `scale`.
Vec3 BodySize(const Node& body) { return ModelOf(body).Require<engine::MeshRenderer>().LocalBounds().Size(); }

void BaseAI::Describe(engine::Fields<BaseAI>& fields) {
  fields.Add("prop", &BaseAI::prop).Add("canFly", &BaseAI::canFly);
}

void BaseAI::FindParts() {
  Node& body = GetNode();
  navMeshAgent = &body.Require<engine::NavAgent>();
  anim = &body.Require<engine::Animator>();
  audioSource = &body.Require<engine::AudioSource>();
  effectPosObj = &body.Child(kEffectChild);
  player = &ThePlayer().GetNode();
}

// Overwrites the stats outright, so changes made to them in an earlier life, such as speeds cut by
// a freeze, do not carry over.
void BaseAI::CopyStats(const MapAssetsZooData& row) {
  aiName = row.name;
  hp = row.hp;
  lv = row.lv;
  atkValue = row.atkValue;
  atkDis = static_cast<float>(row.atkDis);
  walkSpeed = row.walkSpeed / 2;
  runSpeed = row.runSpeed;
  sound_atk = row.sound_atk;
  sound_bellow = row.sound_bellow;
  sound_die = row.sound_die;
  sound_walk = row.sound_walk;
  sound_skill = row.sound_skill;
}

bool BaseAI::CheckTargetIsForword(Vec3 target, bool isLookAt) {
  Node& body = GetNode();
  const Vec3 direction = engine::Normalized(engine::Flat(target - body.Position()));
  // 0.98 is the cosine of about 11.5 degrees. `direction` is flat but `Forward()` keeps its pitch,
  // so a body pitched by 30 degrees reaches 0.87 at best.
  if (glm::dot(body.Forward(), direction) > kFacingDot) return true;
  // The turn also levels the body: a flyer that kept the pitch of its dive would never pass the test.
  if (isLookAt) body.SetRotation(engine::Slerp(body.Rotation(), engine::LookRotation(direction), kTurnStep));
  return false;
}

// For a target 3 m away along the ground and 4 m higher, the result is 5 m or 500 cm, and with
// `isFly` 3 m or 300 cm.
float BaseAI::GetDistanceWithTarget(DisUnit unit, const Node& target, bool isFly) const {
  const Vec3 offset = target.Position() - GetNode().Position();
  const float metres = glm::length(isFly ? engine::Flat(offset) : offset);
  return unit == DisUnit::CM ? metres * kCentimetresPerMetre : metres;
}

Node& BaseAI::GetNearTarget() const {
  const auto distanceTo = [this](const Node& node) { return GetDistanceWithTarget(DisUnit::M, node, false); };
  // The search starts from the player, so there is a result even without followers, and a mount
  // exactly as near does not replace the player.
  Node* nearest = player;
  for (const MountAI* mount : ThePlayer().followList) {
    if (!mount || mount->IsDead() || mount->canFly) continue;
    if (distanceTo(mount->GetNode()) < distanceTo(*nearest)) nearest = &mount->GetNode();
  }
  return *nearest;
}

Node& BaseAI::GetNearTarget(std::span<engine::Collider* const> colliders) const {
  const auto distanceTo = [this](const engine::Collider* collider) {
    return GetDistanceWithTarget(DisUnit::M, collider->GetNode(), false);
  };
  return std::ranges::min(colliders, {}, distanceTo)->GetNode();
}

bool BaseAI::CheckClipName(std::string_view clip) const { return anim->HasClip(clip); }

void BaseAI::PlaySound(std::string_view clip, float volume) const {
  audioSource->PlayOneShot(Sound().GetAudioClip(clip), volume);
}

std::string_view BaseAI::GetAtkClip() const {
  const bool isSecond = CheckClipName("Atk_2") && engine::Rng().Int(1, 3) == 2;
  return isSecond ? "Atk_2" : "Atk_1";
}

void BaseAI::PlayAtkClip() const { anim->Restart(GetAtkClip()); }

void BaseAI::PlayIdleClip() const { anim->Play(canFly ? "Fly_01" : "Idle_1"); }

void BaseAI::PlayRunClip() const { anim->Play(CheckClipName("Run_1") ? "Run_1" : "Walk_1"); }

void BaseAI::MatchStride(float groundSpeed) const {
  // Beyond this a body blurs: a mount pressed faster than its run just runs its fastest.
  constexpr float kFastestPace = 2.5F;
  const std::string& state = anim->CurrentState();
  const auto* gait = GetNode().Get<Gait>();
  const float walk = gait && gait->walk > 0 ? gait->walk : walkSpeed;
  const float run = gait && gait->run > 0 ? gait->run : static_cast<float>(runSpeed);
  // Zero marks a clip with no stride to match. It gives the normal speed below and is never used
  // as a divisor.
  const float madeFor = state == "Walk_1" ? walk : state == "Run_1" ? run : 0;
  // A walk made for 1.5 plays at double speed when the ground speed is 3; at 6 it would need 4 and
  // is held at 2.5.
  anim->speed = canFly || madeFor <= 0 ? 1 : std::min(groundSpeed / madeFor, kFastestPace);
}

void BaseAI::StartAttack() {
  isAttack = true;
  StartPausingTask(AttackTime());
  if (!canFly) StopNavigation();
}

engine::Task BaseAI::AttackTime() {
  co_await engine::Seconds(atkTime * 2);
  isAttack = false;
}

void BaseAI::Shoot(const std::string& bullet, Node& muzzle, std::string_view layer, const Node& target) const {
  Node& shot = Assets().GetEffect(bullet, &muzzle, engine::kZero);
  shot.Require<ProjectileScript>().damageValue = atkValue;
  shot.SetLayer(engine::Layer::Named(layer));
  // Detached once it has been placed at the muzzle, so that the shot no longer moves with the
  // creature.
  shot.SetParent(nullptr);

  Vec3 aim = target.Position();
  // The height is taken from the model and not from the target's own node: with the model at 2,
  // the shot aims at 3.1 on the player and 2.5 on a beast.
  aim.y = ModelOf(target).Position().y + (target.Tag() == "Player" ? kAimHeightOnPlayer : kAimHeightOnBeast);
  shot.LookAt(aim);
  shot.Require<engine::RigidBody>().AddForce(shot.Forward() * kShotForce);
}

// An agent halts exactly at its stopping distance, measured along the ground. At the full reach a slope or a flyer's
// height would leave the target just out of range for good.
float BaseAI::StrikingDistance(const Node& target) const {
  constexpr float kShareOfReach = 0.9F;
  const float reach = atkDis / kCentimetresPerMetre * kShareOfReach;
  // A flyer hovering at 3 still has 1.7 to come down before it strikes, so the height is reckoned
  // from where it will be then.
  const float stillToSink = std::max(0.0F, navMeshAgent->baseOffset - kStrikingHover);
  const float height = GetNode().Position().y - stillToSink - target.Position().y;
  // The ground side of a right triangle with the reach as its longest side: an `atkDis` of 200
  // gives a reach of 1.8 m, and 1 m of height leaves about 1.5 m. If the height exceeds the reach,
  // the result is 0 and not the root of a negative number.
  return std::sqrt(std::max(0.0F, reach * reach - height * height));
}

void BaseAI::StopNavigation() const {
  navMeshAgent->isStopped = true;
  // The velocity is cleared too, so the body does not glide on. The agent stays stopped until
  // `ResumeNavigation`.
  navMeshAgent->SetVelocity(engine::kZero);
}

void BaseAI::ResumeNavigation() const { navMeshAgent->isStopped = false; }

void BaseAI::LieLevel() const { GetNode().SetForward(engine::Flat(GetNode().Forward())); }

}  // namespace game
