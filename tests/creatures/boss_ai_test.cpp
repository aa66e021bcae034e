/*
 * Fights the three bosses in the camp yard and checks how they pass between attack, skill,
 * dizziness, flight and defeat. A test either lets the game run until a state or clip comes up
 * within a time limit, or pushes the boss there by setting its fields and calling methods such as
 * LandOver directly. Blows to a boss go through SetHp with a negative amount, and harm to the
 * player is read from the shared progress.
 */
#include "creatures/bosses/boss_ai.h"

#include <algorithm>

#include "creature_test.h"
#include "creatures/bosses/skill_indicator.h"
#include "engine/ui/graphic.h"
#include "world/display/head_hp_panel.h"
#include "world/player/move_joystick.h"
#include "world/projectiles/boss_projectiles.h"

namespace game {
namespace {

class BossAITest : public CreatureTest {
 protected:
  BossAI& PlaceBoss(PropID kind, float metresAway = 8) { return Place<BossAI>(kind, {0, 0, -metresAway}); }

  bool Plays(const BossAI& boss, std::string_view clip, double seconds) {
    return player.WaitUntil([&] { return boss.anim->CurrentState() == clip; }, seconds);
  }

  // Looks through the whole scene, as the balls are not reached through the dragon. Those under a
  // root that is switched off do not count.
  static int PowerBalls() {
    int count = 0;
    for (const Node* root : engine::World::Current().Roots()) {
      count += root->IsActiveSelf() ? static_cast<int>(root->GetAllInChildren<PowerBallCtrl>().size()) : 0;
    }
    return count;
  }
};

TEST_F(BossAITest, EachBossKeepsFightingThroughItsSkills) {
  for (const PropID kind : {Z_BlackKnight, Z_HellDog, Z_FlameDragon}) {
    SCOPED_TRACE(PropName(kind));
    BossAI& boss = PlaceBoss(kind);
    ASSERT_TRUE(Plays(boss, "Atk_1", 30));
    // After so many attacks a bellow is all but sure to start a skill.
    for (int attack = 0; attack < 1000; ++attack) boss.AttackOverEvent();
    boss.Bellow();
    ASSERT_EQ(boss.bossState, AIState::Skill);
    ASSERT_TRUE(Plays(boss, kind == Z_BlackKnight ? "Sprint" : "Skill", 1));
    EXPECT_TRUE(Plays(boss, "Atk_1", 30));
    EXPECT_TRUE(PlayerIsHurtWithin(2));
    // The dog's wolves go before the next boss is placed, since a wolf left alive could hurt the
    // player in that boss's stead.
    for (const auto& wolf : boss.summoned) wolf->GetNode().DestroyNow();
    boss.GetNode().DestroyNow();
  }
}

TEST_F(BossAITest, TheKnightSprintsAtAPlayerJustOutOfReach) {
  BossAI& knight = PlaceBoss(Z_BlackKnight, 10);
  knight.fightTime = 10;
  ASSERT_TRUE(Plays(knight, "Sprint", 4));
  // The knight starts 10 m off. More than 6 m still between them shows that it sprints from afar
  // and has not walked up first.
  EXPECT_GT(knight.GetDistanceWithTarget(DisUnit::M, ThePlayer().GetNode(), true), 6);
  EXPECT_TRUE(PlayerIsHurtWithin(2));
}

TEST_F(BossAITest, TheDogCallsItsWolvesAtFirstSightAndRaisesThemAgain) {
  BossAI& dog = PlaceBoss(Z_HellDog);
  // The wolves are there as soon as the dog is placed, but they start running only later; at()
  // throws if there are none.
  EnemyAI& wolf = *dog.summoned.at(0);
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.IsRunning(); }, 3));
  EXPECT_TRUE(Becomes(wolf.AIState, AIState::Attack, 8));
  wolf.SetHp(-1000);
  wolf.SetHp(-1);
  dog.Summoned();
  wolf.SetHp(-1);
  // Only a wolf raised to full health can stand at one below its maximum after a single point of
  // damage.
  EXPECT_EQ(wolf.hp, wolf.maxHp - 1);
}

TEST_F(BossAITest, TheDragonOpensWithThreePowerBallsOnceAndDropsOneByTheClock) {
  BossAI& dragon = PlaceBoss(Z_FlameDragon, 15);
  ASSERT_TRUE(player.WaitUntil([] { return PowerBalls() > 0; }, 3));
  EXPECT_EQ(PowerBalls(), 3);
  dragon.SummonPowerBall();
  EXPECT_EQ(PowerBalls(), 3);

  const float lastSkill = dragon.fightTime;
  // The exact comparison relies on the fight clock moving in whole steps, so that it does land on
  // five more than before.
  ASSERT_TRUE(player.WaitUntil([&] { return dragon.fightTime == lastSkill + 5; }, 6));
  const int before = PowerBalls();
  player.Wait(1.05);
  EXPECT_EQ(PowerBalls(), before + 1);
}

TEST_F(BossAITest, FourQuickHitsMakeItDizzyButNotTwiceInARow) {
  BossAI& knight = PlaceBoss(Z_BlackKnight);
  player.Wait(1.1);
  for (int hit = 0; hit < 4; ++hit) {
    // Checked before each hit, so the first three must leave the knight on its feet and the fourth
    // must stun it.
    EXPECT_NE(knight.bossState, AIState::Dizzy);
    knight.SetHp(-1);
  }
  EXPECT_EQ(knight.bossState, AIState::Dizzy);
  EXPECT_TRUE(Becomes(knight.bossState, AIState::Chase, 3.1));
  // Twice as many hits as the first stun took must not bring on a second, whereas the stun gun
  // below still can.
  for (int hit = 0; hit < 8; ++hit) knight.SetHp(-1);
  EXPECT_NE(knight.bossState, AIState::Dizzy);

  Hold(W_Stun_Gun);
  knight.EnterDizzyState();
  EXPECT_EQ(knight.bossState, AIState::Dizzy);
}

TEST_F(BossAITest, StandsAtZeroThenFaintsIsFinishedAndStaysSo) {
  BossAI& knight = PlaceBoss(Z_BlackKnight);
  knight.SetHp(-knight.hp);
  // Exactly zero health is not a fall yet; it takes one more point.
  EXPECT_FALSE(knight.IsFallen());
  knight.SetHp(-1);
  EXPECT_TRUE(knight.IsFallen() && knight.isDying);
  // The first hit finishes the fainted knight, and the second must change nothing, so one kill is
  // counted.
  for (int hit = 0; hit < 2; ++hit) {
    knight.SetHp(-1);
    EXPECT_FALSE(knight.isDying);
  }
  EXPECT_EQ(knight.hpPanel->state->GetText(), "已死亡...");
  EXPECT_FALSE(PlayerIsHurtWithin(6));
  EXPECT_EQ(Kills(Z_BlackKnight), 1);
}

TEST_F(BossAITest, AFlyerThatHasAttackedStillTakesOff) {
  BossAI& boss = PlaceBoss(Z_BlackKnight, 5);
  boss.canFly = true;
  ASSERT_TRUE(player.WaitUntil([&] { return boss.isAttack; }, 10));
  ASSERT_TRUE(Becomes(boss.bossState, AIState::Idle, 5));
  boss.isSkillTime = true;
  boss.LandOver();
  ASSERT_EQ(boss.bossState, AIState::TakeOff);
  EXPECT_TRUE(player.WaitUntil([&] { return boss.navMeshAgent->baseOffset > 9; }, 3));
}

TEST_F(BossAITest, AFollowerFightsItButSparesItOnceFainted) {
  for (const PropID kind : {Z_Wolf, Z_Toadstool}) {
    MountAI& mount = Tame(kind);
    mount.hp = mount.maxHp = kPlayerHp;
    mount.navMeshAgent->Warp(yard + engine::kRight);
    BossAI& knight = PlaceBoss(Z_BlackKnight, 6);
    ThePlayer().optionalEnemys = {&knight};
    ASSERT_TRUE(player.WaitUntil([&] { return knight.hp < knight.maxHp; }, 10)) << PropName(kind);
    // The knight is felled between two blows of a mount that is still attacking, the moment when
    // it could strike again.
    ASSERT_TRUE(player.WaitUntil([&] { return !mount.isAttack && mount.MountAIState == MountAIState::Attack; }, 10));
    knight.SetHp(-knight.maxHp);
    player.Wait(3);
    // One more hit would finish the knight and clear this flag, so the mount has held back for the
    // whole wait.
    EXPECT_TRUE(knight.isDying);
    MountManager::Instance().MountRest(mount.soloID);
    knight.GetNode().DestroyNow();
  }
}

TEST_F(BossAITest, TheSkillCircleHurtsOnlyWhoStandsInIt) {
  BossAI& dragon = PlaceBoss(Z_FlameDragon);
  auto& circle = engine::Instantiate("Creatures/SkillArea").Require<SkillIndicator>();
  // A circle that has not been shown yet must hurt nobody.
  circle.CheckDamage(0);
  circle.ShowSkillArea(yard + Vec3(5, 0, 0), 5, 0, dragon);
  circle.CheckDamage(0);
  EXPECT_EQ(Progress().hpValue, kPlayerHp);

  circle.ShowSkillArea(yard + Vec3(2, 0, 0), 5, 0, dragon);
  circle.CheckDamage(0);
  EXPECT_LT(Progress().hpValue, kPlayerHp);
  EXPECT_FALSE(circle.GetNode().IsActiveSelf());
}

TEST_F(BossAITest, TheSkillCircleGivesBackTheSpeedThatThePlayerHadWhenItAppeared) {
  MoveJoystick& stick = *ThePlayer().joystick;
  // The list copies the stick's own speed before the loop changes it. The second value rules out a
  // circle that merely restores a fixed speed.
  for (const float speed : {stick.tmSpeed, 4.0F}) {
    stick.tmSpeed = speed;
    auto& circle = engine::Instantiate("Creatures/SkillArea").Require<SkillIndicator>();
    circle.GetNode().SetActive(true);
    stick.tmSpeed = 0;
    circle.ResurmSpeed();
    EXPECT_EQ(stick.tmSpeed, speed);
    circle.GetNode().DestroyNow();
  }
}

TEST_F(BossAITest, AFlyerLandsAfterItsThirdSkillAndFightsOnFoot) {
  const auto form =
      engine::Template::FromYaml("flyer", "{extends: Enemy/Z_BlackKnight, BossAI: {canFly: true, skillCount: 3}}");
  auto& boss = form->Instantiate(yard + Vec3(0, 0, -8), engine::kNoRotation).Require<BossAI>();
  // Idle in its skill time, it takes off.
  boss.isSkillTime = true;
  boss.LandOver();
  ASSERT_TRUE(Becomes(boss.bossState, AIState::Land, 3));
  // Neither rising nor a stun may break off a landing that has begun.
  boss.Rise();
  Hold(W_Stun_Gun);
  boss.EnterDizzyState();
  EXPECT_EQ(boss.bossState, AIState::Land);

  ASSERT_TRUE(player.WaitUntil([&] { return boss.anim->GetFlag("land"); }, 4));
  EXPECT_NEAR(boss.navMeshAgent->baseOffset, 3, 0.1);
  boss.Land();
  boss.LandOver();
  EXPECT_FALSE(boss.isSkillTime || boss.anim->GetFlag("land"));
  EXPECT_TRUE(PlayerIsHurtWithin(10));
  EXPECT_EQ(boss.navMeshAgent->baseOffset, 0);
}

}  // namespace
}  // namespace game
