#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class NavAgent;
}  // namespace engine

namespace game {

enum class PropID;
struct MapAssetsZooData;

enum class DisUnit { CM, M };

inline constexpr float kCentimetresPerMetre = 100;

/// The node that draws the body of a creature, a mount or the player.
engine::Node& ModelOf(const engine::Node& body);
/// The size of that body's mesh.
engine::Vec3 BodySize(const engine::Node& body);

/// What wild creatures, bosses and mounts share: the stats of their kind, and how they measure, face and strike.
class BaseAI : public engine::Component {
 public:
  static void Describe(engine::Fields<BaseAI>& fields);

  /// Whether the creature faces `target`. If not, `isLookAt` turns it one step towards it.
  bool CheckTargetIsForword(engine::Vec3 target, bool isLookAt);
  /// With `isFly` the difference in height does not count.
  float GetDistanceWithTarget(DisUnit unit, const engine::Node& target, bool isFly) const;
  /// The player, or a living follower on the ground that is nearer.
  engine::Node& GetNearTarget() const;
  /// The node of the nearest of `colliders`, which must not be empty.
  engine::Node& GetNearTarget(std::span<engine::Collider* const> colliders) const;
  bool CheckClipName(std::string_view clip) const;

  void PlaySound(std::string_view clip, float volume = 1) const;
  /// Starts one of the kind's melee attacks.
  void PlayAtkClip() const;
  /// Paces a walking or running clip by the speed over the ground, so that the feet keep their place: the walk is
  /// made for the speeds of the body's `Gait`, or else for `walkSpeed` and `runSpeed`. Every other clip, and a
  /// flyer's, plays at its own pace.
  void MatchStride(float groundSpeed) const;

  std::string aiName;
  PropID prop{};
  int hp = 0;
  int atkValue = 0;
  /// Reach, in centimetres.
  float atkDis = 0;
  float walkSpeed = 0;
  int runSpeed = 0;
  /// Half the attack cooldown, in seconds.
  float atkTime = 1;
  bool canFly = false;
  /// An attack was started and its cooldown has not ended.
  bool isAttack = false;
  int lv = 0;
  engine::Handle<engine::Node> player;
  engine::Handle<engine::NavAgent> navMeshAgent;
  engine::Handle<engine::Animator> anim;
  std::string sound_atk, sound_bellow, sound_die, sound_walk, sound_skill;
  engine::Handle<engine::AudioSource> audioSource;
  /// Where the creature's own blows land.
  engine::Handle<engine::Node> effectPosObj;

 protected:
  /// Ordinary creatures and mounts reach a tenth further than their row says.
  static constexpr float kReachBonus = 0.1F;
  /// How far a flyer rises or sinks in one physics step.
  static constexpr float kHoverStep = 0.05F;
  /// The height to which a wild flyer comes down to strike.
  static constexpr float kStrikingHover = 1.3F;
  /// The cosine of the angle within which one body faces another.
  static constexpr double kFacingDot = 0.98;

  void FindParts();
  void CopyStats(const MapAssetsZooData& row);

  /// Starts the attack cooldown; a creature on the ground stands still to strike.
  void StartAttack();
  /// Fires the projectile `bullet` from `muzzle` at `target`, on the layer that says whom it can hit.
  void Shoot(const std::string& bullet, engine::Node& muzzle, std::string_view layer, const engine::Node& target) const;
  /// How far from `target` the agent may halt and still have it well within reach.
  float StrikingDistance(const engine::Node& target) const;

  void StopNavigation() const;
  void ResumeNavigation() const;
  void PlayIdleClip() const;
  void PlayRunClip() const;
  /// Undoes the pitch of looking at a target above or below.
  void LieLevel() const;

 private:
  std::string_view GetAtkClip() const;
  engine::Task AttackTime();
};

}  // namespace game
