/*
 * Keeps the tree of nodes, their components and the active state that runs down from parent to
 * child. Changes of activity first set the flags of a whole branch and gather the affected
 * components, then run callbacks on them. Since callbacks may destroy nodes or components, that
 * list holds handles. Changes to the tree also raise the shape version up to the root and tell the
 * components of the parent concerned.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
  auto* node = new Node(std::move(name));
  node->Link(parent);
  // Needs the link above: activity depends on the parent, and a new node starts with activeInScene
  // false even though its own flag is on.
  node->RefreshActive();
  return *node;
}

void Node::SetLayer(Layer newLayer) {
  if (layer == newLayer) return;
  layer = newLayer;
  NotifyHierarchyChanged();
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (parent) parent->NotifyHierarchyChanged();
  RefreshActive();
}

void Node::RefreshActive() {
  std::vector<Handle<Component>> affected;
  SpreadActive(affected);
  Settle(affected);
}

// The flags of the whole branch are set before any callback runs. A callback may change them again,
// so each component looks at its node anew when its turn comes.
void Node::Settle(const std::vector<Handle<Component>>& affected) {
  for (const auto& component : affected) {
    // An earlier callback may have destroyed this component, in which case its handle tests as
    // empty.
    if (component) component->CreateOnce();
  }
  for (const auto& component : affected) {
    if (component) component->UpdateRunning();
  }
}

void Node::SpreadActive(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf && !dormant && (!parent || parent->activeInScene);
  // If this node's state stays the same, nothing below it can change either, so the branch is
  // skipped. A child that is switched off itself stays untouched when its parent goes on or off.
  if (activeInScene == active) return;
  activeInScene = active;
  for (const auto& component : components) {
    if (!active) component->EndTasksOfActiveNode();
    affected.emplace_back(component.get());
  }
  for (Node* child : children) child->SpreadActive(affected);
}

void Node::Destroy() { World::Current().doomedNodes.emplace_back(this); }

// Switching the branch off first lets every running component get OnDisable before any gets
// OnDestroy. Callbacks in either step may destroy this node, so the handle is tested before
// members are touched again.
void Node::DestroyNow() {
  const Handle<Node> self = this;
  dormant = true;
  RefreshActive();
  if (self) Retire();
  if (self) Free();
}

void Node::Retire() {
  const auto all = GetAllInChildren<Component>(true);
  // Copied into handles because an OnDestroy may destroy components further down the list.
  for (const auto& component : std::vector<Handle<Component>>(all.begin(), all.end())) {
    if (component) component->RetireOnce();
  }
}

void Node::Free() {
  // Handles to the node and its components turn empty before any destructor runs, so none of those
  // can reach a half-destroyed object through them.
  MarkDestroyed();
  for (const auto& component : components) component->MarkDestroyed();
  lookups.clear();
  // Goes before the children: each child's Unlink notifies this node's components, and by then
  // there are none left.
  components.clear();
  while (!children.empty()) children.back()->Free();
  Unlink();
  delete this;
}

Node& Node::Root() { return parent ? parent->Root() : *this; }

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : World::Current().roots; }

void Node::Link(Node* newParent) {
  parent = newParent;
  Siblings().push_back(this);
  if (parent) {
    parent->MarkReshaped();
    parent->NotifyHierarchyChanged();
  }
}

void Node::Unlink() {
  auto& siblings = Siblings();
  // Searches from the back, where Free takes its children. base() points one past the element
  // found, hence std::prev. The node must be in the list.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
  if (parent) {
    parent->MarkReshaped();
    parent->NotifyHierarchyChanged();
  }
}

void Node::SetParent(Node* newParent, Keep keep) {
  if (newParent == parent) return;
  // IsUnder also counts the node itself. A cycle would make Path, Root and MarkReshaped go round
  // without end.
  if (newParent && newParent->IsUnder(*this)) throw std::logic_error(Path() + " cannot be put under itself");
  // Read while the old parent is still linked, since the world place follows from the chain of
  // parents.
  const Transform world{Position(), Rotation(), WorldScale()};
  Unlink();
  Link(newParent);
  MarkMoved();
  if (keep == Keep::WorldPlace) SetWorld(world);
  NotifyHierarchyChanged();
  // Last, so that the callbacks it may run see the node at its final place under the new parent.
  RefreshActive();
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *children[index];
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The clamp lets MoveToLast pass the largest int.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts positions after the removal: in A B C D, moving A to 2 leaves B C D and then
  // gives B C A D.
  siblings.insert(siblings.begin() + index, this);
  if (parent) {
    parent->MarkReshaped();
    parent->NotifyHierarchyChanged();
  }
}

// Resolves one name and recurses on the rest: "../Door/Handle" goes to the parent, then Door, then
// Handle. Among children of equal name the first is taken, without trying the next if the rest of
// the path fails there.
Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const auto first = path.substr(0, slash);
  Node* found = nullptr;
  if (first == ".") {
    found = const_cast<Node*>(this);
  } else if (first == "..") {
    found = parent;
  } else if (const auto child = std::ranges::find(children, first, &Node::name); child != children.end()) {
    found = *child;
  }
  return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

Node& Node::Require(std::string_view path) const {
  Node* found = Find(path);
  if (!found) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
  return *found;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  return FindNearest(children, true, [wanted](const Node& node) { return node.name == wanted; });
}

Node* FindNearest(std::vector<Node*> queue, bool includeInactive, const std::function<bool(const Node&)>& matches) {
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    // Skips the node's descendants as well, because they are never queued.
    if (!includeInactive && !node->IsActiveInScene()) continue;
    if (matches(*node)) return node;
    // Appending behind the current entry gives the level-by-level order. It may reallocate the
    // queue, which is why the loop uses an index.
    queue.insert(queue.end(), node->Children().begin(), node->Children().end());
  }
  return nullptr;
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *components.emplace_back(type.make());
  // A remembered null, or a later match, could be wrong once the list of components changes.
  lookups.clear();
  component.node = this;
  component.type = &type;
  MarkReshaped();
  return component;
}

Component& Node::Add(const ComponentType& type) {
  Component& component = Attach(type);
  component.CreateOnce();
  component.UpdateRunning();
  return component;
}

void Node::Remove(Component& component) {
  component.RetireOnce();
  component.MarkDestroyed();
  // Looked up only after RetireOnce, whose callbacks may add components and move the list's
  // elements.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Holds the component until the function returns, so its destructor runs when the list and the
  // lookups no longer contain it.
  const auto removed = std::move(*place);
  components.erase(place);
  lookups.clear();
  MarkReshaped();
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

bool Node::SendMessage(std::string_view method, const Value& argument) {
  bool received = false;
  // Goes by index because a called method may add components to this node. The |= does not
  // short-circuit, so later components still get the message after one has accepted it.
  for (std::size_t i = 0; i < components.size(); ++i) received |= components[i]->CallMethod(method, argument);
  return received;
}

void Node::MarkReshaped() {
  for (Node* at = this; at; at = at->parent) ++at->shapeVersion;
}

void Node::NotifyHierarchyChanged() const {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnHierarchyChanged();
}

Node& ResolveReference(const Value& value, const ReadContext& context) {
  const std::string_view path = value.AsString();
  if (!context.node) value.Fail("a node cannot be named here");
  const auto first = path.substr(0, path.find('/'));
  const auto rest = first.size() < path.size() ? path.substr(first.size() + 1) : ".";
  if (first == "." || first == "..") {
    if (Node* found = context.node->Find(path)) return *found;
  } else {
    // A candidate must have the right name and also contain the rest of the path, so for
    // "Door/Handle" a nearer Door without a Handle is passed over. For a lone name rest is ".",
    // which Find answers with the node itself.
    const auto leadsThere = [&](const Node& node) { return node.Name() == first && node.Find(rest); };
    // Each round tries the descendants before the node itself, then moves up. It ends at the root
    // of this tree, so other nodes at the top of the scene are not searched.
    for (Node* around = context.node; around; around = around->Parent()) {
      if (const Node* start = FindNearest(around->Children(), true, leadsThere)) return *start->Find(rest);
      if (leadsThere(*around)) return *around->Find(rest);
    }
  }
  value.Fail(fmt::format("there is no node \"{}\"", path));
}

}  // namespace engine
