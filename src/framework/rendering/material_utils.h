#pragma once

#include "engine/scene/component.h"

namespace game {

/// Outlines what the player stands next to: the object and its direct children.
class MaterialUtils : public engine::Component {
 public:
  static inline engine::Handle<MaterialUtils> instance;

  void OnCreate() override;

  void Add3DOutline(engine::Node& go);
  /// Also hides every other outline until the next is added.
  void Remove3DOutline(engine::Node& go);
};

}  // namespace game
