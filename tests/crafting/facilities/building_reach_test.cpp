#include "crafting/camp_test.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/template.h"
#include "framework/config/table_rows.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

/// A work bench in the yard, facing south, with the player away from it.
class BuildingReachTest : public CampTest {
 protected:
  BuildingReachTest() : bench(PlaceAt(B_WorkBench, kYard)) {}

  Node& PlaceAt(PropID building, Vec3 point) {
    Place(building, point);
    Node& placed = engine::RequireNode("Buildings").LastChild();
    placed.SetEuler({0, 180, 0});
    Builder().currentObj = nullptr;
    Stand({0, 0, -6}, 0);
    return placed;
  }
  /// Stands him this far from the bench, turned so far.
  void Stand(Vec3 offset, float yaw) {
    ThePlayer().SetPlayerPosition(kYard + offset, {0, yaw, 0});
    player.Wait(0.2);
  }
  bool Offers(std::string_view button) const { return player.IsActive(fmt::format("GamePanel/{}", button)); }
  /// A world object of this kind, this far from the bench.
  Prop3D& Lay(std::string_view kind, Vec3 offset) {
    Node& thing = engine::Template::FromYaml("node", fmt::format("{{extends: Prop/{}}}", kind))
                      ->Instantiate(kYard + offset, engine::kNoRotation, GameScene::instance->prop3D);
    player.Wait(0.1);
    return thing.Require<Prop3D>();
  }

  Node& bench;
};

// Leaving one of two buildings that he stood at together does not make him lose the other: its button comes back
// while he stays at it, as at a bench beside a box or on the next plot.
TEST_F(BuildingReachTest, LeavingOneOfTwoBuildingsKeepsTheOtherInReach) {
  const Node& box = PlaceAt(B_Storage, kYard + Vec3{2.7F, 0, 0});
  Stand({1.35F, 0, -1.1F}, 0);
  ASSERT_TRUE(Offers("interactive_bt"));
  // Along the bench's front to the box and past it, then back.
  const std::pair<Vec3, const Node*> walk[] = {{{-0.6F, 0, -1.1F}, &bench},
                                               {{1.35F, 0, -1.1F}, nullptr},
                                               {{3.6F, 0, -0.9F}, &box},
                                               {{1.35F, 0, -1.1F}, nullptr},
                                               {{-0.6F, 0, -1.1F}, &bench}};
  for (const auto& [offset, building] : walk) {
    Stand(offset, 0);
    EXPECT_TRUE(Offers("interactive_bt")) << offset.x;
    // Where he stands at both, either serves.
    if (building) {
      EXPECT_EQ(Builder().currentObj.Get(), building) << offset.x;
    }
  }
}

// Every placed facility offers its use from where a walker stops on his way to it, about 1.5 m off any side of its
// solid part, and not from much further.
TEST_F(BuildingReachTest, AFacilityIsUsedFromAMetreAndAHalfOffAnySide) {
  constexpr float kNear = 1.4F;
  constexpr float kFar = 1.7F;
  for (const PropID kind : {B_WorkBench, B_CampingFrame, B_WaterDevice, B_Furnace, B_Bed, B_Storage}) {
    Node& building = kind == B_WorkBench ? bench : PlaceAt(kind, kYard + Vec3{0, 0, 6});
    const Vec3 half = building.Require("solid").Require<engine::BoxCollider>().Size() / 2.0F;
    for (const Vec3& side : {engine::kForward, -engine::kForward, engine::kRight, -engine::kRight}) {
      const float across = glm::abs(glm::dot(side, half));
      for (const auto& [gap, isInReach] : {std::pair(kFar, false), {kNear, true}}) {
        const Vec3 at = building.ToWorld(side * (across + gap));
        const Vec3 toBuilding = building.Position() - at;
        ThePlayer().SetPlayerPosition(at, {0, glm::degrees(std::atan2(toBuilding.x, toBuilding.z)), 0});
        player.Wait(0.2);
        EXPECT_EQ(Offers("interactive_bt"), isInReach)
            << PropName(kind) << " " << side.x << " " << side.z << " " << gap;
      }
      Stand({0, 0, -12}, 0);
    }
    if (&building != &bench) building.DestroyNow();
  }
}

// A building in reach has its own button, so facing his bench he still gathers the stone at his side: the pick button
// goes to it by the order that it has anywhere, whichever way he faces and whether or not a building is at hand.
TEST_F(BuildingReachTest, AStoneBesideHimIsGatheredWhileHeFacesHisBench) {
  Prop3D& stone = Lay("D_Rock_S", {1.6F, 0, -1.3F});
  const struct {
    Vec3 at;
    float yaw;
    bool use;
  } cases[] = {
      {{0.4F, 0, -1.3F}, 0, true},     // at the bench's front, facing it, the stone at his right hand
      {{0.4F, 0, -1.3F}, 90, true},    // turned to the stone
      {{0.4F, 0, -1.3F}, 180, true},   // his back to the bench, the stone at his left hand
      {{1.6F, 0, -2.6F}, 180, false},  // away from the bench, the stone behind him
  };
  for (const auto& [at, yaw, use] : cases) {
    Stand(at, yaw);
    EXPECT_EQ(Offers("interactive_bt"), use) << at.z << " " << yaw;
    EXPECT_TRUE(Offers("pickup_bt")) << at.z << " " << yaw;
    EXPECT_EQ(ThePlayer().currentProp3D.Get(), &stone) << at.z << " " << yaw;
  }

  Stand({0.4F, 0, -1.3F}, 0);
  const PropID gained = stone.mapAssetsGoData->propArr.front();
  const int before = Count(gained);
  player.Tap("GamePanel/pickup_bt");
  player.Wait(2);
  EXPECT_GT(Count(gained), before);
  EXPECT_FALSE(stone.IsAvailable());
  EXPECT_TRUE(Offers("interactive_bt"));
}

// A placed campfire is solid from every side to the edge of what it shows: his body stops short of its frame and its
// ring of stones, rather than standing in the fire.
TEST_F(BuildingReachTest, APlacedCampfireStopsHimOutsideItsFrame) {
  // The spit over the fire reaches 0.98 m to either side, the ring of stones 0.7 m before and behind it.
  constexpr Vec3 kFrame{0.98F, 0, 0.7F};
  constexpr float kBody = 0.35F;
  constexpr float kTolerance = 0.05F;
  const Node& fire = PlaceAt(B_CampingFrame, kYard + Vec3{0, 0, 5});
  auto& body = ThePlayer().GetNode().Require<engine::CharacterController>();
  for (const Vec3& way : {Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
    ThePlayer().SetPlayerPosition(fire.Position() - way * 3.0F, engine::kZero);
    player.Wait(0.2);
    for (double t = 0; t < 1.5; t += 1.0 / 60) {
      body.SimpleMove(way * 4.0F);
      player.Step();
    }
    const Vec3 at = glm::abs(fire.ToLocal(ThePlayer().GetNode().Position()));
    EXPECT_TRUE(at.x > kFrame.x + kBody - kTolerance || at.z > kFrame.z + kBody - kTolerance)
        << way.x << " " << way.z << ": stopped at " << at.x << ", " << at.z;
  }
}

}  // namespace
}  // namespace game
