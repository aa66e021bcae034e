#pragma once

#include "engine/scene/component.h"
#include "framework/items/prop_id.h"

namespace game {

/// Marks an armour model on the player with its place on the body; one model shows in each place.
class EquipmentModelData : public engine::Component {
 public:
  static void Describe(engine::Fields<EquipmentModelData>& fields) {
    fields.Add("equipmentType", &EquipmentModelData::equipmentType);
  }

  EquipmentType equipmentType = EquipmentType::Cap;
};

}  // namespace game
