#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/component.h"

namespace engine {

/// Casts a disc in its material's colour onto the ground below its node.
class Projector : public Component {
 public:
  static void Describe(Fields<Projector>& fields);

  /// The disc, draped over the terrain or else level with the node.
  QuadBatch Cast() const;

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Material> material;
  /// Half the width of what is cast, in metres.
  float orthographicSize = 1;
};

}  // namespace engine
