/*
 * Moves a walker in and out of trigger volumes, switches either side on and off, and compares the
 * exact enter and exit lines. The walker starts at x 50, clear of the volumes, so nothing is
 * touched before the first move. AfterMoveTo teleports it, runs two frames and takes the lines,
 * which leaves the log empty for the next check.
 */
#include "engine/physics/contact_log.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public EngineTest {
 protected:
  std::vector<std::string> AfterMoveTo(Vec3 position) {
    walker.SetPosition(position);
    RunFrames(2);
    return log.Take();
  }

  Node& walker = Make("walker", "{position: [50, 0, 0], layer: Player, CharacterController: {radius: 0.5}}");
  // Has to stay below walker, since members are initialised in the order of their declaration.
  ContactLog& log = walker.Add<ContactLog>();
};

TEST_F(TriggerTest, GoesByTheTrueShapeAndFollowsTeleports) {
  // Scaled, the ball has radius 2, and the walker adds 0.5. At x and z 1.8 the distance is 2.55,
  // just out of reach; at 2.45 they touch.
  Make("ball", "{scale: 2, SphereCollider: {radius: 1, trigger: true}}");
  Make("plank", "{position: [20, 0, 0], rotation: [0, 45, 0], BoxCollider: {size: [1, 1, 8], trigger: true}}");

  EXPECT_THAT(AfterMoveTo({1.8F, 0, 1.8F}), IsEmpty());
  EXPECT_THAT(AfterMoveTo({2.45F, 0, 0}), ElementsAre("enter ball"));
  EXPECT_THAT(AfterMoveTo(kZero), IsEmpty());
  EXPECT_GT(log.stays, 1);
  EXPECT_THAT(AfterMoveTo({22, 0, 2}), ElementsAre("exit ball", "enter plank"));
  EXPECT_THAT(AfterMoveTo({22, 0, -2}), ElementsAre("exit plank"));
}

// What is switched off or put away leaves those inside it, or those that it is inside, with one exit each, which it
// hears nothing of; switched on again, it comes in with one entry on both sides. One destroyed leaves nothing to name.
TEST_F(TriggerTest, OneThatIsSwitchedOnOrOffReportsWhatIsInsideOnce) {
  Node& zone = Make("zone", "BoxCollider: {size: 4, trigger: true, enabled: false}");
  auto& zoneLog = zone.Add<ContactLog>();
  Make("rock", "BoxCollider: {}");
  Make("ghost", "{layer: Weapon, BoxCollider: {}, RigidBody: {kinematic: true}}");
  EXPECT_THAT(AfterMoveTo(kZero), IsEmpty());

  for (int round = 0; round < 2; ++round) {
    zone.Require<Collider>().SetEnabled(true);
    RunFrames(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("enter walker"));
    EXPECT_THAT(log.Take(), ElementsAre("enter zone"));
    zone.Require<Collider>().SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(zoneLog.Take(), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("exit zone"));
  }

  zone.Require<Collider>().SetEnabled(true);
  RunFrames(2);
  walker.SetActive(false);
  RunFrames(2);
  walker.SetActive(true);
  RunFrames(2);
  EXPECT_THAT(zoneLog.Take(), ElementsAre("enter walker", "exit walker", "enter walker"));
  // Switched off and on between two steps, it is out and in again.
  zone.Require<Collider>().SetEnabled(false);
  zone.Require<Collider>().SetEnabled(true);
  RunFrames(2);
  // One entry comes from switching the zone on, one from the walker's own return, then an exit and
  // an entry from switching the zone off and on. The walker hears nothing of its own leaving.
  EXPECT_THAT(log.Take(), ElementsAre("enter zone", "enter zone", "exit zone", "enter zone"));

  zone.DestroyNow();
  RunFrames(2);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(TriggerTest, AVolumeBelowAControllerReportsToItButNotOfIt) {
  // The rock's face is 2.5 from the walker's middle, within the sphere's radius of 3, and the
  // sphere's contacts go to the log of the walker above it.
  Make("reach", "{layer: Player, SphereCollider: {radius: 3, trigger: true}}", &walker);
  Make("rock", "BoxCollider: {}");
  EXPECT_THAT(AfterMoveTo({3, 0, 0}), ElementsAre("enter rock"));
}

TEST_F(TriggerTest, CallbacksMayChangeTheScene) {
  Node& first = Make("first", "BoxCollider: {trigger: true}");
  Node& second = Make("second", "BoxCollider: {trigger: true}");
  Node& third = Make("third", "BoxCollider: {trigger: true}");
  Make("fourth", "BoxCollider: {trigger: true}");
  Node& cart = Make("cart", "RigidBody: {kinematic: true}");
  log.react = [&](Collider& other) {
    if (other.GetNode().Name() != "first") return;
    first.DestroyNow();
    second.SetActive(false);
    third.Destroy();
    walker.SetParent(&cart);
    cart.SetPosition({30, 0, 0});
    throw std::runtime_error("a fault on purpose");
  };
  ++expectedFaults;

  walker.SetPosition(kZero);
  RunFrames(5);
  // The second is switched off before its turn and goes unnamed. The third is destroyed with a
  // delay, so it still enters but has no exit; the fourth is left when the cart carries the walker
  // to x 30.
  EXPECT_THAT(log.Take(), ElementsAre("enter first", "enter third", "enter fourth", "exit fourth"));
}

}  // namespace
}  // namespace engine
