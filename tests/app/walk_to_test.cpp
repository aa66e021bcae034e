/*
 * Walks a stick-driven figure over hilly ground with Player::WalkTo and checks that it arrives,
 * catches up or gives up. The fixture builds the scene and the figure, whose StickWalker turns the
 * stick's axes into movement as seen from the camera. WalkTo therefore has to steer through the
 * touch stick, and each test places its obstacles and target first.
 */
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/touch_stick.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/ground.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec3;

/// Moves its node as the stick says, away from the camera for "up".
class StickWalker : public engine::Component {
 public:
  void OnFrame() override {
    const auto& stick = engine::RequireNode("stick").Require<engine::ui::TouchStick>();
    // Only the camera's turn about the vertical counts. Its downward tilt of 25 degrees would
    // otherwise push the figure into the ground.
    const engine::Quat view = engine::AngleAxis(engine::Camera::Main()->GetNode().Euler().y, engine::kUp);
    const Vec3 velocity = view * Vec3(stick.axisX.axisValue, 0, stick.axisY.axisValue) * 4.0F;
    GetNode().Require<engine::CharacterController>().SimpleMove(velocity);
  }
};

class WalkToTest : public testing::Test {
 protected:
  WalkToTest() {
    Make("scene", R"(
      NavSurface: {center: [40, 0, 40], size: 80}
      children:
        camera: {tag: MainCamera, rotation: [25, 130, 0], Camera: {}}
        canvas:
          Canvas: {}
          children:
            stick: {Rect: {size: 180}, Image: {}, TouchStick: {}})");
    walker.SetPosition(ground.At(10, 10));
    walker.Add<StickWalker>();
  }

  static Node& Make(const std::string& name, std::string_view yaml) {
    Node& node = engine::Template::FromYaml(name, yaml)->Instantiate();
    node.SetName(name);
    return node;
  }

  float DistanceTo(const Node& node) const { return glm::length(engine::Flat(node.Position() - walker.Position())); }

  // Declared first, so that it exists before the walker is made and outlives it.
  Player player{{.scene = ""}};
  engine::Ground ground{80, engine::Hills};
  Node& walker = Make("walker", "{tag: Player, layer: Player, CharacterController: {radius: 0.3, center: [0, 1, 0]}}");
};

TEST_F(WalkToTest, GoesRoundAWallToTheNearestSolidTargetAndLetsGo) {
  // The wall covers z from 0 to 30 at x 25, between the start at (10, 10) and the rock at (40,
  // 10). The navigation surface begins at z 0, so the way leads round the far end.
  Make("wall", "{position: [25, 0, 15], BoxCollider: {size: [1, 20, 30]}}");
  constexpr std::string_view kRock = "{BoxCollider: {size: 3}, NavObstacle: {size: 3}}";
  Make("rock", kRock).SetPosition(ground.At(70, 70));
  Node& rock = Make("rock", kRock);
  rock.SetPosition(ground.At(40, 10));

  player.WalkTo("rock");
  EXPECT_LT(DistanceTo(rock), 3);
  const Vec3 arrived = walker.Position();
  player.Wait(1);
  // StickWalker would move on with a stick that was still held.
  EXPECT_EQ(walker.Position(), arrived);
}

TEST_F(WalkToTest, CatchesUpWithACreature) {
  Node& boar = Make("boar", "{layer: Enemy, NavAgent: {speed: 2}, BoxCollider: {center: [0, 0.5, 0]}}");
  boar.Require<engine::NavAgent>().Warp(ground.At(20, 20));
  boar.Require<engine::NavAgent>().SetDestination(ground.At(75, 30));

  player.WalkTo("boar");
  EXPECT_LT(DistanceTo(boar), 1.5);
  // The boar walks at 2 against the walker's 4 and still has a path, so it was caught on the move.
  EXPECT_TRUE(boar.Require<engine::NavAgent>().HasPath());
}

TEST_F(WalkToTest, FailsWhenThereIsNoWay) {
  // From z -60 to 140 the wall overlaps the surface, 0 to 80, at both ends.
  Make("wall", "{position: [25, 0, 40], BoxCollider: {size: [1, 20, 200]}}");
  Make("flag", "{position: [40, 0, 10]}");
  EXPECT_THAT([&] { player.WalkTo("flag"); }, testing::ThrowsMessage<PlayError>(testing::HasSubstr("stuck")));
  // The finger has to be lifted on the way out through the exception as well.
  EXPECT_EQ(player.FreeFinger(), 0);
}

}  // namespace
}  // namespace playtest
