/*
 * Keeps the containers still being read on a stack and hands each finished one to its parent,
 * until the outermost becomes the root. In a map, Key must come before the Add or Open that
 * supplies its value.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

/// Grows a tree from a parser's events.
class ValueBuilder {
 public:
  /// Nothing sensible nests deeper, and the tree is walked by recursion.
  static constexpr std::size_t kMaxDepth = 64;

  bool ExpectsKey() const { return !open.empty() && open.back().value.IsMap() && !open.back().key; }
  bool HasKey(std::string_view key) const { return open.back().value.Find(key) != nullptr; }
  void Key(std::string key) { open.back().key = std::move(key); }

  void Add(Value value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (auto& [container, key] = open.back(); container.IsList()) {
      container.Items().push_back(std::move(value));
    } else {
      // Only a map gets here, and a value without a waiting name is an error at that value's own
      // origin.
      if (!key) value.Fail("expected a name");
      container.Members().push_back({std::move(*key), std::move(value)});
      key.reset();
    }
  }

  void Open(Value container) {
    // Checked before the push, so 64 containers may be open and the 65th fails.
    if (open.size() == kMaxDepth) container.Fail("nested too deeply");
    open.push_back({std::move(container), std::nullopt});
  }

  void Close() {
    Value finished = std::move(open.back().value);
    // Popped before Add, so that the finished container goes to its parent, whose key has waited
    // since Open.
    open.pop_back();
    Add(std::move(finished));
  }

  Value Take() { return std::move(root); }

 private:
  struct Container {
    Value value;
    std::optional<std::string> key;
  };

  std::vector<Container> open;
  Value root;
};

}  // namespace engine
