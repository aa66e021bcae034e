#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "world/player/player_state.h"

namespace engine {
class AimSolver;
}  // namespace engine

namespace game {

class CameraControls;
class EnemyAI;
class MountAI;
class MountCtrl;
class MoveJoystick;
class Prop3D;
class WeaponCtrl;
class WeaponProp;
struct ItemGridData;

/// What is left of a blow: each point of defence takes half a percent off it, up to all of it.
int DamageThroughArmour(int damage, int defence);

/// The player: a small state machine over the animation layers, and the hub that the rest of the game reads.
/// The stick does the moving and turning; an attack, a gathering swing, a hit or a roll locks the state
/// until its clip is left.
class PlayerCtrl : public engine::Component, public engine::FootPlacer {
 public:
  static constexpr int kFullStamina = 100;

  static void Describe(engine::Fields<PlayerCtrl>& fields);

  /// Refused while the animation lock is set, unless the player dies, and always once dead.
  void SwitchState(PlayerState state);
  /// For the camera rig only; others ask `CameraControls::SwitchCameraView`.
  void SwitchView(ViewState view);
  void SwitchWeapon(const std::shared_ptr<ItemGridData>& item, bool isSave);
  /// Puts the tool taken up to gather back for the weapon of the weapon slot; the next stroke takes it up again.
  void PutToolAway();
  void SetJoystickEnable(bool enable);
  void SetPlayerPosition(engine::Vec3 position, engine::Vec3 angles);
  void Roll();
  void RegainStamina();
  /// Recomputes and saves the attack, defence and speed that the knapsack screen shows.
  void UpdatePlayerBodyStrengthProperty();
  /// Ends the lock of the animation state that has just been left.
  void OnLockingStateLeft(std::string_view state);

  void Atk();
  void Pickup();
  /// Whether he could gather the object now: it is there, and it is picked by hand or he carries a tool for it.
  bool CanGather(const Prop3D& prop) const;
  /// Damage is negative. Armour softens it and a roll dodges it.
  void SetHp(int value, bool hitAnim);
  /// Without `isSaveKnapsackData` the player wakes at the camp, weak and with an empty pocket.
  void PlayerResurgence(bool isSaveKnapsackData);

  /// How strongly the player's hand is drawn to a thing at `point`, lower first: what lies within reach before him,
  /// then whatever is nearest. The pick button and the mission's marker choose by it alike.
  std::pair<bool, float> ReachPreference(engine::Vec3 point) const;

  bool IsRiding() const { return currentState == PlayerState::Ride; }
  bool IsDead() const { return currentState == PlayerState::Die; }
  bool IsRolling() const;
  /// Whether he walks, holds the stick, or is in the middle of a stroke, a fall or a hit.
  bool IsBusy() const;
  /// A fight holds the player's eyes this long after he last struck a creature or was struck: long enough for a
  /// creature to come back at him, short enough that what waits for the fight shows soon after it.
  static constexpr double kFightLingersSeconds = 3;
  /// Whether he struck a creature or was struck within `kFightLingersSeconds`.
  bool HasFoughtLately() const;
  /// Notes a blow given or taken.
  void NoteBlow();
  /// What travels through the world: the ridden mount, or else the player.
  engine::Node& MovingBody() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnPlaceFeet(engine::Animator& posed) override;

  engine::Handle<engine::Node> weaponParent;
  engine::Handle<engine::Node> equipmentParent;
  engine::Handle<CameraControls> cameraContrlos;
  engine::Handle<engine::Node> knapsasckCamera;
  engine::Handle<MoveJoystick> joystick;
  engine::Handle<engine::Animator> animator;
  engine::Handle<WeaponCtrl> weaponCtrl;
  engine::Handle<engine::AimSolver> aimIK;

  PlayerState currentState = PlayerState::Idle;
  ViewState currentViewState = ViewState::Overall;
  /// The animation lock.
  bool isWaitAnimFinish = false;
  /// Roll stamina; it may leave 0..100.
  int rollValue = kFullStamina;

  /// Never null once the player is created.
  std::shared_ptr<WeaponProp> currentWeaponProp;
  /// The slot of the tool taken up to gather, or null.
  std::shared_ptr<ItemGridData> gatherWeapon;
  engine::Handle<Prop3D> currentProp3D;
  /// The creature and the mount whose triggers were entered last; leaving does not clear them.
  engine::Handle<EnemyAI> currentEnemy;
  engine::Handle<MountCtrl> currentMount;
  /// The fight list: the targets of the last blow, nearest first.
  std::vector<engine::Handle<EnemyAI>> optionalEnemys;
  std::vector<engine::Handle<MountAI>> followList;

  /// When he last struck a creature or was struck, in game time.
  double lastBlowTime = -std::numeric_limits<double>::infinity();

  /// Whether a creature is under the crosshair, and which.
  bool hasTarget = false;
  engine::Handle<EnemyAI> targetObj;

 private:
  static constexpr std::string_view kRollState = "Roll";

  // player_ctrl.cpp
  void InitPlayerState();
  void ExitState();
  void EnterState();
  void PlayStateAnim();
  void PlayHoldPose();
  void PlayWholeBody(std::string_view state, float fade);
  void RelaxArms();
  void ReadKeys();

  // player_movement.cpp
  void FollowThumb();
  void MoveAnimBlendTreeCtrl();
  void ShowStamina() const;
  void AddRollFoce();
  void RollOver();
  void PlayRunSound();

  // player_contacts.cpp
  /// Gives the pick button to the object in reach that is preferred, of two alike the one with the marker on it.
  void ChooseProp();
  void ReachProp(Prop3D& prop);
  void LeaveProp(Prop3D& prop);
  void ReachCreature(EnemyAI& creature);
  void OfferLoot(EnemyAI& creature);
  bool IsLootOffered(const EnemyAI& body) const;
  void LeaveCreature(EnemyAI& creature);
  void ReachMount(MountCtrl& mount);
  /// Gives the mount buttons to the pet in reach that he can ride, or else the nearest; none when none is in reach.
  void ChooseMount();
  /// In the building view only the building's own buttons stand by the put-down button: the pick button and a near
  /// pet's are held back from its start, and what is in reach when he leaves it has its buttons again.
  void KeepContactButtonsForView(bool wasBuilding, bool isBuilding);

  // player_gathering.cpp
  void PlayGatherAnim();
  void PickupTakeAnimEvent();
  void PickupDipose(Prop3D& prop);
  void PickByHand(Prop3D& prop);

  // player_attack.cpp
  void RaiseWeapon();
  void RenewHoldGunCall();
  void PlayAttackAnim();
  void AtkTakeEvent();
  /// Each answers whether the blow struck anything.
  bool StrikeListed(const WeaponProp& weapon);
  bool StrikeAround(const WeaponProp& weapon);
  /// Shows a blow that met nothing, so that a swing at the air reads as one.
  void ShowEmptySwing();
  void GunRayMonitor();
  void ShootCreature(EnemyAI& creature, engine::Vec3 point);
  void ChangeCentroidStyle();
  void TakeTarget(EnemyAI& creature);
  void DropTarget();

  // player_health.cpp
  void Die();
  void WakeAtCamp();

  /// The move set whose layer weights were applied last.
  int currentAnimIndex = 0;
  /// The attack clip played last.
  std::string atkFistType;
  /// Seconds that a gun stays raised after a shot begins.
  float renewHoldGunTime = 3;
  bool startRoll = false;
  /// The roll's push, in metres per second.
  float rollDis = 7;
  /// The bodies in reach whose loot has been put on the pick button since they came within reach.
  std::vector<engine::Handle<EnemyAI>> lootOffered;
  /// The world objects whose reach he stands in.
  std::vector<engine::Handle<Prop3D>> propsInReach;
  /// The pets in reach: a flyer hovering about him passes in and out of it while a steed stands by.
  std::vector<engine::Handle<MountCtrl>> mountsInReach;
};

}  // namespace game
