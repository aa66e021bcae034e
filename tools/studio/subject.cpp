#include "studio/subject.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/template.h"

namespace studio {
namespace {

using engine::Value;

bool IsModel(std::string_view name) { return name.starts_with("Models/"); }

void DropUnknownComponents(Value& node) {
  std::erase_if(node.Members(), [](const Value::Member& member) {
    return std::isupper(static_cast<unsigned char>(member.key[0])) &&
           !engine::FindComponentType(engine::Split(member.key, '#')[0]);
  });
  if (Value* children = node.Find("children")) {
    for (Value::Member& child : children->Members()) DropUnknownComponents(child.value);
  }
}

std::string DescribeModels(std::string_view name, bool animated) {
  const std::vector<std::string_view> models = engine::Split(name, '+');
  std::string yaml = animated || models.size() > 1 ? fmt::format("Armature: {{model: {}}}\n", models[0]) : "";
  yaml += "children:\n";
  for (const std::string_view& entry : models) {
    const std::vector<std::string_view> words = engine::Split(entry, '@');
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
    yaml += fmt::format("Animator: {{machine: {}, events: false}}\n",
                        engine::content::FindDocument(machine) ? machine : own);
  }
  Value description = engine::ResolveTemplate(engine::ParseYaml(yaml, "the command line"));
  DropUnknownComponents(description);
  engine::Node& subject = engine::Template("Subject", description).Instantiate();
  if (!farMeshes) return subject;
  for (auto* renderer : subject.GetAllInChildren<engine::MeshRenderer>()) {
    const auto& model = renderer->GetModel();
    if (model && model->farMesh) renderer->SetMesh(model->farMesh);
  }
  return subject;
}

std::string Caption(std::string_view name) {
  const std::string_view last = engine::Split(engine::Split(name, '+').back(), '@')[0];
  if (!IsModel(last)) return std::string(name);
  const auto model = engine::Load<engine::Model>(last);
  const auto& far = model->farMesh ? model->farMesh : model->mesh;
  return fmt::format("{}  {}/{}", model->name, model->mesh->indices.size() / 3, far->indices.size() / 3);
}

}  // namespace studio
