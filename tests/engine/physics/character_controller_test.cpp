/*
 * Drives a capsule-shaped walker over generated ground and box obstacles, and checks where it ends
 * up. The fixture builds walkers and blocks as nodes; Walk then steps the world and moves the
 * walker once a frame, and returns the track that the tests judge. Tests that loop over speeds,
 * frame lengths or obstacles destroy what a round has made at its end, so that the next one starts
 * in the same scene.
 */
#include "engine/physics/character_controller.h"

#include "support/engine_test.h"
#include "support/ground.h"

namespace engine {
namespace {

class CharacterControllerTest : public EngineTest {
 protected:
  // The capsule's centre lies half its height above the node, so the node's position is the
  // walker's feet and can be compared with the ground's height.
  static CharacterController& MakeWalker(Vec3 position) {
    Node& node = Make("walker", "CharacterController: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}");
    node.SetPosition(position);
    return node.Require<CharacterController>();
  }

  // The scale does the work of a size: (0, 0, 12) to (20, 3, 12.1) gives the centre (10, 1.5,
  // 12.05) and the scale (20, 3, 0.1).
  static Node& MakeBlock(Vec3 min, Vec3 max) {
    Node& node = Make("block", "BoxCollider: {}");
    node.SetLocal({(min + max) / 2.0F, kNoRotation, max - min});
    return node;
  }

  /// Walks in frames of `frameSeconds`, and answers where each frame ended.
  static std::vector<Vec3> Walk(CharacterController& walker, Vec3 velocity, float seconds,
                                float frameSeconds = Runtime::kFrameSeconds) {
    std::vector<Vec3> track;
    // Rounding keeps the count right where the division falls just short: 12 s of 1/60 s are 720
    // frames, not 719.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
      World::Current().Step(frameSeconds);
      walker.SimpleMove(velocity);
      track.push_back(walker.GetNode().Position());
    }
    return track;
  }
};

TEST_F(CharacterControllerTest, CrossesHillsOnTheGroundAtAnyFrameLengthAndStandsStillOnThem) {
  const Ground ground(80, Hills);
  for (const float frameSeconds : {1 / 240.0F, 1 / 60.0F, 0.25F}) {
    SCOPED_TRACE(frameSeconds);
    CharacterController& walker = MakeWalker(ground.At(5, 5));
    for (const Vec3& point : Walk(walker, {5, 0, 3}, 12, frameSeconds)) {
      ASSERT_NEAR(point.y - ground.HeightAt(point), 0.04, 0.05) << "at x " << point.x;
    }
    const Vec3 end = walker.GetNode().Position();
    EXPECT_THAT(Flat(end), IsNear(Vec3(65, 0, 41), 0.1F));
    EXPECT_THAT(Walk(walker, kZero, 1, frameSeconds), testing::Each(end));
    // A push straight down on a slope must not turn into a creep sideways, hence the exact
    // comparison.
    walker.Move({0, -10, 0});
    EXPECT_EQ(walker.GetNode().Position(), end);
    EXPECT_TRUE(walker.IsGrounded());
    walker.GetNode().DestroyNow();
  }
}

TEST_F(CharacterControllerTest, ClimbsStairsAndFoundationsWithoutDippingButNotWalls) {
  // Far out, as the boss areas are, where floats are coarse.
  const Vec3 far{900, 0, 900};
  MakeBlock(far + Vec3(-10, -1, -10), far + Vec3(30, 0, 10));
  MakeBlock(far + Vec3(2, 0, -2), far + Vec3(12, 0.45F, 2));
  // Each step rises 0.25, and the sixth ends at 0.45 + 6 * 0.25 = 1.95. The last block stands 0.6
  // higher, too high to climb, and at x 9 it stops a walker of radius 0.3 at 8.7.
  for (const float step : {1, 2, 3, 4, 5, 6}) {
    MakeBlock(far + Vec3(4 + step * 0.3F, 0, -2), far + Vec3(12, 0.45F + step * 0.25F, 2));
  }
  MakeBlock(far + Vec3(9, 0, -2), far + Vec3(12, 2.55F, 2));

  for (const float speed : {1, 6}) {
    CharacterController& walker = MakeWalker(far);
    const auto track = Walk(walker, kRight * speed, 11 / speed);
    for (std::size_t i = 1; i < track.size(); ++i) {
      ASSERT_GE(track[i].y, track[i - 1].y - 0.002F) << "at x " << track[i].x;
      ASSERT_GE(track[i].x, track[i - 1].x - 0.002F);
    }
    EXPECT_THAT(track.back(), IsNear(far + Vec3(8.7F, 1.95F, 0), 0.01F));
    Walk(walker, -kRight * speed, 9 / speed);
    EXPECT_NEAR(walker.GetNode().Position().y, 0, 0.01);
    walker.GetNode().DestroyNow();
  }
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndRestsInCorners) {
  const Ground ground(20, Level);
  MakeBlock({10, 0, 0}, {10.1F, 3, 20});
  MakeBlock({0, 0, 12}, {20, 3, 12.1F}).SetEuler({0, 20, 0});
  CharacterController& walker = MakeWalker({8, 0, 2});

  const Vec3 corner = Walk(walker, {4, 0, 3}, 5).back();
  EXPECT_THAT(corner, IsNear(Vec3(9.7F, 0, 11.8F), 0.05F));
  EXPECT_THAT(Walk(walker, {4, 0, 3}, 1), testing::Each(IsNear(corner, 0.002F)));
  // One move of 25 units must not jump through a wall that is 0.1 thick.
  walker.Move({25, 0, 0});
  EXPECT_LT(walker.GetNode().Position().x, 10);
}

// Met at its very middle, a round solid that is gone round, such as a shrub, turns him aside round it; any other
// stops him, as a rock that he walks up to, to mine it, must.
TEST_F(CharacterControllerTest, GoesRoundWhatIsGoneRoundWhenMetHeadOn) {
  const Ground ground(20, Level);
  for (const bool goneRound : {true, false}) {
    SCOPED_TRACE(goneRound);
    Node& post = Make("post", fmt::format("CapsuleCollider: {{radius: 0.6, height: 2.4, center: [0, 1.2, 0], "
                                          "goneRound: {}}}",
                                          goneRound));
    post.SetPosition({5, 0, 10});
    CharacterController& walker = MakeWalker({5, 0, 6});
    const Vec3 end = Walk(walker, {0, 0, 4}, 3).back();
    if (goneRound) {
      EXPECT_GT(end.z, 11.5F);
    } else {
      // The radii 0.6 and 0.3 add up to 0.9, so the walker halts at 10 - 0.9 = 9.1.
      EXPECT_THAT(end, IsNear(Vec3(5, 0, 9.1F), 0.05F));
    }
    post.DestroyNow();
    walker.GetNode().DestroyNow();
  }
}

TEST_F(CharacterControllerTest, CannotClimbACliffAndSlidesDownOne) {
  const Ground ground(30, [](float x, float) { return std::max(0.0F, (x - 10) * 2); });
  CharacterController& walker = MakeWalker({8, 0, 2});
  // The cliff rises 2 for each unit, about 63 degrees. It takes away the x part of the motion,
  // while the z part runs on: 2 + 2 * 4 = 10.
  const Vec3 end = Walk(walker, {4, 0, 2}, 4).back();
  EXPECT_LT(end.y, 0.1);
  EXPECT_NEAR(end.z, 10, 0.2);

  walker.GetNode().SetPosition({15, 12, 5});
  EXPECT_LT(Walk(walker, kZero, 4).back().y, 0.1);
  EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(CharacterControllerTest, GetsOutOfWhateverAppearsAroundIt) {
  const Ground ground(40, Level);
  // In turn a low slab, a wall through the middle, two slabs across the body and a box that
  // swallows it whole; they appear when the walker already stands there.
  const Bounds blocks[] = {{{18, 0, 18}, {22, 0.45F, 22}},
                           {{19.9F, 0, 18}, {20.1F, 3, 22}},
                           {{18, 0.8F, 18}, {22, 1, 22}},
                           {{18, 1.5F, 18}, {22, 1.7F, 22}},
                           {{14, -1, 14}, {26, 7, 26}}};
  for (const Bounds& bounds : blocks) {
    SCOPED_TRACE(bounds.max.y);
    CharacterController& walker = MakeWalker({20, 0, 20});
    Node& block = MakeBlock(bounds.min, bounds.max);
    const Vec3 freed = Walk(walker, kZero, 1).back();
    EXPECT_GE(freed.y, -0.01);
    EXPECT_GT(Walk(walker, {0, 0, 4}, 1).back().z, freed.z + 3.9);
    block.DestroyNow();
    walker.GetNode().DestroyNow();
  }

  CharacterController& buried = MakeWalker({5, -3, 5});
  EXPECT_THAT(Walk(buried, kZero, 0.1F).back(), IsNear(Vec3(5, 0, 5), 0.01F));
}

TEST_F(CharacterControllerTest, AScaledMountCarriesItsRiderAndFlies) {
  const Ground ground(20, Level);
  CharacterController& mount = MakeWalker({5, 0, 5});
  mount.GetNode().SetLocalScale(Vec3(2));
  Node& rider = MakeWalker({5, 1, 5}).GetNode();
  rider.SetParent(&mount.GetNode());

  Walk(mount, {3, 0, 0}, 2);
  EXPECT_THAT(rider.Position(), IsNear(Vec3(11, 1, 5), 0.01F));
  mount.Move(kUp * 0.2F);
  mount.Move(kForward);
  // A motion that is not a number has to be dropped, or the position would be lost. The mount
  // keeps the 0.2 it rose, because Move adds no fall of its own.
  mount.Move(Vec3(std::nanf("")));
  EXPECT_FALSE(mount.IsGrounded());
  EXPECT_THAT(mount.GetNode().Position(), IsNear(Vec3(11, 0.2F, 6), 0.01F));
}

}  // namespace
}  // namespace engine
