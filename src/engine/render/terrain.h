#pragma once

#include <memory>

#include "engine/core/height_field.h"
#include "engine/scene/component.h"

namespace engine {

/// The ground of an island, shaped and painted by rules in the content. Its node is neither turned nor scaled.
class Terrain : public Component {
 public:
  static void Describe(Fields<Terrain>& fields);

  /// Relative to the node.
  const std::shared_ptr<const HeightField>& Heights() const;
  /// The height of the ground in the world.
  float HeightAt(Vec3 point) const;
};

}  // namespace engine
