/*
 * Builds models from short YAML texts and checks what results: volume and facing, bones, the
 * simpler far mesh, sides left open and the messages for mistakes. Volumes are added up from the
 * triangles, so a single number tells both whether a shape is closed and whether it faces
 * outwards.
 */
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

Asset<Model> Build(std::string_view yaml) { return Model::Build("test", ParseYaml(yaml, "test.yaml")); }

/// Positive only when the triangles face outwards, and right only when they close the shape.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The offset moves the shape away from the origin. A missing face in a plane through the
    // origin would add nothing and go unnoticed, while a closed shape has the same volume wherever
    // it stands.
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
    const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_GT(glm::dot(glm::normalize(area), mesh.vertices[mesh.indices[i + 2]].normal), 0.99F);
    // The cross product is twice the triangle's area, and a pyramid up to the origin is a third of
    // base times height, hence the 6.
    volume += glm::dot(corner(0), area) / 6;
  }
  return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwardsHoweverTheyAreWrittenOrPlaced) {
  // Four sides make a square of area 2 from a radius of 1, so the cylinder is 2 * 3 = 6 and the
  // cone a third of that. The repeated box gives 1 + 8 = 9, and three of these around make 27. A
  // negative scale, or outline points listed the other way round, must not turn the faces inwards.
  const std::pair<const char*, float> cases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: 2, bevel: 0.1}", 7.885F},
      {"{box: 1, scale: [-1, 2, 1]}", 2},
      {"{box: 1, at: [2, 0, 2], mirror: xz}", 4},
      {"{parts: [{box: 1, repeat: {count: 2, move: [0, 3, 0], scale: 2}}], at: [0, 0, 5], around: 3}", 27},
      {"{cylinder: [1, 3], sides: 4}", 6},
      {"{cone: [1, 3], sides: 4}", 2},
      {"{lathe: [[0, 3], [1, 0]], sides: 4}", 2},
      {"{ball: 1, sides: 4, rings: 2}", 4.0F / 3},
      {"{limb: [[0, 0, 0, 1], [0, -3, 4, 1]], sides: 4, flat: 0.5}", 5},
      {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
      {"{extrude: [[1, 1], [2, 1], [2, 0], [0, 0], [0, 2], [1, 2]], depth: 2}", 6},
      {"{ring: [2, 0.5], sides: 4}", 4},
      {"{parts: [{box: 1}, {box: 5, when: false}, {box: 5, only: far}]}", 1},
  };
  for (const auto& [yaml, volume] : cases) {
    SCOPED_TRACE(yaml);
    EXPECT_NEAR(Volume(*Build(yaml)->mesh), volume, 0.01F);
  }
}

TEST(Model, AMirroredPartFollowsTheMirroredBone) {
  const auto model = Build(R"(
bones: {body: [0, 1, 0], arm_l: [body, -1, 1, 0], hand_l: [arm_l, -2, 1, 0]}
parts: [{box: 0.5, at: [-2, 1, 0], bone: hand_l, mirror: x}])");
  const Skeleton& skeleton = model->skeleton;
  const Skeleton::Bone& right = skeleton.bones.at(skeleton.IndexOf("hand_r"));
  // Bones are placed in the model's space, not from their parent: the hand is at 2, not at 1 + 2.
  EXPECT_EQ(right.position, Vec3(2, 1, 0));
  EXPECT_EQ(right.parent, skeleton.IndexOf("arm_r"));
  for (const Vertex& vertex : model->mesh->vertices) {
    EXPECT_EQ(vertex.bone, skeleton.IndexOf(vertex.position.x < 0 ? "hand_l" : "hand_r"));
  }
}

TEST(Model, TheFarMeshIsSimplerAndLacksSmallParts) {
  const auto model = Build("{parts: [{ball: 1}, {box: 0.1, at: [0, 1.2, 0]}]}");
  ASSERT_TRUE(model->farMesh);
  EXPECT_LT(model->farMesh->indices.size(), model->mesh->indices.size() / 2);
  // The ball ends at 1 and the small box at 1.25, so this height shows that the box is gone.
  EXPECT_FLOAT_EQ(model->farMesh->bounds.max.y, 1);
}

TEST(Model, OpenSidesAreLeftOutInTheShapesOwnSpace) {
  struct Case {
    const char* yaml;
    std::size_t triangles;
    /// No triangle is left wholly in either plane at this distance from the middle along this axis.
    int axis;
    float gone;
  };
  // The second box is turned and mirrored, and keeps its own top open: both lose the faces towards the middle.
  const Case cases[] = {
      {"{box: 1, open: [left, right]}", 8, 0, 0.5F},
      {"{box: 1, open: [top], turn: [0, 0, 90], at: [1, 0, 0], mirror: x}", 20, 0, 0.5F},
      {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], open: [front, back]}", 12, 2, 0.05F},
  };
  for (const auto& [yaml, triangles, axisIndex, gone] : cases) {
    // A lambda may not capture a structured binding in every compiler.
    const int axis = axisIndex;
    SCOPED_TRACE(yaml);
    const auto model = Build(yaml);
    const Mesh& mesh = *model->mesh;
    // A box has 12 triangles: two open sides leave 8, and two boxes with one open side each leave
    // 20.
    EXPECT_EQ(mesh.indices.size(), triangles * 3);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (const float plane : {-gone, gone}) {
        const auto there = [&](std::size_t k) {
          return std::abs(mesh.vertices[mesh.indices[i + k]].position[axis] - plane) < 1e-4F;
        };
        // The remaining faces still touch the plane with an edge, so only a triangle with all
        // three corners in it counts.
        EXPECT_FALSE(there(0) && there(1) && there(2));
      }
    }
  }
}

TEST(Model, AMistakeIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{boxx: 1}", "boxx"},
      {"{box: 1, color: mauve}", "\"mauve\" is no colour"},
      {"{box: 1, ball: 1}", "only one shape"},
      {"{lathe: [[1, 0]]}", "at least 2 points"},
      {"{limb: [[0, 0, 0], [0, 1, 0]]}", "expected 4 numbers"},
      {"{box: 1, bone: tail}", "no bone \"tail\""},
      {"{box: 1, around: 100000}", "copies"},
      {"{box: 1, mirror: w}", "axes"},
      {"{model: Models/Nothing}", "Models/Nothing"},
  };
  for (const auto& [part, problem] : cases) {
    const std::string yaml = fmt::format("bones: {{body: [0, 0, 0]}}\nparts:\n  - {}", part);
    EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                          testing::HasSubstr("test.yaml:3"), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
