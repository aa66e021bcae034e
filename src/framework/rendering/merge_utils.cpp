/*
 * Bakes many meshes into few by moving their vertices into the space of the node that will hold
 * them. MergeMesh splits the sources into groups by vertex count and hands each to MergeMesh3,
 * which joins them by material and can then call MergeMesh2 to put the results on one node. Nodes
 * named "Combine" hold results, and that name is what spares them when the other children are
 * destroyed.
 */
#include "framework/rendering/merge_utils.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using engine::Asset;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Node;

constexpr char kCombine[] = "Combine";
constexpr std::size_t kGroupVertices = 65536;

std::vector<MeshRenderer*> SourcesOf(const Node& parent) {
  auto sources = parent.GetAllInChildren<MeshRenderer>();
  // Join reads through every mesh pointer, so renderers without a mesh must go first.
  std::erase_if(sources, [](const MeshRenderer* source) { return !source->GetMesh(); });
  return sources;
}

Asset<Material> FirstMaterial(const MeshRenderer& source) {
  return source.SharedMaterials().empty() ? std::make_shared<Material>() : source.SharedMaterials().front();
}

/// The sources' meshes as seen from `holder`.
Asset<Mesh> Join(const std::vector<MeshRenderer*>& sources, const Node& holder, bool mergeSubMeshes) {
  // Each piece goes from its own space to the world and from there into the holder's space. The
  // holder's matrix undoes the second step when drawing, so the mesh appears where its source
  // stood.
  const engine::Mat4 toHolder = glm::inverse(holder.WorldMatrix());
  std::vector<Mesh::Piece> pieces;
  pieces.reserve(sources.size());
  for (const MeshRenderer* source : sources) {
    pieces.push_back({source->GetMesh().get(), toHolder * source->GetNode().WorldMatrix()});
  }
  return std::make_shared<Mesh>(Mesh::Combine(pieces, mergeSubMeshes));
}

MeshRenderer& Show(Node& holder, Asset<Mesh> mesh, std::vector<Asset<Material>> materials) {
  auto* existing = holder.Get<MeshRenderer>();
  MeshRenderer& renderer = existing ? *existing : holder.Add<MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

/// A new child that stands at the world's origin.
Node& AddCombine(Node& parent) {
  Node& combine = Node::Create(kCombine);
  combine.SetParent(&parent);
  return combine;
}

void DestroyAllButCombines(const Node& parent) {
  // Walks a copy, since destroying a child changes the parent's own list.
  for (Node* child : std::vector(parent.Children())) {
    if (child->Name() != kCombine) child->DestroyNow();
  }
}

}  // namespace

std::vector<Node*> MergeUtils::MergeMesh(Node& parent, bool deleteChildren) {
  std::map<std::size_t, Node*> groups;
  std::size_t vertices = 0;
  for (MeshRenderer* source : SourcesOf(parent)) {
    vertices += source->GetMesh()->vertices.size();
    // The running total, this source included, chooses the group. Meshes of 40000, 30000 and 70000
    // vertices give totals of 40000, 70000 and 140000, so they land in groups 0, 1 and 2. Numbers
    // may be skipped, and the map then has no entry for them.
    Node*& group = groups[vertices / kGroupVertices];
    if (!group) group = &AddCombine(parent);

    Node* member = &source->GetNode();
    if (member == &parent) {
      // The parent cannot go under its own child, so it hands its mesh to a stand-in.
      member = &Node::Create("Mesh", &parent);
      Show(*member, source->GetMesh(), source->SharedMaterials());
      source->SetMesh(nullptr);
    }
    member->SetParent(group);
  }

  std::vector<Node*> merged;
  merged.reserve(groups.size());
  // MergeMesh3 makes a "Combine" of its own below the group, and that inner node is the one
  // returned.
  for (const auto& [number, group] : groups) merged.push_back(&MergeMesh3(*group, true, true));
  if (deleteChildren) DestroyAllButCombines(parent);
  return merged;
}

void MergeUtils::MergeMesh2(Node& parent, bool mergeSubMeshes) {
  const std::vector<MeshRenderer*> sources = SourcesOf(parent);
  std::vector<Asset<Material>> materials;
  std::vector<engine::Handle<Node>> used;
  for (const MeshRenderer* source : sources) {
    // One material for each source, in the order of the pieces, so that each unmerged sub-mesh
    // meets its own material.
    materials.push_back(FirstMaterial(*source));
    if (&source->GetNode() != &parent) used.emplace_back(&source->GetNode());
  }
  // The joining must come before the sources are destroyed, and before a mesh already on the
  // parent is replaced, since that mesh is one of the sources.
  Show(parent, Join(sources, parent, mergeSubMeshes), std::move(materials));
  // A source may have gone with its ancestor.
  for (const auto& node : used) {
    if (node) node->DestroyNow();
  }
}

Node& MergeUtils::MergeMesh3(Node& parent, bool mergeAll, bool deleteChildren) {
  std::vector<std::vector<MeshRenderer*>> byMaterial;
  for (MeshRenderer* source : SourcesOf(parent)) {
    // Materials count as alike by name, not by identity, and the first source's material then
    // serves the whole set.
    const auto alike = std::ranges::find_if(
        byMaterial, [&](const auto& set) { return FirstMaterial(*set.front())->name == FirstMaterial(*source)->name; });
    (alike == byMaterial.end() ? byMaterial.emplace_back() : *alike).push_back(source);
  }

  Node& combine = AddCombine(parent);
  for (const auto& sources : byMaterial) {
    const Asset<Material> material = FirstMaterial(*sources.front());
    Node& holder = Node::Create(material->name, &combine);
    MeshRenderer& renderer = Show(holder, Join(sources, holder, true), {material});
    renderer.SetCastShadows(false);
    renderer.SetReceiveShadows(true);
    engine::LogError("网格定点数 {}", renderer.GetMesh()->vertices.size());
  }
  // The holders now become the sources: their meshes move onto the combine node and they are
  // destroyed. Passing false keeps a sub-mesh for each material.
  if (mergeAll) MergeMesh2(combine, false);
  if (deleteChildren) DestroyAllButCombines(parent);
  return combine;
}

}  // namespace game
