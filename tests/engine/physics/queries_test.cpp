/*
 * Casts rays and overlaps shapes against small scenes whose answers can be worked out by hand. The
 * tests place nodes and query at once, without running a frame, so they also show that the queries
 * see the scene as it is now. Plain solids come first, then the ground, a single triangle, and
 * last the filters by layer and trigger.
 */
#include "engine/physics/queries.h"

#include "support/engine_test.h"
#include "support/ground.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QueriesTest = EngineTest;

TEST_F(QueriesTest, RaysGiveThePointAndNormalOfEverySolidButNotFromInside) {
  // The box of scale 2 with its centre at 0.25 begins at 2 * (0.25 - 0.5) = -0.5, which is 9.5
  // from the ray's start at -10. The sphere set 0.6 aside is met at z -0.8, so at 9.2.
  const struct {
    std::string_view yaml;
    float distance;
    Vec3 normal;
  } cases[] = {
      {"{scale: 2, BoxCollider: {center: [0, 0, 0.25]}}", 9.5F, -kForward},
      {"{rotation: [30, 0, 0], BoxCollider: {size: [4, 4, 1.732]}}", 9, {0, 0.5F, -0.866F}},
      {"{position: [0.6, 0, 0], SphereCollider: {radius: 1}}", 9.2F, {-0.6F, 0, -0.8F}},
      {"{rotation: [90, 0, 0], CapsuleCollider: {height: 4}}", 8, -kForward},
  };
  for (const auto& [yaml, distance, normal] : cases) {
    SCOPED_TRACE(yaml);
    Node& solid = Make("solid", yaml);
    const auto hit = Raycast({{0, 0, -10}, kForward * 3.0F}, kInfinity);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, distance - 10), 0.002F));
    EXPECT_THAT(hit->normal, IsNear(normal, 0.002F));
    EXPECT_FALSE(Linecast({0, 0, -10}, {0, 0, distance - 10.01F}));
    EXPECT_FALSE(Raycast({kZero, kForward}, 10));
    solid.DestroyNow();
  }
}

TEST_F(QueriesTest, RaysFindTheGroundAlsoOnItsSeams) {
  const Ground ground(100, Hills);
  for (const Vec3& point : {ground.At(10, 10), ground.At(10.5F, 20.5F), ground.At(33.3F, 71), ground.At(0, 100)}) {
    for (const Vec3& from : {point + kUp * 50.0F, Vec3(50, 90, 50)}) {
      const auto hit = Raycast({from, point - from}, 1000);
      ASSERT_TRUE(hit);
      EXPECT_THAT(hit->point, IsNear(point, 0.002F));
    }
  }
  EXPECT_FALSE(Raycast({{5, 20, 5}, kZero}, 100));
  EXPECT_FALSE(Raycast({Vec3(std::nanf("")), kDown}, 100));
}

TEST_F(QueriesTest, AMeshColliderIsItsTrianglesWhereItsNodeStands) {
  auto mesh = std::make_shared<Mesh>();
  // Mirrored and scaled, the corners stand at (10, 0, 0), (10, 0, 4) and (6, 4, 0), a slope of
  // height 10 - x. At x 9 it is 1 high, 4 below the ray; x 7, z 3 lies within the bounds but off
  // the triangle.
  mesh->vertices = {{{0, 0, 0}}, {{0, 0, 1}}, {{1, 1, 0}}};
  mesh->indices = {0, 1, 2};
  mesh->bounds = {kZero, kOne};
  Node& ramp = Make("ramp", "{position: [10, 0, 0], scale: [-4, 4, 4]}");
  ramp.Add<MeshCollider>().SetMesh(mesh);

  EXPECT_NEAR(Raycast({{9, 5, 1}, kDown}, 10).value().distance, 4, 0.001);
  EXPECT_FALSE(Raycast({{7, 5, 3}, kDown}, 10));
  EXPECT_THAT(OverlapBox({9, 1, 1}, Vec3(0.1F), kNoRotation), testing::SizeIs(1));
  EXPECT_THAT(OverlapBox({9, 2, 1}, Vec3(0.1F), kNoRotation), IsEmpty());
}

TEST_F(QueriesTest, SeeLayersTriggersAndMovesAtOnce) {
  auto* zone = Make("zone", "{position: [0, 0, 2], BoxCollider: {trigger: true}}").Get<Collider>();
  auto* wolf = Make("wolf", "{position: [0, 0, 4], layer: Enemy, BoxCollider: {}}").Get<Collider>();
  const Ray ahead{kZero, kForward};

  EXPECT_EQ(Raycast(ahead, 10).value().collider, wolf);
  EXPECT_EQ(Raycast(ahead, 10, LayerMask::All(), Triggers::Include).value().collider, zone);
  EXPECT_THAT(OverlapSphere({0, 0, 3}, 0.6F), ElementsAre(zone, wolf));
  // The zone's nearest edge is 0.5 away both in x and in z, about 0.71 in all, so the sphere
  // misses although its bounding box would not.
  EXPECT_THAT(OverlapSphere({1, 0, 3}, 0.6F), IsEmpty());
  EXPECT_THAT(OverlapBox({1, 0, 3}, {0.1F, 1, 2}, FromEuler({0, 45, 0})), ElementsAre(zone));

  // The default mask of a ray leaves this layer out, while the overlap below still finds it.
  wolf->GetNode().SetLayer(Layer::Named("Ignore Raycast"));
  EXPECT_FALSE(Raycast(ahead, 10));
  wolf->GetNode().SetPosition({9, 0, 0});
  EXPECT_THAT(OverlapSphere({9, 0, 0}, 0.1F), ElementsAre(wolf));
  wolf->GetNode().SetActive(false);
  EXPECT_THAT(OverlapSphere({9, 0, 0}, 0.1F), IsEmpty());
}

}  // namespace
}  // namespace engine
