/*
 * Fires projectiles at placed targets and checks that one shot does its work once, even when it
 * touches two things in the same instant. Pooled effects are taken from Assets(), set in motion,
 * and judged after a timed wait by hit points lost or by which nodes are active. Several tests end
 * by asking whether the effect went back to the pool a single time, since a double return would
 * hand one node to two users.
 */
#include "creatures/bosses/skill_indicator.h"
#include "engine/physics/rigid_body.h"
#include "world/projectiles/boss_projectiles.h"
#include "world/projectiles/projectile_script.h"
#include "world/projectiles/rocket.h"
#include "world/world_test.h"

namespace game {
namespace {

class ProjectilesTest : public WorldTest {
 protected:
  /// Whether the pool holds one copy only of an effect that has come back to it.
  static bool IsPooledOnce(std::string_view name) {
    // Two requests in a row yield the same address only if the pool lists that node twice. The
    // check takes both copies out, so it belongs at the end of a test.
    return &Assets().GetEffect(name, nullptr, engine::kZero) != &Assets().GetEffect(name, nullptr, engine::kZero);
  }
};

TEST_F(ProjectilesTest, ABulletThatMeetsTwoThingsAtOnceHurtsOnce) {
  const EnemyAI& left = Dummy({4, 0, 0});
  const EnemyAI& right = Dummy({-4, 0, 0});
  for (const EnemyAI* creature : {&left, &right}) {
    // Both boxes share one place in the bullet's path, while their owners stand well to either
    // side.
    Make("{layer: Enemy, BoxCollider: {size: [2, 2, 1]}}", {0, 5, 3}, &creature->GetNode());
  }
  Node& bullet = Assets().GetEffect("FireBullet", nullptr, yard + Vec3(0, 5, 0));
  bullet.SetLayer(engine::Layer::Named("MountBullet"));
  bullet.Require<ProjectileScript>().damageValue = 10;
  bullet.Require<engine::RigidBody>().SetVelocity({0, 0, 10});
  player.Wait(0.5);
  // The sum leaves open which creature is hit: 1000 + 1000 - 10 = 1990, whereas a double hit would
  // give 1980.
  EXPECT_EQ(left.hp + right.hp, 2000 - 10);
  EXPECT_TRUE(IsPooledOnce("FireBullet"));
}

TEST_F(ProjectilesTest, EachRocketsBlastHurtsEachCreatureOnce) {
  const EnemyAI& left = Dummy({-1.5F, 0, -5});
  const EnemyAI& right = Dummy({1.5F, 0, -5});
  for (int rockets = 1; rockets <= 2; ++rockets) {
    // They bolt when they are hurt.
    left.navMeshAgent->Warp(yard + Vec3(-1.5F, 0, -5));
    right.navMeshAgent->Warp(yard + Vec3(1.5F, 0, -5));
    Node& rocket = Assets().GetEffect("W_Big_RPG", nullptr, yard + Vec3(0, 4, -5));
    rocket.SetRotation(engine::kNoRotation);
    rocket.Require<RpgMove>().speed = 30;
    player.Wait(0.3);
    ASSERT_TRUE(player.IsActive("RpgBoom")) << rockets;
    EXPECT_NEAR(player.Find("RpgBoom")->Position().y, yard.y, 0.5F);
    player.Wait(3);
    // The loss adds up over the rounds, so a second rocket that spared a creature already hurt by
    // the first would fail here.
    EXPECT_EQ(left.hp, 1000 - rockets * WeaponProp(W_Small_RPG).atkValue);
    EXPECT_EQ(right.hp, left.hp);
  }
  EXPECT_TRUE(IsPooledOnce("W_Big_RPG"));
}

TEST_F(ProjectilesTest, ARocketThatMeetsTwoThingsAtOnceExplodesOnce) {
  for (int roof = 0; roof < 2; ++roof) Make("{BoxCollider: {size: [2, 1, 2]}}", {0, 5, -5});
  Node& rocket = Assets().GetEffect("W_Big_RPG", nullptr, yard + Vec3(0, 9, -5));
  rocket.SetRotation(engine::kNoRotation);
  rocket.Require<RpgMove>().speed = 30;
  player.Wait(0.3);
  // Hiding the first blast exposes a second one, which would leave an RpgBoom active.
  player.WaitFor("RpgBoom", 0).SetActive(false);
  EXPECT_FALSE(player.IsActive("RpgBoom"));
  EXPECT_TRUE(IsPooledOnce("W_Big_RPG"));
}

TEST_F(ProjectilesTest, APowerBallCostsFortyOnce) {
  Assets().GetEffect("MagicSphereYellow", nullptr, yard + Vec3(0, 2, 0));
  player.Wait(4);
  EXPECT_EQ(HpLost(), PowerBallCtrl::kDamage);
  EXPECT_TRUE(IsPooledOnce("MagicSphereYellow"));
}

TEST_F(ProjectilesTest, AThrownShotSetsOffItsAreaOnArrival) {
  for (const char* shot : {"{Test: {}}", "{extends: Effect/Thrown}"}) {
    auto& area = engine::Instantiate("Creatures/SkillArea").Require<SkillIndicator>();
    area.GetNode().SetPosition(yard + Vec3(0, 0, -5));
    area.GetNode().SetActive(true);
    Make(shot, {0, 10, -5}).Require<SkillShot>().ShotBall(area);
    player.Wait(0.3);
    EXPECT_TRUE(area.GetNode().IsActiveSelf()) << shot;
    player.Wait(0.3);
    EXPECT_FALSE(area.GetNode().IsActiveSelf()) << shot;
  }
  // The ground fire that the second has left shrinks away, and is whole again when it is next used.
  Node& fire = player.WaitFor("FireFieldHR", 0);
  ASSERT_TRUE(player.WaitUntil([&] { return !fire.IsActiveSelf(); }, 20));
  // The hidden fire keeps its shrunken scale, so full size has to be restored by the time an
  // effect is handed out again.
  EXPECT_NEAR(fire.LocalScale().x, 0.12F, 0.01F);
  EXPECT_NEAR(Assets().GetEffect("FireFieldHR", nullptr, yard).LocalScale().x, 1, 0.001F);
}

TEST_F(ProjectilesTest, AGeneralProjectileLeavesItsTrailWhereItHits) {
  Make("{BoxCollider: {size: [2, 2, 1]}}", {0, 5, 5});
  // Handles turn false once their node is destroyed, so they can be tested after the shot is gone.
  const engine::Handle<Node> shot = &Make(R"({ProjectileMover: {Detached: [trail], hit: Effect/Smoke},
      RigidBody: {useGravity: false}, SphereCollider: {radius: 0.2}, children: {trail: {}}})",
                                          {0, 5, 0});
  const engine::Handle<Node> trail = &shot->Child(0);
  ASSERT_TRUE(player.WaitUntil([&] { return !shot; }, 1));
  ASSERT_TRUE(trail);
  // The box's near face is at 5 - 0.5 = 4.5, and the sphere's radius of 0.2 puts the shot's centre
  // at 4.3 on contact.
  EXPECT_NEAR(trail->Position().z, yard.z + 4.3F, 0.4F);
  EXPECT_TRUE(player.IsActive("Smoke(Clone)"));
}

}  // namespace
}  // namespace game
