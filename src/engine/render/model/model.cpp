/*
 * Builds a model from its content document: settings and skeleton first, then the near mesh, then
 * a far mesh if it saves enough. `Find` caches the result by path, while `Build` makes a new model
 * each time.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model/assembler.h"
#include "engine/render/model/bones.h"

namespace engine {
namespace {

/// The far mesh leaves out shapes smaller than this share of the model.
constexpr float kLeastFarShare = 0.13F;
/// A far mesh that keeps more than this share of the triangles is not worth having.
constexpr float kMostFarTriangles = 0.85F;

void ApplySway(Mesh& mesh, float metres) {
  for (Vertex& vertex : mesh.vertices) {
    // The floor of 0.01 avoids dividing by zero for a model that doesn't rise above its origin.
    const float height = Clamp01(vertex.position.y / std::max(mesh.bounds.max.y, 0.01F));
    // Squaring keeps the foot still and bends the top: halfway up, a vertex sways a quarter as
    // far. The byte holds a share of `kMostSway`, clamped so that it can't wrap.
    vertex.sway = static_cast<std::uint8_t>(255 * Clamp01(height * height * metres / Vertex::kMostSway));
  }
}

}  // namespace

void IconView::Describe(Fields<IconView>& fields) {
  fields.Add("yaw", &IconView::yaw).Add("pitch", &IconView::pitch).Add("roll", &IconView::roll);
}

Asset<Model> Model::Find(std::string_view path) {
  return content::Cached<Model>(path, [path]() -> Asset<Model> {
    const Value* document = content::FindDocument(path);
    return document ? Build(std::string(content::NameOf(path)), *document) : nullptr;
  });
}

Asset<Model> Model::Build(std::string name, const Value& source) {
  const Value document = content::ResolveInheritance(source);
  auto built = std::make_shared<Model>();
  built->name = std::move(name);
  const Value* material = document.Find("material");
  built->material = material ? Material::FromValue(*material) : Material::Default();
  // Must come before assembling, which looks up the parts' bones in this skeleton.
  if (const Value* bones = document.Find("bones")) built->skeleton = model::ReadSkeleton(*bones);
  if (const Value* farShadow = document.Find("farShadow")) built->farShadow = farShadow->AsBool();
  if (const Value* icon = document.Find("icon")) built->icon = Read<IconView>(*icon);

  const auto assemble = [&](model::Detail detail, float leastSize) {
    auto mesh = model::Assembler(built->skeleton, detail, leastSize).Assemble(document);
    if (const Value* sway = document.Find("sway")) ApplySway(*mesh, Read<float>(*sway));
    return mesh;
  };
  // The near mesh comes first because its size and index count set the limits for the far one.
  built->mesh = assemble(model::Detail::near, 0);
  if (const Value* far = document.Find("far"); far && !far->AsBool()) return built;

  // A near mesh with a diagonal of 2 drops shapes under 0.26 from the far one.
  const auto far = assemble(model::Detail::far, glm::length(built->mesh->bounds.Size()) * kLeastFarShare);
  const auto mostIndices =
      static_cast<std::size_t>(static_cast<float>(built->mesh->indices.size()) * kMostFarTriangles);
  // With 3000 near indices, the far mesh may have up to 2550. Otherwise `farMesh` stays null and
  // the near mesh serves at any distance.
  if (!far->indices.empty() && far->indices.size() <= mostIndices) built->farMesh = far;
  return built;
}

}  // namespace engine
