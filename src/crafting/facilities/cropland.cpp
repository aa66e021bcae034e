/*
 * Keeps one model per production slot of the plot in step with the building's record. A refresh
 * compares each slot's standing model with the product now in the record, and only where they
 * differ removes it and puts up the template of the new product's name at that slot's spot.
 */
#include "crafting/facilities/cropland.h"

#include "crafting/building/building_data.h"
#include "engine/scene/scene.h"
#include "framework/items/prop_id.h"

namespace game {
namespace {

/// A plot's own x and y lie along the ground, and its z points up.
constexpr std::array<engine::Vec2, BuildData::kSlotCount> kSpots = {
    {{-0.8F, 0.89F}, {-0.85F, -0.56F}, {0.74F, 0.94F}, {0.67F, -0.72F}}};

float HeightOf(PropID crop) {
  switch (crop) {
    case PropID::C_Pumpkin:
      return 0.25F;
    case PropID::C_Carrot:
      return 0.6F;
    case PropID::C_Watermelon:
      return 0.35F;
    default:
      return 0;
  }
}

}  // namespace

void Cropland::UpdateVegetablesModles() {
  const auto record = BuildingData::RecordOf(&GetNode());
  if (!record) return;

  for (int i = 0; i < BuildData::kSlotCount; ++i) {
    const PropID product = record->AutoYieldDataArr[i].propID;
    const std::string name = PropName(product);
    auto& crop = crops[i];
    if (crop && crop->Name() == name) continue;
    if (crop) std::exchange(crop, nullptr)->Destroy();

    // With no template of that name the slot stays bare; its handle is already null, so the next
    // refresh looks again.
    if (const auto model = engine::Template::Find("Sundries/" + name)) {
      crop = &model->Instantiate(&GetNode());
      crop->SetName(name);
      crop->SetLocalPosition({kSpots[i], HeightOf(product)});
    }
  }
}

}  // namespace game
