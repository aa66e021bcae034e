#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace game {

/// Outlines what the player stands next to: the object and its direct children.
class MaterialUtils : public engine::Component {
 public:
  static inline engine::Handle<MaterialUtils> instance;

  void OnCreate() override;

  /// In the camera's colour for outlines, or in `color`.
  void Add3DOutline(engine::Node& go, std::optional<engine::Color> color = {});
  /// Also hides every other outline until the next is added.
  void Remove3DOutline(engine::Node& go);
};

}  // namespace game
