#pragma once

#include <array>

#include "crafting/building/build_data.h"
#include "engine/scene/component.h"

namespace game {

/// On an unlocked farm plot: each production slot has a spot where its crop stands, from planting until it is taken.
class Cropland : public engine::Component {
 public:
  void OnFirstFrame() override { UpdateVegetablesModles(); }
  void UpdateVegetablesModles();

 private:
  /// By slot, each named after its product.
  std::array<engine::Handle<engine::Node>, BuildData::kSlotCount> crops;
};

}  // namespace game
