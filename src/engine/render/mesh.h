#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/content.h"
#include "engine/core/math.h"

namespace engine {

class Material;
template <class T>
class Fields;

struct Vertex {
  static constexpr float kMostSway = 0.3F;

  Vec3 position = kZero;
  Vec3 normal = kUp;
  glm::u8vec4 color{255};
  /// The vertex follows `bone`, blended towards `secondBone` by `secondWeight` / 255.
  std::uint8_t bone = 0;
  std::uint8_t secondBone = 0;
  std::uint8_t secondWeight = 0;
  /// How much of its colour shows whatever the light, out of 255.
  std::uint8_t glow = 0;
  /// How far the wind moves it; 255 is `kMostSway`.
  std::uint8_t sway = 0;
};

/// Triangles. For a triangle (a, b, c), cross(b - a, c - a) points out of the surface.
/// Surfaces are faceted: a whole triangle has the normal, colour and glow of its last vertex.
struct Mesh {
  /// A run of indices drawn with one material.
  struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  struct Piece {
    const Mesh* mesh = nullptr;
    Mat4 transform{1};
  };

  /// Joins meshes, into one sub-mesh or into one for each piece.
  static Mesh Combine(std::span<const Piece> pieces, bool mergeSubMeshes);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  Bounds bounds;
};

/// Bones at rest, parents before children. At rest no bone is turned, so a clip fits every body with the same bones.
struct Skeleton {
  struct Bone {
    std::string name;
    int parent = -1;
    /// The joint, in the model's space.
    Vec3 position = kZero;
  };

  /// -1 when there is no such bone.
  int IndexOf(std::string_view name) const;

  std::vector<Bone> bones;
};

/// How a model is held for its icon.
struct IconView {
  static void Describe(Fields<IconView>& fields);

  /// Where the camera stands: degrees round from the model's front towards its right, and above the level.
  float yaw = 30;
  float pitch = 22;
  /// Degrees by which the picture is turned clockwise.
  float roll = 0;
};

/// Shaped parts baked into one mesh; docs/content/models.md gives the format.
struct Model {
  static Asset<Model> Find(std::string_view path);
  /// Throws `DataError` for whatever is wrong with the document.
  static Asset<Model> Build(std::string name, const Value& document);

  std::string name;
  Asset<Mesh> mesh;
  /// A simpler mesh for far copies; may be null.
  Asset<Mesh> farMesh;
  /// Whether the far mesh throws the shadow of near copies too.
  bool farShadow = false;
  Asset<Material> material;
  /// Without bones for a rigid model.
  Skeleton skeleton;
  IconView icon;
};

}  // namespace engine
