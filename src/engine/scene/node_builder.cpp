/*
 * Turns template documents into node trees in two stages. `ResolveTemplate` works on plain values:
 * it carries out inheritance, splits path keys and drops null children. `NodeBuilder` then creates
 * the nodes and components, and reads the components' fields only after the whole tree exists. The
 * tree belongs to the builder until `Wake` or `WakeChildrenAsRoots` clears `root`.
 */
#include "engine/scene/node_builder.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

// The top node counts as depth 0. Without a limit, a template that contains itself would recurse
// without end.
constexpr int kMaxDepth = 48;
/// Marks a node that a key's path only passes through, and which therefore must exist already.
constexpr std::string_view kPassedThrough = "(passed through)";

// "Light#2" gives "Light"; without a '#', `find` returns npos and the whole key remains. The
// result points into `key`, which must outlive it.
std::string_view WithoutLabel(std::string_view key) { return key.substr(0, key.find('#')); }

/// Rewrites the child "a/b: x" as "a: {children: {b: x}}".
void ExpandPaths(Value& node) {
  Value* children = node.Find("children");
  if (!children || !children->IsMap()) return;
  // The list is emptied first, so that each child can go back under its shortened key.
  for (auto& [key, child] : std::exchange(children->Members(), {})) {
    const auto slash = key.find('/');
    if (slash != std::string::npos) {
      Value holder = Value::EmptyMap();
      holder.origin = child.origin;
      // The mark carries the child's origin, which `ResolveNode` later compares with that of the
      // merged node.
      holder.Set(kPassedThrough, holder);
      // Only the first step is split off: "a/b/c" becomes "a" holding "b/c", which the recursion
      // below splits again. The rest of the key must be taken before the resize.
      holder.Set("children", Value::EmptyMap()).Set(key.substr(slash + 1), std::move(child));
      child = std::move(holder);
      key.resize(slash);
    }
    ExpandPaths(child);
    // "a/b" and "a/c" both arrive here as "a", so the second is merged into the first.
    if (Value* earlier = children->Find(key)) {
      Merge(*earlier, child);
    } else {
      children->Set(key, std::move(child));
    }
  }
}

Value ResolveNode(const Value& document, int depth) {
  if (depth > kMaxDepth) document.Fail("the template contains itself");
  Value node = content::ResolveInheritance(document, ExpandPaths);
  if (Value* children = node.Find("children")) {
    // Null children go before the recursion, so neither it nor the builder meets them.
    std::erase_if(children->Members(), [](const Value::Member& child) { return child.value.IsNull(); });
    for (auto& [key, child] : children->Members()) {
      child = ResolveNode(child, depth + 1);
      // A merged map keeps the origin of its base.
      const Value* mark = child.Find(kPassedThrough);
      if (mark && mark->origin.file == child.origin.file && mark->origin.line == child.origin.line) {
        child.Fail(fmt::format("there is no node \"{}\" to reach into", key));
      }
      // `Fill` would reject the mark as an unknown key.
      child.Remove(kPassedThrough);
    }
  }
  return node;
}

}  // namespace

Value ResolveTemplate(const Value& document) { return ResolveNode(document, 0); }

NodeBuilder::~NodeBuilder() {
  if (root) root->Free();
}

// Call it once per builder: another call would overwrite `root` and go through the earlier
// `unread` entries again.
Node& NodeBuilder::Build(const std::shared_ptr<const Value>& description, std::string name, Node* parent) {
  // `root` is set before anything can fail on bad data, so the destructor frees a half-built tree.
  root = new Node(std::move(name));
  root->dormant = true;
  root->Link(parent);
  Fill(*root, description);
  // Fields refer to other nodes and components, so they are read once all exist.
  for (const auto& [component, fields] : unread) ReadFields(*component, *fields);
  // A second pass, so that in `OnLoaded` a component finds the fields of all the others read.
  for (const auto& entry : unread) entry.component->OnLoaded();
  return *root;
}

void NodeBuilder::Fill(Node& node, const std::shared_ptr<const Value>& description) {
  node.source = description;
  for (const auto& [key, value] : description->Members()) {
    if (value.IsNull() || key == "children" || key == "repeat" || key == "order") continue;
    if (key == "tag") {
      node.tag = value.AsString();
    } else if (key == "layer") {
      node.layer = Read<Layer>(value);
    } else if (key == "active") {
      node.activeSelf = value.AsBool();
    } else if (key == "position") {
      node.local.position = Read<Vec3>(value);
    } else if (key == "rotation") {
      node.local.rotation = Read<Quat>(value);
    } else if (key == "scale") {
      node.local.scale = Read<Vec3>(value);
    } else if (const ComponentType* type = FindComponentType(WithoutLabel(key))) {
      // The pointer stays valid because `node.source` shares ownership of the description.
      unread.push_back({&node.Attach(*type), &value});
    } else {
      value.Fail(fmt::format("\"{}\" is neither a component nor a property of a node", key));
    }
  }
  // Children come last because they start with this node's layer, which may stand anywhere among
  // the keys.
  AddChildren(node, description);
}

void NodeBuilder::AddChildren(Node& node, const std::shared_ptr<const Value>& description) {
  const Value* children = description->Find("children");
  if (!children) return;
  std::vector<std::pair<int, Node*>> ordered;
  for (const auto& [key, value] : children->Members()) {
    const Value* repeat = value.Find("repeat");
    // A `repeat` of 0 or less makes no child at all.
    for (int copies = repeat ? Read<int>(*repeat) : 1; copies > 0; --copies) {
      auto* child = new Node(std::string(WithoutLabel(key)));
      child->parent = &node;
      child->layer = node.layer;
      node.children.push_back(child);
      // This pointer refers to the child's value but shares ownership of the whole description.
      Fill(*child, {description, &value});
      if (const Value* order = value.Find("order")) ordered.emplace_back(Read<int>(*order), child);
    }
  }
  std::ranges::stable_sort(ordered, {}, &std::pair<int, Node*>::first);
  // All ordered children are taken out before any goes back, lowest first, so that each index
  // counts in the final list. With A (order 2), B, C, D (order 0), the rest is B, C; D goes in at
  // 0 and A at 2, giving D, B, A, C. An order past the end means last.
  for (const auto& entry : ordered) std::erase(node.children, entry.second);
  for (const auto& [order, child] : ordered) {
    node.children.insert(node.children.begin() + std::clamp(order, 0, node.ChildCount()), child);
  }
}

void NodeBuilder::ReadFields(Component& component, const Value& fields) {
  const Description& description = component.Type().describe();
  for (const auto& [name, value] : fields.Members()) {
    // Declared fields are looked up first, so a component's own "enabled" field would win over the
    // built-in one.
    if (const auto* field = description.FindField(name)) {
      field->read(component.Type().address(component), value, {&component.GetNode()});
    } else if (name == "enabled") {
      component.SetEnabled(value.AsBool());
    } else {
      description.FailUnknownField(name, value);
    }
  }
}

Node& NodeBuilder::Wake() {
  // Needs a built tree. The builder gives up ownership before the node is activated, so its
  // destructor cannot free a tree that is awake.
  Node& node = *std::exchange(root, nullptr);
  node.dormant = false;
  node.RefreshActive();
  return node;
}

void NodeBuilder::WakeChildrenAsRoots() {
  std::vector<Handle<Component>> woken;
  // The built root only held the children together and is freed once they have moved. `Settle`
  // runs once, after the last child has joined the scene.
  for (Node* node : std::exchange(root->children, {})) {
    node->Link(nullptr);
    node->SpreadActive(woken);
  }
  std::exchange(root, nullptr)->Free();
  Node::Settle(woken);
}

}  // namespace engine
