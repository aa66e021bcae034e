#pragma once

#include <memory>
#include <string>
#include <vector>

#include "creatures/ai/ai_state.h"
#include "creatures/ai/base_ai.h"

namespace game {

class Dissolve;
class EnemyBorn;
class HeadHPPanel;
enum class PropGetType;
struct KnapsackData;

/// Whether the player holds that weapon. Its effect goes with every hit, whatever dealt the damage.
bool IsHolding(PropID weapon);

/// A wild creature. It patrols around its home and flees or fights by its temperament. At no hit points it faints
/// and can be looted and tamed; one more hit finishes it; either way its spawner brings it back after `resetTime`.
class EnemyAI : public BaseAI {
 public:
  // The temperaments that `atkType` stands for.
  static constexpr int kFlees = 0;
  static constexpr int kFightsBack = 1;
  static constexpr int kAttacksOnSight = 2;
  /// The `tamePercent` at which a creature becomes a mount.
  static constexpr float kTamed = 100;

  static void Describe(engine::Fields<EnemyAI>& fields);

  void OnCreate() override;
  void OnPhysicsStep() override;

  /// Starts a life at `pos`, or where the creature stands when that is the zero vector.
  void InitData(engine::Vec3 pos);
  /// Without hit points a creature accepts only `Die`.
  void SetEnemyState(game::AIState state);

  virtual void UpdateStateInfo();
  /// Adds `value` to the hit points; damage is negative.
  virtual void SetHp(int value);
  /// Suffers what the weapon in the player's hand does beyond its damage.
  virtual void EnterDizzyState();
  virtual void Die();

  /// Fainted or finished; unlike `AIState`, also true of a boss.
  virtual bool IsFallen() const { return AIState == AIState::Die; }
  /// Whether the player's weapons still reach it: a fainted creature can be finished off, a fallen boss cannot.
  virtual bool CanBeHit() const { return !IsFallen() || isDying; }
  /// Whether the player stands by this fainted creature while a panel keeps him from it: one that came by itself, or
  /// the loot or taming window. A player who reads or loots has not let it lie, so those seconds do not count towards
  /// its getting up.
  bool IsWaitedFor() const;
  bool IsTamed() const { return tamePercent >= kTamed; }
  /// Ends the guidance of a mission that asks for this kind of creature in that way.
  void EndGuidanceTo(PropGetType way) const;
  /// Makes this the player's next target unless he already has one.
  void JoinEmptyFightList();
  /// Whether any loot is left.
  bool CheckZooKnapsack() const;
  /// Takes the body of a creature that has become a mount out of sight until its next life.
  void ParkTamedBody();
  /// Cancels the waits that would move the state machine on; cooldown, burn and respawn run on.
  void CancelStateWaits() { stateWait.Stop(); }
  /// Sets off on patrol after the pause of a startled creature.
  void StartPatrol();

  // Animation events
  virtual void AttackEvent();
  virtual void AttackOverEvent();
  void Shot();
  void HurtAnimEvent();
  void HurtAnimOverEvent();
  void PlayRunSound() {}

  int atkType = kFlees;
  /// Above 0, the creature can be tamed while it is fainted.
  int tamePoint = 0;
  /// Seconds from its fall to its next life.
  int resetTime = 0;
  /// The size of its territory and how far it sees, in metres.
  int territorialLimits = 0;
  int safeDistance = 0;
  std::vector<PropID> propArr;
  std::vector<int> countArr;
  std::vector<PropID> likeFoods;
  float tamePercent = 0;
  std::string message;
  /// The present patrol or escape destination, and home.
  engine::Vec3 point = engine::kZero;
  engine::Vec3 startPoint = engine::kZero;
  /// Fainted.
  bool isDying = false;
  /// Burning.
  bool isBorn = false;
  /// The solid body, and the volume around a corpse in which the player can loot and tame it.
  engine::Handle<engine::Collider> AICollider;
  engine::Handle<engine::Collider> AITrigger;
  engine::Handle<Dissolve> dissolve;
  int maxHp = 0;
  game::AIState AIState = game::AIState::Idle;
  engine::Handle<engine::Node> attackTarget;
  /// This life's loot. Its id is -1 until the creature falls.
  std::shared_ptr<KnapsackData> assetsKnapsackData;
  engine::Handle<HeadHPPanel> hpPanel;
  /// Empty for a creature placed by hand, which never comes back.
  engine::Handle<EnemyBorn> enemyBornCtr;
  /// Seconds to its next life, counted down by the head panel.
  float dieTime = 0;
  float boundSizeY = 0;
  float scale = 1;
  engine::Handle<engine::Node> fireEffectObj;
  engine::Handle<engine::Node> shotPoint;
  std::string bulletString;
  engine::Handle<engine::Node> headEffectPoint;
  engine::Handle<engine::Node> dizzyEffectObj;
  /// Keeps its navigation agent when it dies.
  bool flyAinmal = false;

 protected:
  void FindCreatureParts();
  void CopyCreatureStats(const MapAssetsZooData& row);
  void ClearLoot();

  void Faint();
  /// Ends the faint: the body can still be looted, but no longer tamed or hit.
  void Finish(std::string stateText);
  void RemoveDizzyStars();
  void ShowWhirl();
  void Ignite();

 private:
  void ForgetLastLife();
  void EnterPatrol();
  void EnterEscape();
  void StepPatrol();
  void StepTurn();
  void StepChase();
  void StepEscape();
  void Attack();
  void ChooseTarget();
  engine::Node& Target() const;
  engine::Vec3 GetRandomPos() const;
  bool IsBeyondTerritory(const engine::Node& node) const;
  void StandStill();

  void StartStateWait(engine::Task wait);
  engine::Task ReadyToChase();
  engine::Task TurnToPlayer();
  engine::Task ChaseOver();
  engine::Task ReadyToEscape();
  engine::Task EscapeOver();
  engine::Task PatrolAfterPause();

  /// Its respawn came due, but the pool handed out an older creature and keeps this corpse for a later spawn.
  bool IsWaitingInPool() const { return hp <= 0 && AIState != AIState::Die; }
  void Bleed();
  void RestoreColliders();
  void CountKill() const;
  void RecordDiscoveryLater() const;
  void Reborn();
  engine::Task WaitReborn();

  void HideButtonsOfCorpse() const;

  void Stun();
  void DizzyLifeTime();
  engine::Task BurningBuckle();

  engine::Handle<engine::Node> dieEnemys;
  engine::Handle<engine::Node> woundPoint;
  engine::Vec3 colliderPos = engine::kZero;
  /// Whether the player meets its body rather than moves it while it stands; a fallen one always holds its ground.
  bool standsFirm = false;
  engine::TaskHandle stateWait;
  bool isWalking = false;
  bool isEscapeBack = false;
  bool canShowHurt = true;
  bool isCanTrun = false;
  bool isChaseOver = false;
  bool isHurtting = false;
};

}  // namespace game
