#pragma once

#include <string>

#include "creatures/ai/base_ai.h"

namespace game {

class Dissolve;
class EnemyAI;
class MountCtrl;
class PlayerCtrl;
struct MountSaveData;

enum class MountAIState { Idle, Follow, Chase, Attack, Hurt, Die, Home };

/// What a mount does when it is idle.
enum class Order { Stay, Attack, Follow };

/// A tamed creature's body while nobody rides it: it waits in the pen, follows at the player's right, joins his
/// fights, dies at no hit points and gets up again when fed. While it is ridden this component is switched off,
/// but still takes its hits and its clips' events.
class MountAI : public BaseAI {
 public:
  static void Describe(engine::Fields<MountAI>& fields);

  void OnCreate() override;
  void OnPhysicsStep() override;
  /// Ridden, it is the player's view and solid again.
  void OnDisable() override;

  void SetData(const MountSaveData& record);
  /// Puts the body some way behind the player.
  void UpdatePos();
  void SetMountState(game::MountAIState state);
  void SetMountOrder(Order order);
  /// Adds `value` to the hit points, here and in the saved records; damage is negative.
  void SetHp(int value);
  void UpdateHeadPanel();
  void ShowHpOnHud() const;
  bool IsDead() const { return MountAIState == MountAIState::Die; }
  /// Whether it is among the player's followers.
  bool IsFollower() const;
  /// Whether it is a follower that the camera looks through, at the crosshair or at the player.
  bool IsInTheCamerasWay() const;
  enum class InSight { Clear, InTheWay, FillingTheView };
  /// How it stands to the camera: clear of what it shows, in its way, or so near it that it fills the view.
  InSight Sight() const;

  // Animation events
  void AttackEvent();
  void Shot();
  void AttackOverEvent();
  void HurtAnimEvent();
  void HurtAnimOverEvent();

  /// The creature that it is chasing.
  engine::Handle<engine::Node> target;
  engine::Handle<EnemyAI> enemyAI;
  game::MountAIState MountAIState = game::MountAIState::Idle;
  /// False during an attack, which a hit does not interrupt.
  bool canShowHurt = true;
  bool isRide = false;
  int maxHp = 0;
  Order currentOrder = Order::Stay;
  /// Sent out with the player.
  bool isFollow = false;
  std::string icon;
  std::string soloID;
  /// The node of its `HeadHPPanel`.
  engine::Handle<engine::Node> hpPanel;
  std::string bulletString;
  engine::Handle<engine::Node> shotPoint;
  float scale = 1;

 private:
  static constexpr float kBlowRadius = 1.5F;

  void InitData();
  void Revive();
  void EnterFollow();
  void EnterChase();
  void EnterDie();
  void BackHome();
  void PlayHurtAnim();

  void UpdateStateInfo();
  void KeepOutOfSight() const;
  void StepIdle();
  void StepFollow();
  void StepChase();
  void Attack();

  /// The player, or the mount that he rides.
  engine::Node& FollowTarget() const;
  /// The camera's forward, level: the way into the view.
  engine::Vec3 AheadInTheView() const;
  /// Where a flyer that follows the player hovers while he stands: ahead of him and to his right as the camera sees
  /// him.
  engine::Vec3 RestingPlace() const;
  /// How far a flyer is from its resting place, on the ground.
  float MetresFromRest() const;
  /// The camera's right, level: the way across the view.
  engine::Vec3 AcrossTheView() const;
  /// Where a flyer strikes `foe` from: within its reach, toward a point beside the player across the camera's view.
  engine::Vec3 StrikingPlaceBeside(const engine::Node& foe) const;
  /// How near the follow target, in centimetres, counts as beside it, before any slack.
  float KeepingDistance() const;
  /// The creature that the player is fighting, if the mount is near him and it is within `range` metres of him.
  EnemyAI* PlayersFoe(float range) const;
  /// Within 10 m of the player, or where it rests as his follower.
  bool IsByThePlayer() const;
  /// The creature whose body lies within `radius` of where the mount's blows land.
  EnemyAI* GetAtkArea(float radius) const;
  void ClearTarget();
  void GiveUpChase();
  void JoinFollowers();
  void LeaveFollowers();
  MountCtrl& Riding() const;

  engine::Handle<PlayerCtrl> playerCtrl;
  engine::Handle<Dissolve> dissolve;
  engine::Handle<engine::Node> woundPoint;
  game::MountAIState lastState = game::MountAIState::Idle;
};

}  // namespace game
