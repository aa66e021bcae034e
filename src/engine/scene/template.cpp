/*
 * Makes live nodes from templates. A template resolves its document once, when constructed, and
 * its instances share the result. Each instantiation has its own `NodeBuilder`, which frees the
 * tree if something throws before it is woken.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/node_builder.h"

namespace engine {
namespace {

constexpr const char* kCopySuffix = "(Clone)";

// Tells components from node properties by the capital first letter, and asks `keep` without the
// label: "Light#2" is asked as "Light".
void DropComponents(Value& node, bool (*keep)(std::string_view component)) {
  std::erase_if(node.Members(), [keep](const Value::Member& member) {
    const std::string_view key = member.key;
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z' && !keep(key.substr(0, key.find('#')));
  });
  if (Value* children = node.Find("children")) {
    for (Value::Member& child : children->Members()) DropComponents(child.value, keep);
  }
}

}  // namespace

Asset<Template> Template::Find(std::string_view path) {
  return content::Cached<Template>(path, [path]() -> Asset<Template> {
    const Value* document = content::FindDocument(path);
    return document ? std::make_shared<Template>(std::string(content::NameOf(path)), *document) : nullptr;
  });
}

std::vector<Asset<Template>> Template::LoadFolder(std::string_view folder) {
  std::vector<Asset<Template>> templates;
  for (const auto& path : content::ListDocuments(folder)) templates.push_back(Find(path));
  return templates;
}

// Bypasses the cache, so each call makes a new template.
Asset<Template> Template::FromYaml(std::string_view name, std::string_view yaml) {
  return std::make_shared<Template>(std::string(name), ParseYaml(yaml, name));
}

Template::Template(std::string name, const Value& document)
    : name(std::move(name)), description(std::make_shared<Value>(ResolveTemplate(document))) {}

Node& Template::Instantiate(Node* parent) const {
  return Instantiate(parent, [](Node&) {});
}

Node& Template::Instantiate(Vec3 position, Quat rotation, Node* parent) const {
  return Instantiate(parent, [&](Node& node) {
    node.SetPosition(position);
    node.SetRotation(rotation);
  });
}

Node& Template::Instantiate(Node* parent, const std::function<void(Node&)>& prepare) const {
  NodeBuilder builder;
  Node& node = builder.Build(description, name, parent);
  node.SetName(name + kCopySuffix);
  // Runs when all fields are read but the tree is still dormant, so a position set here is in
  // place before the node wakes.
  prepare(node);
  return builder.Wake();
}

void Template::InstantiateAsScene() const {
  NodeBuilder builder;
  // The root needs no name, as it is freed when its children become roots.
  builder.Build(description, {}, nullptr);
  builder.WakeChildrenAsRoots();
}

Asset<Template> Template::Keeping(bool (*keep)(std::string_view component)) const {
  // Works on a copy, because existing nodes may share the description.
  Value kept = *description;
  DropComponents(kept, keep);
  return std::make_shared<Template>(name, kept);
}

// The tree is never woken and goes with the builder on return, so `inspect` must not keep the
// node.
void Template::Check(const std::function<void(Node&)>& inspect) const {
  NodeBuilder builder;
  Node& node = builder.Build(description, name, nullptr);
  if (inspect) inspect(node);
}

Node& Instantiate(std::string_view path, Node* parent) { return Load<Template>(path)->Instantiate(parent); }

Node& Node::Clone(Node* newParent) const {
  if (!source) throw std::logic_error(Path() + " was not made from a template");
  NodeBuilder builder;
  // Builds afresh from the description: changes made to the node since then are not copied, apart
  // from its name and layer.
  Node& copy = builder.Build(source, name, newParent);
  copy.name += kCopySuffix;
  // The layer may have come from the parent, in which case the node's own description lacks it.
  copy.layer = layer;
  return builder.Wake();
}

}  // namespace engine
