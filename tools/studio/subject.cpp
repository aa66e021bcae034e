/*
 * Builds a subject by writing a small YAML template as text and instantiating it. Names under
 * "Models/" are assembled part by part, while others extend the named template. A machine, if
 * given, is appended at the root of the same text. Far meshes are swapped in last, on the finished
 * node.
 */
#include "studio/subject.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace studio {
namespace {

bool IsModel(std::string_view name) { return name.starts_with("Models/"); }

bool IsKnown(std::string_view component) { return engine::FindComponentType(component) != nullptr; }

/// A template's own state machines call the game's components, which are not there.
bool IsKnownAndStill(std::string_view component) { return IsKnown(component) && component != "Animator"; }

std::string DescribeModels(std::string_view name, bool animated) {
  const std::vector<std::string_view> models = engine::Split(name, '+');
  // The first model supplies the root's armature, so the order of the names matters. A lone model
  // without a machine gets none.
  std::string yaml = animated || models.size() > 1 ? fmt::format("Armature: {{model: {}}}\n", models[0]) : "";
  yaml += "children:\n";
  for (const std::string_view& entry : models) {
    const std::vector<std::string_view> words = engine::Split(entry, '@');
    // The index is the entry's offset in the vector, so the loop must bind by reference.
    // "Models/A+Models/B@Hand" gives a skinned part0 and a part1 attached to the bone Hand.
    yaml += fmt::format("  part{}: ", &entry - models.data());
    yaml += words.size() > 1
                ? fmt::format("{{MeshRenderer: {{model: {}}}, BoneAttachment: {{bone: {}}}}}\n", words[0], words[1])
                : fmt::format("{{SkinnedMeshRenderer: {{model: {}}}}}\n", entry);
  }
  return yaml;
}

}  // namespace

std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
  std::vector<std::string> expanded;
  for (const std::string& name : names) {
    std::vector<std::string> documents;
    if (!engine::content::FindDocument(name)) documents = engine::content::ListDocuments(name);
    // A name that is neither a document nor a folder with documents passes through unchanged.
    if (documents.empty()) documents = {name};
    expanded.insert(expanded.end(), documents.begin(), documents.end());
  }
  return expanded;
}

engine::Node& MakeSubject(std::string_view name, std::string_view machine, bool farMeshes) {
  std::string yaml =
      IsModel(name) ? DescribeModels(name, !machine.empty()) : fmt::format("extends: {}\nactive: true\n", name);
  if (!machine.empty()) {
    // A folder of machines has one for each model, under the model's name.
    const std::string own = fmt::format("{}/{}", machine, engine::content::NameOf(engine::Split(name, '+')[0]));
    // With machine "M" and subject "Models/A+Models/B", "M" is used if it is a document, otherwise
    // "M/" plus the first model's name.
    yaml += fmt::format("Animator: {{machine: {}, events: false}}\n",
                        engine::content::FindDocument(machine) ? machine : own);
  }
  // A given machine needs the wider filter, or the Animator just added would be dropped again.
  engine::Node& subject = engine::Template::FromYaml("Subject", yaml)
                              ->Keeping(machine.empty() && !name.starts_with("Effect/") ? IsKnownAndStill : IsKnown)
                              ->Instantiate();
  if (!farMeshes) return subject;
  for (auto* renderer : subject.GetAllInChildren<engine::MeshRenderer>()) {
    const auto& model = renderer->GetModel();
    if (model && model->farMesh) renderer->SetMesh(model->farMesh);
  }
  return subject;
}

std::string Caption(std::string_view name) {
  // Only the last model is counted, without its "@bone".
  const std::string_view last = engine::Split(engine::Split(name, '+').back(), '@')[0];
  if (!IsModel(last)) return std::string(name);
  const auto model = engine::Load<engine::Model>(last);
  // Without a far mesh both counts are the same.
  const auto& far = model->farMesh ? model->farMesh : model->mesh;
  return fmt::format("{}  {}/{}", model->name, model->mesh->indices.size() / 3, far->indices.size() / 3);
}

}  // namespace studio
