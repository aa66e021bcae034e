#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content.h"
#include "engine/scene/node.h"

namespace engine {

/// A tree of nodes described in the content; docs/content/templates.md gives the format.
class Template {
 public:
  static Asset<Template> Find(std::string_view path);
  /// Every template directly in `folder`.
  static std::vector<Asset<Template>> LoadFolder(std::string_view folder);
  /// A template written in place, for tests and tools.
  static Asset<Template> FromYaml(std::string_view name, std::string_view yaml);

  Template(std::string name, const Value& document);

  /// The last part of its path.
  const std::string& Name() const { return name; }

  /// Makes a copy as the last child of `parent`, or at the top of the scene, keeping the template's local place.
  /// The copy is named after the template with "(Clone)" appended, and has woken when this returns.
  Node& Instantiate(Node* parent = nullptr) const;
  /// The same, but put at a place in the world before it wakes.
  Node& Instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;
  /// The same, but handed to `prepare` before it wakes.
  Node& Instantiate(Node* parent, const std::function<void(Node&)>& prepare) const;
  /// Makes the template's children the top of the scene and wakes them together.
  void InstantiateAsScene() const;

  /// The same template with only the components whose names `keep` accepts.
  Asset<Template> Keeping(bool (*keep)(std::string_view component)) const;

  /// Builds a copy without waking it and hands it to `inspect`. Throws `DataError` for whatever is wrong with it.
  void Check(const std::function<void(Node&)>& inspect = {}) const;

 private:
  std::string name;
  std::shared_ptr<const Value> description;
};

/// Loads the template at `path` and makes a copy of it.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace engine
