/*
 * Walks agents over a navigation surface and checks their tracks frame by frame. The fixture makes
 * the surface first, and each test then lays the ground and obstacles from which it is baked.
 * Agents are placed with Warp, given a destination and moved by stepping the world, often through
 * Follow, which records positions until the path ends. The tests cover obstacles that come and go,
 * agents that meet each other or a walker, and destinations that cannot be reached.
 */
#include "engine/nav/navigation.h"

#include "support/engine_test.h"
#include "support/ground.h"

namespace engine {
namespace {

using testing::Each;

class NavigationTest : public EngineTest {
 protected:
  // Covers 0 to 100 in x and z. Ground below a height of -5 is left out, which the baking test
  // uses as its shoreline.
  NavigationTest() { Make("surface", "NavSurface: {center: [50, 0, 50], size: [100, 40, 100], minHeight: -5}"); }

  static NavAgent& MakeAgent(Vec3 position, Node* parent = nullptr) {
    auto& agent = Make("agent", "NavAgent: {speed: 6}", parent).Require<NavAgent>();
    agent.Warp(position);
    return agent;
  }

  /// Where each frame ended, until the agent has arrived.
  std::vector<Vec3> Follow(const NavAgent& agent, int maxFrames = 2400) {
    std::vector<Vec3> track;
    do {
      RunFrames(1);
      track.push_back(agent.GetNode().Position());
    } while (agent.HasPath() && --maxFrames > 0);
    return track;
  }
};

TEST_F(NavigationTest, AnAgentCrossesHillsOnTheGroundWhateverItsParent) {
  const Ground ground(100, Hills);
  // The parent is moved, turned and scaled so that any mix-up of local and world space shows in
  // the track. The base offset must stay 3 in the world, not become 6.
  Node& parent = Make("parent", "{position: [7, 3, -20], rotation: [0, 70, 0], scale: 2}");
  NavAgent& agent = MakeAgent(ground.At(5, 5), &parent);
  agent.baseOffset = 3;
  RunFrames(2);
  ASSERT_TRUE(agent.SetDestination(ground.At(90, 80)));

  const auto track = Follow(agent);
  for (const Vec3& point : track) ASSERT_NEAR(point.y - ground.HeightAt(point), 3, 0.01);
  EXPECT_THAT(track.back(), IsNear(ground.At(90, 80) + kUp * 3.0F, 0.05F));
  // The limit of 20.5 s leaves less than a second for detours.
  EXPECT_LT(track.size(), 20.5 * 60) << "the straight way takes 19.7 s";
  EXPECT_LT(AngleBetween(agent.GetNode().Forward(), {85, 0, 75}), 10);
}

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleThatAppearsAndThroughItsPlaceOnceItIsGone) {
  const Ground ground(100, Level);
  NavAgent& agent = MakeAgent({30, 0, 50});
  agent.SetDestination({70, 0, 50});
  RunSeconds(1);
  // Turned by 90 degrees, the wall runs along z from 30 to 70 and stands across the straight way.
  // It appears when the agent is already walking, so the path has to be found anew.
  Node& wall = Make("wall", "{position: [50, 1, 50], rotation: [0, 90, 0], NavObstacle: {size: [40, 2, 0.1]}}");

  const auto track = Follow(agent);
  for (const Vec3& point : track) ASSERT_FALSE(std::abs(point.x - 50) < 0.3 && std::abs(point.z - 50) < 20);
  EXPECT_THAT(track.back(), IsNear(Vec3(70, 0, 50), 0.05F));

  wall.Destroy();
  RunFrames(1);
  agent.SetDestination({30, 0, 50});
  // With the wall gone the agent must go straight back, not round the place where it stood.
  for (const Vec3& point : Follow(agent)) ASSERT_NEAR(point.z, 50, 0.5);

  // The hut lands on the standing agent and reaches 2 to each side, so the agent has to be moved
  // out although it has no destination.
  Make("hut", "{position: [30, 1, 50], NavObstacle: {size: 4}}");
  RunSeconds(0.2F);
  EXPECT_GT(glm::distance(agent.GetNode().Position(), Vec3(30, 0, 50)), 2);
}

TEST_F(NavigationTest, IsBakedFromFixedSolidsOfItsLayersAboveTheSea) {
  // The ground is level up to x = 70 and then falls by 1 for every 2: it is at -4 at 78, still
  // walkable, at -5 at 80, and at -7 at 84, too low.
  const Ground ground(100, [](float x, float) { return std::min(0.0F, (70 - x) / 2); });
  // Of these four only the rock may cut a hole: the zone is a trigger, the barrel has a rigid
  // body, and the wolf is on the Enemy layer.
  Make("rock", "{position: [10, 0, 10], BoxCollider: {size: 8}}");
  Make("zone", "{position: [20, 0, 10], BoxCollider: {size: 4, trigger: true}}");
  Make("barrel", "{position: [30, 0, 10], BoxCollider: {size: 4}, RigidBody: {kinematic: true}}");
  Make("wolf", "{position: [40, 0, 10], layer: Enemy, BoxCollider: {size: 4}}");

  EXPECT_FALSE(NearestNavPoint({10, 0, 10}, 1));
  for (const float x : {20, 30, 40, 78}) {
    EXPECT_THAT(NearestNavPoint(ground.At(x, 10), 1), testing::Optional(IsNear(ground.At(x, 10), 0.01F)));
  }
  EXPECT_FALSE(NearestNavPoint(ground.At(84, 10), 1));
  EXPECT_GT(FindNavPath({2, 0, 10}, {18, 0, 10}).size(), 2);
  // The goal lies under the sea, so the path ends at the shore, near x = 80.
  EXPECT_NEAR(FindNavPath({50, 0, 10}, ground.At(95, 10)).back().x, 80, 1);
}

TEST_F(NavigationTest, HaltsWithinItsStoppingDistanceAndWhileStoppedOrInactive) {
  const Ground ground(100, Hills);
  NavAgent& agent = MakeAgent(ground.At(10, 10));
  Node& node = agent.GetNode();
  agent.stoppingDistance = 3;
  agent.SetDestination(ground.At(33, 10));
  RunSeconds(1);

  const Vec3 halted = node.Position();
  agent.isStopped = true;
  EXPECT_THAT(Follow(agent, 30), Each(halted));
  agent.isStopped = false;
  node.SetActive(false);
  EXPECT_THAT(Follow(agent, 30), Each(halted));
  node.SetActive(true);

  // At speed 6 a frame covers 0.1, so the first position within the stopping distance of 3 lies
  // between 2.9 and 3.
  EXPECT_NEAR(glm::distance(Follow(agent, 400).back(), ground.At(33, 10)), 2.9, 0.09);
  // Halting at the stopping distance does not end the path, which is why Follow is given a limit
  // above.
  EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavigationTest, AgentsPassEachOtherAndShareADestination) {
  const Ground ground(100, Level);
  NavAgent& first = MakeAgent({20, 0, 20});
  NavAgent& second = MakeAgent({40, 0, 20});
  const auto walkBothTo = [&](Vec3 one, Vec3 other) {
    first.SetDestination(one);
    second.SetDestination(other);
    for (int frame = 0; frame < 360; ++frame) {
      RunFrames(1);
      // Checked on each frame, because two agents that walk through each other would still arrive
      // correctly.
      ASSERT_GT(glm::distance(first.GetNode().Position(), second.GetNode().Position()), 0.7);
    }
    EXPECT_FALSE(first.HasPath() || second.HasPath());
    EXPECT_THAT(first.GetNode().Position(), IsNear(one, 1.5F));
    EXPECT_THAT(second.GetNode().Position(), IsNear(other, 1.5F));
  };
  walkBothTo({40, 0, 20}, {20, 0, 20});
  // Both cannot stand on one spot, so each has to end its path near it; the tolerance of 1.5
  // leaves room for that.
  walkBothTo({32, 0, 25}, {32, 0, 25});
}

// A walker moves by itself; agents steer round it, and one that it walks into, or that walks into it, steps aside.
// Agents of other layers take no notice of it.
TEST_F(NavigationTest, AgentsGiveWayToAWalkerAndNeverStandInIt) {
  const Ground ground(100, Level);
  Node& walker = Make("walker", "NavWalker: {radius: 0.35, layers: [Default]}");
  walker.SetPosition(ground.At(30, 20));
  NavAgent& crosser = MakeAgent({20, 0, 20});
  NavAgent& idler = MakeAgent({30, 0, 30});
  const auto apart = [&](const NavAgent& agent) {
    return glm::length(Flat(agent.GetNode().Position() - walker.Position()));
  };
  // The sum of both radii, the smallest distance at which the two do not overlap. The checks allow
  // 0.02 less.
  const float clearance = crosser.radius + 0.35F;

  // The walker stands at x = 30, exactly on the straight line, so the crosser has to go round it.
  crosser.SetDestination({40, 0, 20});
  for (int frame = 0; frame < 360; ++frame) {
    RunFrames(1);
    ASSERT_GT(apart(crosser), clearance - 0.02F) << frame;
  }
  EXPECT_THAT(crosser.GetNode().Position(), IsNear(ground.At(40, 20), 0.5F));

  // Walked onto, the idler is put out of the way within the frame, and stays where it was put.
  for (float z = 20; z <= 30; z += 0.05F) {
    // The walker advances 0.05 a frame and ends on the spot where the idler stood.
    walker.SetPosition(ground.At(30, z));
    RunFrames(1);
    ASSERT_GT(apart(idler), clearance - 0.02F) << z;
  }
  const Vec3 putAside = idler.GetNode().Position();
  RunFrames(30);
  EXPECT_THAT(idler.GetNode().Position(), IsNear(putAside, 0.01F));
  NavAgent& other = MakeAgent({60, 0, 20});
  // Water is not among the walker's layers, so the walker can stand on this agent without moving
  // it.
  other.GetNode().SetLayer(Layer::Named("Water"));
  walker.SetPosition(other.GetNode().Position());
  RunFrames(5);
  EXPECT_THAT(other.GetNode().Position(), IsNear(walker.Position(), 0.01F));
  // One that holds its ground is left for the walker's body to meet.
  NavAgent& firm = MakeAgent({70, 0, 20});
  firm.holdsGround = true;
  RunFrames(1);
  const Vec3 firmPlace = firm.GetNode().Position();
  // An offset of 0.3 is less than the walker's own radius, so an agent that gave way would have to
  // move here.
  walker.SetPosition(firmPlace + Vec3(0.3F, 0, 0));
  RunFrames(5);
  EXPECT_THAT(firm.GetNode().Position(), IsNear(firmPlace, 0.01F));
  // A disabled walker pushes nobody, even when it stands right on the idler.
  walker.Require<NavWalker>().SetEnabled(false);
  walker.SetPosition(putAside);
  RunFrames(5);
  EXPECT_THAT(idler.GetNode().Position(), IsNear(putAside, 0.01F));
}

TEST_F(NavigationTest, AnAgentIsWarpedBetweenSurfacesThatComeLaterOrAreAsleep) {
  const Ground ground(100, Level);
  NavAgent& agent = MakeAgent({20, 0, 20});
  RunFrames(1);
  ground.node.SetActive(false);
  // The box is 2 high and centred on 0, so its walkable top is at 1; the warp from 2 has to settle
  // on it.
  Make("arena", "{position: [900, 0, 0], NavSurface: {}, BoxCollider: {size: [40, 2, 40]}}");

  // Warping must also work while the agent is disabled and hold once it is enabled again.
  agent.SetEnabled(false);
  EXPECT_TRUE(agent.Warp({900, 2, 0}));
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.SetDestination({910, 1, 0}));
  EXPECT_THAT(Follow(agent).back(), IsNear(Vec3(910, 1, 0), 0.05F));

  // Moved by its node and not by Warp, the agent has to find the surface under it by itself, here
  // the first one, whose ground is inactive.
  agent.GetNode().SetPosition({80, 0.5F, 80});
  EXPECT_TRUE(agent.SetDestination({85, 0, 80}));
  EXPECT_THAT(Follow(agent).back(), IsNear(Vec3(85, 0, 80), 0.05F));
}

TEST_F(NavigationTest, HopelessDestinationsDoNoHarm) {
  const Ground ground(100, Level);
  Make("tower", "{position: [40, 0, 20], BoxCollider: {size: [10, 8, 10]}}");
  NavAgent& agent = MakeAgent({20, 0, 20});
  EXPECT_FALSE(agent.SetDestination({500, 0, 20}));
  EXPECT_FALSE(agent.SetDestination(Vec3(std::nanf(""))));
  EXPECT_TRUE(agent.SetDestination({20, 0, 20}));
  EXPECT_THAT(Follow(agent), Each(IsNear(Vec3(20, 0, 20), 0.01F)));

  // The tower's top at height 4 is walkable but cut off from the ground. The order is accepted,
  // and the agent goes as near as it can and then drops its path.
  EXPECT_TRUE(agent.SetDestination({40, 4, 20}));
  EXPECT_THAT(Follow(agent).back(), IsNear(Vec3(40, 0, 20), 8.0F));
  EXPECT_FALSE(agent.HasPath());

  // A refused warp leaves the agent off the mesh.
  EXPECT_FALSE(agent.Warp({-200, 0, 0}));
  EXPECT_FALSE(agent.IsOnMesh());
  EXPECT_THAT(FindNavPath({-200, 0, 0}, {20, 0, 20}), testing::IsEmpty());
  EXPECT_THROW(Make("flat", "NavSurface: {size: 0}"), DataError);
}

}  // namespace
}  // namespace engine
