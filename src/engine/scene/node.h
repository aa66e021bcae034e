#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// What a node keeps when it gets another parent.
enum class Keep { WorldPlace, LocalPlace };

/// One object of the scene: a name, a place, ordered children and components.
class Node final : public Object {
 public:
  /// Makes an empty, active node as the last child of `parent`, or at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// "Untagged" unless set.
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer);
  /// The names from the top of the scene down to this node, joined by "/".
  std::string Path() const;

  void SetActive(bool active);
  /// The node's own flag.
  bool IsActiveSelf() const { return activeSelf; }
  /// Active, with all its ancestors.
  bool IsActiveInScene() const { return activeInScene; }

  /// Destroys the node and its descendants at the end of the frame.
  void Destroy();
  /// Destroys them before returning. Not for a node whose callbacks may be running.
  void DestroyNow();
  /// Lets a node at the top of the scene survive scene loads.
  void KeepAcrossScenes() { persistent = true; }

  // Family

  Node* Parent() const { return parent; }
  Node& Root();
  /// Makes this the last child of `newParent`; null is the top of the scene. Its present parent changes nothing.
  void SetParent(Node* newParent, Keep keep = Keep::WorldPlace);
  /// Whether this is `ancestor` or lies below it.
  bool IsUnder(const Node& ancestor) const;
  /// Copy the list before a loop that adds or moves children.
  const std::vector<Node*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  /// Goes up whenever this node or one below it gains, loses or reorders a child or a component, so that what is
  /// gathered from the shape of a branch can be kept until the branch changes.
  std::uint64_t ShapeVersion() const { return shapeVersion; }
  Node& LastChild() const { return Child(ChildCount() - 1); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  /// The node at a path of child names, inactive ones included; "." is this node and ".." its parent.
  Node* Find(std::string_view path) const;
  /// The same, but throws when there is none.
  Node& Require(std::string_view path) const;
  /// The descendant of that name that is fewest levels down, inactive ones included.
  Node* FindDescendant(std::string_view wanted) const;

  // Components

  /// Adds a component; on an active node it is created and enabled before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentTypeOf<T>()));
  }
  Component& Add(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T` (a class, base class or interface), or null. The answer is kept until the
  /// node gains or loses a component, since the screens and the touches ask the same nodes the same every frame.
  template <class T>
  T* Get() const {
    const std::type_info& wanted = typeid(T);
    for (const auto& [type, found] : lookups) {
      if (type == &wanted) return static_cast<T*>(found);
    }
    T* found = nullptr;
    for (const auto& component : components) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    lookups.push_back({&wanted, const_cast<std::remove_const_t<T>*>(found)});
    return found;
  }
  /// The same, but throws when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent(typeid(T));
  }
  /// The `T` of the node at `path`; throws when either is missing.
  template <class T>
  T& Require(std::string_view path) const {
    return Require(path).Require<T>();
  }
  /// The nearest `T` on this node or above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// Every `T` on this node and below it, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    Collect(all, includeInactive);
    return all;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  /// Calls the named method on every component here that lists it; false when none does.
  bool SendMessage(std::string_view method, const Value& argument = {});

  // Place, relative to the parent

  const Transform& Local() const { return local; }
  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local.rotation); }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocal(const Transform& transform);
  void SetLocalPosition(Vec3 position) { SetLocal({position, local.rotation, local.scale}); }
  void SetLocalRotation(Quat rotation) { SetLocal({local.position, rotation, local.scale}); }
  void SetLocalEuler(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
  void SetLocalScale(Vec3 scale) { SetLocal({local.position, local.rotation, scale}); }

  // Place in the world. For nodes of a screen canvas the world is the screen, in pixels.

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
  /// Turns to face `direction`; a zero direction changes nothing.
  void SetForward(Vec3 direction);
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  /// Turns about the node's own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(local.rotation * FromEuler(angles)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Makes a copy of this node as its template describes it, not as it has since been changed,
  /// as the last child of `newParent`. The copy's name ends in "(Clone)".
  Node& Clone(Node* newParent) const;

 private:
  friend class Component;
  friend class NodeBuilder;
  friend class World;

  explicit Node(std::string name) : name(std::move(name)) {}
  ~Node() override = default;

  template <class T>
  void Collect(std::vector<T*>& all, bool includeInactive) const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const Node* child : children) {
      if (includeInactive || child->activeSelf) child->Collect(all, includeInactive);
    }
  }

  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  Component& Attach(const ComponentType& type);
  void Remove(Component& component);
  std::vector<Node*>& Siblings() const;
  void Link(Node* newParent);
  void Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& affected);
  static void Settle(const std::vector<Handle<Component>>& affected);
  void MarkMoved();
  void SetWorld(const Transform& world);
  void NotifyHierarchyChanged() const;
  /// Counts a change of shape here and in every ancestor.
  void MarkReshaped();
  void Retire();
  void Free();

  std::string name;
  std::string tag = "Untagged";
  Layer layer;
  Node* parent = nullptr;
  /// A node owns its children, and the world those at the top.
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  /// What `Get` found for each type asked, null included, while `components` stays as it is.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups;
  /// The part of a template that the node was made from.
  std::shared_ptr<const Value> source;
  std::uint64_t shapeVersion = 0;

  Transform local;
  mutable Mat4 worldMatrix{1};
  mutable Quat worldRotation = kNoRotation;
  mutable bool moved = true;

  bool activeSelf = true;
  bool activeInScene = false;
  /// Set while the node's template is being built or the node destroyed: it then counts as inactive.
  bool dormant = false;
  bool persistent = false;
};

/// The first node that matches among `queue` and their descendants, level by level.
Node* FindNearest(std::vector<Node*> queue, bool includeInactive, const std::function<bool(const Node&)>& matches);

/// The node that a reference in content means. The path's first name is looked for among the descendants
/// of `context.node`, nearest first, then around each of its ancestors in turn; "." and ".." are exact.
Node& ResolveReference(const Value& value, const ReadContext& context);

/// A handle is written as the path of a node; one to a component takes that component of the node.
template <class T>
struct Codec<Handle<T>> {
  static void Read(const Value& value, Handle<T>& out, const ReadContext& context) {
    if (value.IsNull()) {
      out = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
      out = &ResolveReference(value, context);
    } else {
      out = ResolveReference(value, context).template Get<T>();
      if (!out) value.Fail("the node \"" + value.AsString() + "\" lacks the component needed here");
    }
  }
};

}  // namespace engine
