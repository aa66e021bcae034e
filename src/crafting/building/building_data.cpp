/*
 * Finds an object's save record through its BuildingData component, sharing ownership with the
 * caller.
 */
#include "crafting/building/building_data.h"

#include "engine/scene/node.h"

namespace game {

std::shared_ptr<BuildData> BuildingData::RecordOf(const engine::Node* object) {
  const auto* link = object ? object->Get<BuildingData>() : nullptr;
  return link ? link->buildData : nullptr;
}

}  // namespace game
