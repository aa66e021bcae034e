#pragma once

#include <vector>

#include "creatures/ai/enemy_ai.h"

namespace game {

/// A boss: a creature with a state machine of its own, a fight clock that times its attacks and skills,
/// and a dizziness that repeated hits bring on. Once fallen it never changes state again.
class BossAI : public EnemyAI {
 public:
  static void Describe(engine::Fields<BossAI>& fields);

  void OnCreate() override;
  void OnPhysicsStep() override;

  void UpdateStateInfo() override;
  void SetHp(int value) override;
  void EnterDizzyState() override;
  void Die() override;
  bool IsFallen() const override { return bossState == AIState::Die; }
  bool CanBeHit() const override { return !IsFallen(); }

  /// Bleeds where a shot has hit.
  void SetEffect(engine::Vec3 hitPoint);

  // Animation events
  void AttackEvent() override;
  void AttackOverEvent() override;
  void SkillOverEvent();
  void Run();
  void Rise();
  void Land();
  void LandOver();
  void Bellow();
  void SummonPowerBall();
  void Summoned();
  void ShotBall() {}
  void ThrowProp() {}

  game::AIState bossState = game::AIState::Idle;
  /// The fight clock: whole seconds that the boss has spent in an active area. `atkTime` is one of its readings.
  float fightTime = 0;
  /// Hits counted towards the next dizziness.
  float atkCount = 0;
  /// A skill, a take-off or a flight is under way.
  bool isSkillTime = false;
  engine::Handle<engine::Node> chaseTarget;
  /// The creatures that it calls up; inactive until then.
  std::vector<engine::Handle<EnemyAI>> summoned;

 private:
  static constexpr float kSkillCD = 10;

  void InitData();
  engine::Task Timer();

  void SetBossState(game::AIState state);
  void EnterIdle();
  void EnterDizzy();
  void EnterSkill();
  void Attack();
  void StepIdle();
  void StepChase();
  void StepTakeOff();
  void StepLand();
  void FocusPlayer();
  void CheckDizzyState();
  /// On the ground and in no skill: only then can it be stunned or set on fire.
  bool IsVulnerable() const;

  /// The three known bosses use their skills where they stand.
  bool HasOwnSkill() const;
  void StartSkillClip();
  void StartSprint();
  void EndSprint();
  void EndGroundSkill();
  /// Drops a power ball over the player, up to `scatter` metres aside.
  void DropPowerBall(int scatter) const;
  game::AIState GetRandomBossState();
  engine::Vec3 GetRandomMovePoint(engine::Vec3 center, float radius);
  engine::Vec3 GetFlyPoint();

  game::AIState lastState = game::AIState::Idle;
  /// It has not seen the player yet.
  bool isFirst = true;
  bool isFocusPlayer = false;
  float lastSkillTime = 0;
  /// When the present count of hits began.
  float lastAtkTime = 0;
  float startDizzyTime = -20;
  int normalAtkCount = 0;
  engine::Handle<engine::Node> hurtPoint;
  /// Whether the next flight ends in front of the player or behind him.
  int theNum = -1;
  int skillCount = 0;
  float ang = 0;
  float startAng = 0;
  engine::Vec3 skillTargetPos = engine::kZero;
  engine::Handle<engine::Node> headEffect;
  /// The sprint has been released and starts with the next step.
  bool isRun = false;
};

}  // namespace game
