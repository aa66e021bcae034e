#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

struct BuildData;

/// The kind of facility that the player stands at, which decides what the interact button opens.
enum class BuildingType {
  Bed,
  WaterDevice,
  WorkBench,
  Furnace,
  CampingFrame,
  Storage,
  Warehouse,
  Cropland,
  Rail,
  House,
};

/// Ties a scene object to its record in the progress save.
class BuildingData : public engine::Component {
 public:
  /// The saved record of `object`; null without an object, and for one that was never put down.
  static std::shared_ptr<BuildData> RecordOf(const engine::Node* object);

  std::shared_ptr<BuildData> buildData;
};

}  // namespace game
