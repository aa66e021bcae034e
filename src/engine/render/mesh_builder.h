#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

glm::u8vec4 ToBytes(Color color);

/// Makes a faceted mesh with as few vertices as it can. A triangle needs only one vertex with its own normal
/// and colour, and borrows the other two from its neighbours: a third of the work of three vertices each.
class MeshBuilder {
 public:
  struct Corner {
    Vec3 position = kZero;
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    std::uint8_t secondWeight = 0;

    friend bool operator==(const Corner&, const Corner&) = default;
  };

  /// A triangle without area is left out.
  void AddTriangle(const std::array<Corner, 3>& corners, Color color, float glow = 0);
  std::shared_ptr<Mesh> Finish();

 private:
  struct CornerHash {
    std::size_t operator()(const Corner& corner) const;
  };

  std::uint32_t AddVertex(const Corner& corner);

  Mesh mesh;
  std::unordered_map<Corner, std::uint32_t, CornerHash> latestAt;
  /// Whether some triangle takes its look from the vertex.
  std::vector<bool> claimed;
};

}  // namespace engine
