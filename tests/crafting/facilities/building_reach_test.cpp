#include "crafting/camp_test.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/template.h"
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
  Prop3D& Tree(Vec3 offset) {
    Node& tree = engine::Template::FromYaml("node", "{extends: Prop/D_Birch_Tree}")
                     ->Instantiate(kYard + offset, engine::kNoRotation, GameScene::instance->prop3D);
    player.Wait(0.1);
    return tree.Require<Prop3D>();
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

// At a building that he faces, the pick button is not given to a tree beside him or behind him, so that a press does
// not chop a tree that he cannot see; a tree before him still has it, and so does one by a building that he has his
// back to.
TEST_F(BuildingReachTest, ABuildingThatHeFacesBeatsATreeBesideHim) {
  Tree({1.6F, 0, -1.3F});
  const struct {
    Vec3 at;
    float yaw;
    bool use, chop;
  } cases[] = {
      {{0.4F, 0, -1.3F}, 0, true, false},    // at the bench's front, the tree at his right hand
      {{0.4F, 0, -1.3F}, 90, true, true},    // turned to the tree: it is before him
      {{0.4F, 0, -1.3F}, 180, true, true},   // his back to the bench, the tree at his left hand
      {{1.6F, 0, -2.6F}, 180, false, true},  // away from the bench, the tree behind him
  };
  for (const auto& [at, yaw, use, chop] : cases) {
    Stand(at, yaw);
    EXPECT_EQ(Offers("interactive_bt"), use) << at.z << " " << yaw;
    EXPECT_EQ(Offers("pickup_bt"), chop) << at.z << " " << yaw;
  }
}

// A placed campfire is solid from every side: he stops short of its frame and its fire.
TEST_F(BuildingReachTest, APlacedCampfireStopsHimOutsideItsFrame) {
  const Node& fire = PlaceAt(B_CampingFrame, kYard + Vec3{0, 0, 5});
  auto& body = ThePlayer().GetNode().Require<engine::CharacterController>();
  // The frame's legs stand 0.82 m to either side of the fire, the ring of stones 0.6 m before and behind it.
  for (const Vec3& way : {Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
    ThePlayer().SetPlayerPosition(fire.Position() - way * 3.0F, engine::kZero);
    player.Wait(0.2);
    for (double t = 0; t < 1.5; t += 1.0 / 60) {
      body.SimpleMove(way * 4.0F);
      player.Step();
    }
    const Vec3 at = glm::abs(fire.ToLocal(ThePlayer().GetNode().Position()));
    EXPECT_TRUE(at.x > 0.82F + 0.2F || at.z > 0.6F + 0.2F) << way.x << " " << way.z;
  }
}

}  // namespace
}  // namespace game
