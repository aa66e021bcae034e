#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Builds the nodes that a resolved template describes. They lie dormant until `Wake`;
/// a tree that was never woken goes with its builder.
class NodeBuilder {
 public:
  NodeBuilder() = default;
  NodeBuilder(const NodeBuilder&) = delete;
  NodeBuilder& operator=(const NodeBuilder&) = delete;
  ~NodeBuilder();

  /// Throws `DataError`.
  Node& Build(const std::shared_ptr<const Value>& description, std::string name, Node* parent);
  Node& Wake();
  /// Moves the children of the tree to the top of the scene and wakes them together.
  void WakeChildrenAsRoots();

 private:
  struct Unread {
    Component* component;
    const Value* fields;
  };

  void Fill(Node& node, const std::shared_ptr<const Value>& description);
  void AddChildren(Node& node, const std::shared_ptr<const Value>& description);
  static void ReadFields(Component& component, const Value& fields);

  Node* root = nullptr;
  std::vector<Unread> unread;
};

/// A template's document with the inheritance of all its nodes carried out.
Value ResolveTemplate(const Value& document);

}  // namespace engine
