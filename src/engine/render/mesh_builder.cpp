/*
 * Builds a faceted mesh with few vertices. AddTriangle looks up its corners, then picks one vertex
 * to carry the normal, colour and glow of the facet and puts it last, where Mesh expects it.
 * `claimed` marks the vertices that already carry a look, and `latestAt` leads from a corner to
 * its newest vertex.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <bit>

namespace engine {

glm::u8vec4 ToBytes(Color color) {
  // The conversion to bytes cuts off fractions, so adding a half rounds: 0.5 gives 128, and 1
  // gives 255.5 and so 255.
  return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0F, 1.0F) * 255.0F + 0.5F;
}

std::size_t MeshBuilder::CornerHash::operator()(const Corner& corner) const {
  std::size_t hash = 0;
  // Adding zero makes -0 and 0, which are equal, hash alike.
  for (int i = 0; i < 3; ++i) hash = hash * 1000003 + std::bit_cast<std::uint32_t>(corner.position[i] + 0.0F);
  return hash;
}

std::uint32_t MeshBuilder::AddVertex(const Corner& corner) {
  mesh.vertices.push_back({.position = corner.position,
                           .bone = corner.bone,
                           .secondBone = corner.secondBone,
                           .secondWeight = corner.secondWeight});
  mesh.bounds.Include(corner.position);
  // Grows in step with the vertices, so one index serves both.
  claimed.push_back(false);
  return latestAt[corner] = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(const std::array<Corner, 3>& corners, Color color, float glow) {
  constexpr float kLeastArea = 1e-9F;
  constexpr float kSameDirection = 0.9995F;
  const Vec3 area = glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  // Slivers go before the normalizing, which would divide by almost nothing.
  if (glm::length(area) < kLeastArea) return;
  const Vec3 normal = glm::normalize(area);
  const glm::u8vec4 bytes = ToBytes(color);
  const auto glowByte = static_cast<std::uint8_t>(Clamp01(glow) * 255);

  std::array<std::uint32_t, 3> indices{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto found = latestAt.find(corners[i]);
    indices[i] = found == latestAt.end() ? AddVertex(corners[i]) : found->second;
  }

  // Flat neighbours can share a carrier: for a one-coloured square ABC, ACD, A carries both
  // triangles and four vertices are enough.
  auto own = std::ranges::find_if(indices, [&](std::uint32_t index) {
    const Vertex& vertex = mesh.vertices[index];
    return claimed[index] && vertex.color == bytes && vertex.glow == glowByte &&
           glm::dot(vertex.normal, normal) > kSameDirection;
  });
  if (own == indices.end()) {
    own = std::ranges::find_if(indices, [&](std::uint32_t index) { return !claimed[index]; });
    if (own == indices.end()) {
      // All three corners carry other looks, so the first is doubled; later triangles there find
      // the copy.
      own = indices.begin();
      *own = AddVertex(corners[0]);
    }
    claimed[*own] = true;
    Vertex& vertex = mesh.vertices[*own];
    vertex.normal = normal;
    vertex.color = bytes;
    vertex.glow = glowByte;
  }
  // Rotating keeps the winding: with the second corner as carrier, (0, 1, 2) becomes (2, 0, 1).
  std::rotate(indices.begin(), own + 1, indices.end());
  mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
}

std::shared_ptr<Mesh> MeshBuilder::Finish() {
  mesh.subMeshes = {{0, static_cast<std::uint32_t>(mesh.indices.size())}};
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  // The mesh moves out while the lookup keeps its old indices, so this must be the builder's last
  // call.
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace engine
