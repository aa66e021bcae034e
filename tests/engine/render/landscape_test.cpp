/*
 * Checks the heights that a landscape's rules give, and how terrain, dropped nodes and scattered
 * copies rest on them, with small nodes built from YAML over one shared landscape. Heights are
 * asked for at places in the world, a scatter is made twice and compared, and faulty settings must
 * throw a DataError.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Landscapes = EngineTest;

TEST_F(Landscapes, RulesShapeTheGroundInOrderAndChildrenAreStoodOnIt) {
  const Node& land = Make("Land", R"(
position: [100, 1, 0]
Terrain: {landscape: Drawing/Mesa}
DropToGround: {landscape: Drawing/Mesa}
children: {flag: {position: [36, 2, 40]}})");
  const auto& terrain = land.Require<Terrain>();
  // The land lies at (100, 1, 0), so x = 136 is 36 within the landscape, and its top of 8 reads as
  // 9. A place outside the landscape has no ground at all.
  EXPECT_FLOAT_EQ(terrain.HeightAt({104, 0, 4}), 1);
  EXPECT_FLOAT_EQ(terrain.HeightAt({136, 0, 40}), 9);
  EXPECT_NEAR(terrain.HeightAt({132, 0, 50}), 5, 0.01F) << "half way up the blended edge";
  EXPECT_NEAR(terrain.HeightAt({120, 0, 32}), 6, 0.01F) << "the road cuts into the top";
  EXPECT_FALSE(terrain.GroundAt({50, 0, 32}));
  // The flag's own 2 is kept as its height above the ground: 1 + 8 + 2 = 11.
  EXPECT_THAT(land.Child(0).Position(), IsNear(Vec3(136, 11, 40), 0.001F));
}

TEST_F(Landscapes, AScatterKeepsItsRulesAndGivesTheSameResultEveryTime) {
  constexpr std::string_view kYaml = R"(
Scatter:
  landscape: Drawing/Mesa
  keepClear: road
  rules:
    - {template: Drawing/Marker, under: group, in: top, height: [7.9, 9], count: 20, room: 1.5}
    - {model: Drawing/Tower, room: 6, at: [[40, 40]]}
children: {group: {}})";
  Node& first = Make("First", kYaml);
  const Node& second = Make("Second", kYaml);
  const Vec3 tower = first.Require("Tower").Position();
  EXPECT_EQ(tower, Vec3(40, 8, 40));

  const std::vector<Node*>& copies = first.Require("group").Children();
  ASSERT_EQ(copies.size(), 20U);
  for (const Node* copy : copies) {
    const Vec3 at = copy->Position();
    EXPECT_EQ(copy->Name(), "Marker");
    EXPECT_EQ(at, second.Require("group").Child(copy->SiblingIndex()).Position());
    EXPECT_NEAR(at.y, 8, 0.1F);
    EXPECT_FALSE(at.x < 32 && std::abs(at.z - 32) < 3) << "on the road";
    // Rooms add up: 1.5 for a marker and 6 for the tower keep them 7.5 apart, and two markers 3.
    // The tower's rule comes second, yet the markers leave it its space.
    EXPECT_GE(glm::distance(at, tower), 7.5F);
    for (const Node* other : copies) EXPECT_TRUE(other == copy || glm::distance(at, other->Position()) >= 3);
  }

  // The reference to the children follows the live list, so scattering again on activation would
  // show as more than 20 copies.
  first.SetActive(false);
  first.SetActive(true);
  EXPECT_EQ(copies.size(), 20U);
}

TEST_F(Landscapes, AScatterOfLooksLeavesOutAllButTheMeshes) {
  const Node& scatter = Make(
      "Looks", "Scatter: {landscape: Drawing/Mesa, looksOnly: true, rules: [{template: Drawing/Marker, count: 1}]}");
  EXPECT_TRUE(scatter.Child(0).Get<MeshRenderer>());
  EXPECT_FALSE(scatter.Child(0).Get<Collider>());
}

TEST_F(Landscapes, WrongRulesAreRefused) {
  for (const char* yaml : {"Scatter: {landscape: Drawing/Mesa, rules: [{model: Drawing/Cube, in: nowhere}]}",
                           "Scatter: {landscape: Drawing/Mesa, rules: [{model: Drawing/Cube, under: nothing}]}",
                           "Scatter: {landscape: Drawing/Mesa, rules: [{model: Drawing/Cube, at: [[1]]}]}",
                           "Scatter: {landscape: Drawing/Mesa, rules: [{count: 3}]}", "Water: {}",
                           "GroundCover: {landscape: Drawing/Mesa, growths: [{density: 1}]}"}) {
    EXPECT_THROW(Make("Wrong", yaml), DataError) << yaml;
  }
  for (const char* yaml : {"{spacing: 0}", "{size: 1000000}", "{places: {lane: {road: [[0, 0]]}}}"}) {
    EXPECT_THROW(Landscape(ParseYaml(yaml, "wrong.yaml")), DataError) << yaml;
  }
}

}  // namespace
}  // namespace engine
