#include "crafting/building/building_constraints.h"

#include "crafting/camp_test.h"

namespace game {
namespace {

using Rules = BuildingConstraints;

/// Places are given from the yard's middle.
class PlacementTest : public CampTest {
 protected:
  PlacementTest() { ThePlayer().SetPlayerPosition(kYard + Vec3(0, 0, -9), engine::kZero); }

  /// Turned by `yaw` from the template's own rotation, as a plot lies on its back.
  static Node& Stand(std::string_view name, Vec3 place, float yaw = 0) {
    Node& node =
        engine::Load<engine::Template>(fmt::format("Building/{}", name))->Instantiate(nullptr, [&](Node& made) {
          made.SetPosition(kYard + place);
          made.SetRotation(engine::FromEuler({0, yaw, 0}) * made.Rotation());
        });
    node.SetName(std::string(name));
    return node;
  }
  static Node& Carried(std::string_view name) {
    Node& node = Stand(name, engine::kZero);
    for (auto* collider : node.GetAllInChildren<engine::Collider>()) collider->SetEnabled(false);
    return node;
  }
  static engine::Ray DownOn(float x, float z) { return {kYard + Vec3(x, 6, z), engine::kDown}; }
  static engine::Ray NorthAt(float x, float y) { return {kYard + Vec3(x, y, -6), engine::kForward}; }
  static bool IsAt(const Node& node, Vec3 place) { return glm::distance(node.Position(), kYard + place) < 0.02F; }
};

TEST_F(PlacementTest, ABuildingNeedsFreeGroundAndSeesItsNeighboursAFrameLate) {
  const Node& furnace = Stand("B_Furnace", {5, 0, 0});
  Node& bed = Carried("B_Bed");
  Rules::Hindrance why;
  EXPECT_TRUE(Rules::ItemBuilding(bed, DownOn(0, 0), &why));
  EXPECT_TRUE(Rules::ItemBuilding(bed, DownOn(4, 0), &why));
  EXPECT_EQ(why.obstacle, nullptr);
  EXPECT_FALSE(Rules::ItemBuilding(bed, DownOn(4, 0), &why));
  EXPECT_EQ(why.obstacle, &furnace);
  EXPECT_FALSE(why.isSteep);
}

// Nothing is built where the player stands, or it would stand round him and hold him; right beside him it may.
TEST_F(PlacementTest, NoBuildingStandsOnThePlayersFeet) {
  for (const std::string_view name : {"B_CampingFrame", "B_WorkBench"}) {
    Node& building = Carried(name);
    const struct {
      float z;
      bool isFree;
    } places[] = {{0, false}, {0.6F, false}, {1.6F, true}};
    for (const auto& [z, isFree] : places) {
      ThePlayer().SetPlayerPosition(kYard + Vec3(0, 0, z), engine::kZero);
      player.Wait(0.1);
      Rules::Hindrance why;
      Rules::ItemBuilding(building, DownOn(0, 0));
      EXPECT_EQ(Rules::ItemBuilding(building, DownOn(0, 0), &why), isFree) << name << " " << z;
      EXPECT_EQ(why.obstacle, nullptr) << name << " " << z;
    }
    building.DestroyNow();
  }
}

// A plot's soil is no floor to build on, even where a building only overhangs its edge.
TEST_F(PlacementTest, NoBuildingStandsAcrossAFarmPlotsEdge) {
  Stand("Plot", {0, 0, 0});
  for (const auto& [yaw, x] : {std::pair(0.0F, 2.4F), {90, 2.0F}, {45, 2.3F}}) {
    Node& bench = Carried("B_WorkBench");
    bench.SetEuler({0, yaw, 0});
    Rules::ItemBuilding(bench, DownOn(x, 0));
    EXPECT_FALSE(Rules::ItemBuilding(bench, DownOn(x, 0))) << yaw;
    Rules::ItemBuilding(bench, DownOn(x + 2.5F, 0));
    EXPECT_TRUE(Rules::ItemBuilding(bench, DownOn(x + 2.5F, 0))) << yaw;
    bench.DestroyNow();
  }
  // Nor one deeper than it is wide, with its front against the plot.
  Node& deep = Carried("B_WorkBench");
  deep.SetLocalScale({0.4F, 1, 2.5F});
  Rules::ItemBuilding(deep, DownOn(0, 2.6F));
  EXPECT_FALSE(Rules::ItemBuilding(deep, DownOn(0, 2.6F)));
  Rules::ItemBuilding(deep, DownOn(0, 3.5F));
  EXPECT_TRUE(Rules::ItemBuilding(deep, DownOn(0, 3.5F)));
}

// A building takes up the room of its solid part, not of the wider box within which the player uses it: another may
// stand within that box, beside it, but not across it. A foundation is kept off it the same way.
TEST_F(PlacementTest, ABuildingTakesUpTheRoomOfItsSolidPartNotOfItsReach) {
  const Node& bench = Stand("B_WorkBench", engine::kZero);
  // The item rule sees its neighbours where the building stood a frame before, so each is aimed twice.
  const auto isFreeAt = [](Node& carried, Vec3 at) {
    const auto rule = carried.Name() == piece::kFoundation
                          ? &Rules::Foundation
                          : [](Node& node, const engine::Ray& aim) { return Rules::ItemBuilding(node, aim); };
    rule(carried, DownOn(at.x, at.z));
    return rule(carried, DownOn(at.x, at.z));
  };
  // The bench's solid part reaches 0.95 m to either side and 0.45 m before and behind it, its box of use 1.15 m more.
  const struct {
    std::string_view carried;
    Vec3 at;
    bool isFree;
  } cases[] = {
      {"B_Storage", {1.6F, 0, 0}, false},       {"B_Storage", {2.1F, 0, 0}, true},
      {"B_Storage", {0, 0, 1.1F}, false},       {"B_Storage", {0, 0, 1.6F}, true},
      {"B_WorkBench", {0, 0, -1.8F}, true},     {piece::kFoundation, {2.2F, 0, 0}, false},
      {piece::kFoundation, {3.0F, 0, 0}, true},
  };
  for (const auto& [name, at, isFree] : cases) {
    Node& carried = Carried(name);
    EXPECT_EQ(isFreeAt(carried, at), isFree) << name << " " << at.x << " " << at.z;
    carried.DestroyNow();
  }
  Rules::Hindrance why;
  Node& carried = Carried("B_Storage");
  Rules::ItemBuilding(carried, DownOn(1.6F, 0), &why);
  EXPECT_EQ(why.obstacle, &bench);
}

// Whatever stands solid on the island keeps a building off the ground where it stands, and is what the red ghost
// shows, even where the camera sees through its solid part: a tree of every kind, a rock, a bush, a stone, a hive's
// stump, a stack of logs, a shrub, the camp's tent and a chest.
TEST_F(PlacementTest, NoBuildingStandsOverAWorldObject) {
  std::vector<std::string> things;
  for (const std::string_view kind :
       {"D_Coconut_Tree", "D_Birch_Tree", "D_Apple_Tree", "D_Pine_Tree", "D_JunJun_Tree", "D_Rock_M", "D_Rock_S",
        "D_IronOrg_B", "D_Bush", "D_Berry_Tree", "D_Honeycomb", "D_WoodPile", "D_Package", "D_MainBox"}) {
    things.push_back(fmt::format("{{extends: Prop/{}}}", kind));
  }
  for (const auto& [kind, model] : {std::pair("Shrub", "shrub"), {"Shelter", "shelter"}}) {
    things.push_back(fmt::format("{{extends: Island/{}, MeshRenderer: {{model: Models/Scenery/{}}}}}", kind, model));
  }
  for (const std::string& yaml : things) {
    Node& thing = engine::Template::FromYaml("thing", yaml)->Instantiate(kYard + Vec3(4, 0, 0), engine::kNoRotation);
    player.Step();
    for (const std::string_view building : {"B_WorkBench", "B_CampingFrame"}) {
      Node& carried = Carried(building);
      Rules::Hindrance why;
      Rules::ItemBuilding(carried, DownOn(4.3F, 0));
      EXPECT_FALSE(Rules::ItemBuilding(carried, DownOn(4.3F, 0), &why)) << yaml << " " << building;
      ASSERT_NE(why.obstacle, nullptr) << yaml << " " << building;
      EXPECT_TRUE(why.obstacle->IsUnder(thing)) << yaml << " " << building;
      Rules::ItemBuilding(carried, DownOn(9, 0));
      EXPECT_TRUE(Rules::ItemBuilding(carried, DownOn(9, 0), &why)) << yaml << " " << building;
      carried.DestroyNow();
    }
    thing.DestroyNow();
  }
}

// A building is kept off a bush as far as the bush's leaves spread, not only off its stems: the campfire's legs would
// stand in the leaves of one whose middle is a metre and a half off.
TEST_F(PlacementTest, ABuildingIsKeptOffABushsLeaves) {
  for (const std::string_view kind : {"D_Berry_Tree", "D_Bush"}) {
    Node& bush = engine::Load<engine::Template>(fmt::format("Prop/{}", kind))
                     ->Instantiate(kYard + Vec3(4, 0, 0), engine::kNoRotation);
    player.Step();
    Node& campfire = Carried("B_CampingFrame");
    Rules::ItemBuilding(campfire, DownOn(5.55F, 0));
    EXPECT_FALSE(Rules::ItemBuilding(campfire, DownOn(5.55F, 0))) << kind;
    campfire.DestroyNow();
    bush.DestroyNow();
  }
}

TEST_F(PlacementTest, ABuildingTiltsWithGentleGroundAndKeepsItsHeading) {
  Node& slope = engine::Template::FromYaml("slope", "{layer: Terrain, BoxCollider: {size: [8, 0.2, 8]}}")
                    ->Instantiate(kYard + Vec3(0, 3, 0), engine::kNoRotation);
  Node& bed = Carried("B_Bed");
  bed.SetEuler({0, 70, 0});
  for (const auto& [degrees, isValid] : {std::pair(12.0F, true), {16.0F, false}}) {
    slope.SetEuler({degrees, 0, 0});
    Rules::Hindrance why;
    for (int frame = 0; frame < 50; ++frame) EXPECT_EQ(Rules::ItemBuilding(bed, DownOn(0, 0), &why), isValid);
    EXPECT_EQ(why.isSteep, !isValid);
    EXPECT_EQ(why.obstacle, nullptr);
    EXPECT_LT(engine::AngleBetween(bed.Up(), slope.Up()), 0.5F);
    EXPECT_NEAR(bed.Euler().y, 70, 2);
  }
}

TEST_F(PlacementTest, FoundationsStandFreeOrSnapSideBySide) {
  Node& carried = Carried(piece::kFoundation);
  EXPECT_TRUE(Rules::Foundation(carried, DownOn(0.3F, 0)));
  Stand(piece::kFoundation, engine::kZero);
  EXPECT_TRUE(Rules::Foundation(carried, DownOn(2, 0.4F)));
  EXPECT_TRUE(IsAt(carried, {3, 0, 0}));

  Stand(piece::kFoundation, {3, 0, 0});
  EXPECT_FALSE(Rules::Foundation(carried, DownOn(1, 0)));
  Stand("B_Bed", {-4, 0, 0});
  EXPECT_FALSE(Rules::Foundation(carried, DownOn(-3, 0)));
}

TEST_F(PlacementTest, WallsSnapToFreeEdgesAndOntoEachOther) {
  Stand(piece::kFoundation, engine::kZero);
  Node& carried = Carried(piece::kDoorway);
  EXPECT_TRUE(Rules::WoodWall(carried, DownOn(0.6F, 0)));
  EXPECT_TRUE(IsAt(carried, {1.5F, 0.35F, 0}));
  EXPECT_NEAR(carried.Euler().y, 90, 0.1);

  Stand(piece::kWall, {0, 0.35F, -1.5F});
  EXPECT_FALSE(Rules::WoodWall(carried, DownOn(0, -0.5F)));
  EXPECT_TRUE(Rules::WoodWall(carried, NorthAt(0, 2.5F)));
  EXPECT_TRUE(IsAt(carried, {0, 3.15F, -1.5F}));
}

TEST_F(PlacementTest, AFloorHangsOnAWallOnce) {
  Stand(piece::kWindow, {0, 0.35F, 0});
  Node& carried = Carried(piece::kFloor);
  EXPECT_FALSE(Rules::Floor(carried, DownOn(0, -1)));
  EXPECT_TRUE(Rules::Floor(carried, NorthAt(0, 2.5F)));
  EXPECT_TRUE(IsAt(carried, {0, 2.8F, -1.5F}));
  Stand(piece::kFloor, {0, 2.8F, -1.5F});
  EXPECT_FALSE(Rules::Floor(carried, NorthAt(0, 2.5F)));
}

TEST_F(PlacementTest, StairsNeedExactlyOneBaseAndTurnWithItsSocket) {
  Stand(piece::kFoundation, engine::kZero);
  Stand(piece::kFoundation, {3, 0, 0});
  Stand(piece::kWindow, {-5, 0, 0});
  Node& carried = Carried(piece::kStairs);
  bool isRotate = false;
  EXPECT_FALSE(Rules::Stairs(carried, DownOn(1.5F, 0), isRotate));
  EXPECT_FALSE(Rules::Stairs(carried, NorthAt(-5, 1), isRotate));
  EXPECT_TRUE(Rules::Stairs(carried, DownOn(0.5F, 0), isRotate));
  EXPECT_TRUE(IsAt(carried, {0, 0.35F, 0}));

  const float heading = carried.Euler().y;
  isRotate = true;
  for (int frame = 0; frame < 2; ++frame) Rules::Stairs(carried, DownOn(0.5F, 0), isRotate);
  EXPECT_NEAR(engine::DeltaAngle(heading, carried.Euler().y), 90, 0.1);
}

}  // namespace
}  // namespace game
