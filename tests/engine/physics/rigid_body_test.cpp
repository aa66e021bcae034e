/*
 * Lets bodies fall, fly and topple through simulated time, and checks which contacts they report
 * and where they come to rest. Where contacts matter, a ContactLog on the moving node collects
 * them, and Take clears it between phases, so an exact list also proves that nothing was reported
 * twice.
 */
#include "engine/physics/rigid_body.h"

#include "engine/nav/navigation.h"
#include "engine/physics/contact_log.h"
#include "support/engine_test.h"
#include "support/ground.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RigidBodyTest : public EngineTest {
 protected:
  static constexpr std::string_view kBullet = "{SphereCollider: {radius: 0.05}, RigidBody: {useGravity: false}}";
};

TEST_F(RigidBodyTest, ADroppedItemLandsOnceAndFallsAgainWhenItsSupportGoes) {
  const Ground ground(20, Level);
  Node& table = Make("table", "{position: [5, 1, 5], BoxCollider: {size: [4, 0.2, 4]}}");
  // The box sits half its size above the node, so the item's position is its underside and comes
  // to rest at 1.1, the top of the table.
  Node& item = Make("item", "{position: [5, 3, 5], scale: 0.4, BoxCollider: {center: [0, 0.5, 0]}, RigidBody: {}}");
  auto& log = item.Add<ContactLog>();

  RunSeconds(5);
  EXPECT_THAT(log.Take(), ElementsAre("hit table"));
  EXPECT_THAT(log.lastCollision.normal, IsNear(kUp, 0.01F));
  EXPECT_THAT(item.Position(), IsNear(Vec3(5, 1.1F, 5), 0.1F));

  // The item lies still by now, and has to notice by itself that its support is gone.
  table.Destroy();
  RunSeconds(3);
  EXPECT_THAT(log.Take(), ElementsAre("hit ground"));
  EXPECT_NEAR(item.Position().y, 0, 0.03);

  // At -0.6 the item, 0.4 high, is wholly under the ground, and must be brought up again.
  item.SetPosition({10, -0.6F, 10});
  RunSeconds(2);
  EXPECT_NEAR(item.Position().y, 0, 0.03);
}

TEST_F(RigidBodyTest, AFastBulletHitsAThinRunningCreatureAndMayBePooledThere) {
  const Ground ground(60, Level);
  Make("surface", "NavSurface: {center: [30, 0, 30], size: 60}");
  Node& creature = Make("creature", R"(
    {position: [30, 0, 30], layer: Enemy, NavAgent: {speed: 2}, BoxCollider: {size: [2, 2, 0.05], center: [0, 1, 0]}})");
  creature.Require<NavAgent>().SetDestination({30, 0, 2});
  creature.SetEuler({0, 180, 0});
  Node& bullet = Make("bullet", kBullet);
  auto& log = bullet.Add<ContactLog>();
  // Switches the bullet off inside the contact callback, as a pool would; the loop switches it on
  // for the next shot.
  log.react = [&](Collider&) { bullet.SetActive(false); };

  for (const float speed : {20, 27, 33, 40, 200}) {
    for (const float side : {-1, 1}) {
      SCOPED_TRACE(speed * side);
      bullet.SetActive(true);
      bullet.SetPosition(creature.Position() + Vec3(0, 1, 5 * side));
      // The force acts for one physics step, so dividing by its length gives a body of mass 1 the
      // whole speed at once.
      bullet.Require<RigidBody>().AddForce(kForward * -side * speed / Time::kPhysicsStep);
      RunSeconds(0.5F);
      EXPECT_THAT(log.Take(), ElementsAre("hit creature"));
      EXPECT_THAT(log.lastCollision.normal, IsNear(kForward * side, 0.01F));
    }
  }
}

TEST_F(RigidBodyTest, AFastTriggerMeetsAllOnItsWayNearestFirst) {
  // The far box is made first, so that the order of creation cannot pass for the order along the
  // way.
  Make("far", "{position: [0, 0, 1.6], BoxCollider: {size: [1, 1, 0.05]}}");
  Make("near", "{position: [0, 0, 1.2], BoxCollider: {size: [1, 1, 0.05]}}");
  Node& bullet = Make("bullet", kBullet);
  bullet.Require<Collider>().SetTrigger(true);
  bullet.Require<RigidBody>().SetVelocity(kForward * 100.0F);
  auto& log = bullet.Add<ContactLog>();

  RunFrames(5);
  const auto anExit = testing::StartsWith("exit");
  EXPECT_THAT(log.Take(), ElementsAre("enter near", "enter far", anExit, anExit));
}

TEST_F(RigidBodyTest, IsDrawnAtAnEvenPaceEvenWhileTheGameTurnsIt) {
  Node& bullet = Make("bullet", kBullet);
  bullet.Require<RigidBody>().AddImpulse(kForward * 30.0F);
  RunFrames(3);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = bullet.Position().z;
    bullet.Rotate({0, 5, 0});
    RunFrames(1);
    // A speed of 30 at 1/60 s a frame is 0.5 a frame, and turning the node must not disturb that.
    ASSERT_NEAR(bullet.Position().z - before, 0.5, 0.001);
  }
  EXPECT_NEAR(bullet.Euler().y, 100, 0.1);

  bullet.Require<RigidBody>().SetFrozen(true);
  const Vec3 frozenAt = bullet.Position();
  RunFrames(5);
  EXPECT_EQ(bullet.Position(), frozenAt);
}

TEST_F(RigidBodyTest, ACrownThatIsSetFreeTopplesAndCanBePutBack) {
  const Ground ground(40, Level);
  Node& tree = Make("tree", R"(
    position: [20, 0, 20]
    scale: 1.5
    BoxCollider: {size: [0.6, 0.5, 0.6], center: [0, 0.25, 0]}
    children:
      crown:
        position: [0, 0.5, 0]
        BoxCollider: {size: [0.5, 4, 0.5], center: [0, 2, 0]}
        RigidBody: {kinematic: true}
        ConstantForce: {force: [3, 0, 0]})");
  Node& crown = tree.Require("crown");
  const Transform standing = crown.Local();

  for (int felling = 0; felling < 2; ++felling) {
    RunSeconds(1);
    EXPECT_EQ(crown.LocalPosition(), standing.position);
    crown.Require<RigidBody>().SetKinematic(false);
    RunSeconds(5);
    EXPECT_GT(crown.Up().x, 0.95);
    EXPECT_THAT(crown.Position(), IsNear(Vec3(21, 0.5F, 20), 2.0F));
    // The crown is made kinematic before it is put back, so that neither gravity nor the constant
    // force moves it from there; the second round shows that it can fall again.
    crown.Require<RigidBody>().SetKinematic(true);
    crown.SetLocal(standing);
  }
}

TEST_F(RigidBodyTest, RefusesAMassOfZero) { EXPECT_THROW(Make("feather", "RigidBody: {mass: 0}"), DataError); }

}  // namespace
}  // namespace engine
