/*
 * Bakes transformed meshes into one and finds bones by name. Combine appends each piece's vertices
 * and shifts its indices by the number of vertices before it.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Mesh Mesh::Combine(std::span<const Piece> pieces, bool mergeSubMeshes) {
  Mesh combined;
  for (const Piece& piece : pieces) {
    // A null piece gets no sub-mesh either, so the sub-meshes after it move up by one.
    if (!piece.mesh) continue;
    const auto base = static_cast<std::uint32_t>(combined.vertices.size());
    // The inverse transpose keeps normals upright on unevenly scaled faces; it needs a transform
    // that can be inverted.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(piece.transform)));
    for (Vertex vertex : piece.mesh->vertices) {
      vertex.position = piece.transform * Vec4(vertex.position, 1);
      vertex.normal = Normalized(turn * vertex.normal);
      combined.bounds.Include(vertex.position);
      combined.vertices.push_back(vertex);
    }

    const std::vector<std::uint32_t>& indices = piece.mesh->indices;
    // Mirroring turns triangles inside out, so (a, b, c) becomes (b, a, c). The last corner stays,
    // as it carries the facet's look.
    const std::size_t swap = glm::determinant(turn) < 0 ? 1 : 0;
    if (!mergeSubMeshes || combined.subMeshes.empty()) {
      combined.subMeshes.push_back({static_cast<std::uint32_t>(combined.indices.size()), 0});
    }
    combined.subMeshes.back().count += static_cast<std::uint32_t>(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      for (const std::size_t corner : {i + swap, i + 1 - swap, i + 2})
        combined.indices.push_back(base + indices[corner]);
    }
  }
  return combined;
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace engine
