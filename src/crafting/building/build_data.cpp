/*
 * Lists the fields of the building records by name and implements their placing, matching and slot
 * lookup.
 */
#include "crafting/building/build_data.h"

#include "framework/inventory/knapsack_data.h"
#include "framework/items/prop_id.h"

namespace game {
namespace {

// Allows for small rounding differences: a record at x = 2 still matches an object at 2.005, but
// not one at 2.02.
constexpr float kSamePlaceDistance = 0.01F;

}  // namespace

void AutoYieldData::Describe(engine::Fields<AutoYieldData>& fields) {
  fields.Add("isUnlock", &AutoYieldData::isUnlock).Add("propID", &AutoYieldData::propID);
  fields.Add("time", &AutoYieldData::time);
}

void BuildData::Describe(engine::Fields<BuildData>& fields) {
  fields.Add("propID", &BuildData::propID).Add("name", &BuildData::name).Add("buildingNum", &BuildData::buildingNum);
  fields.Add("posX", &BuildData::posX).Add("posY", &BuildData::posY).Add("posZ", &BuildData::posZ);
  fields.Add("rotX", &BuildData::rotX).Add("rotY", &BuildData::rotY).Add("rotZ", &BuildData::rotZ);
  fields.Add("AutoYieldDataArr", &BuildData::AutoYieldDataArr).Add("knapsackData", &BuildData::knapsackData);
}

void BuildData::SetPlace(engine::Vec3 position, engine::Vec3 angles) {
  posX = position.x;
  posY = position.y;
  posZ = position.z;
  rotX = angles.x;
  rotY = angles.y;
  rotZ = angles.z;
}

bool BuildData::Matches(std::string_view objectName, engine::Vec3 position) const {
  return name == objectName && glm::distance(Position(), position) <= kSamePlaceDistance;
}

// Valid indices are 0 to 3, so -1 and 4 give null. The pointer leads into this record and must not
// outlive it.
AutoYieldData* BuildData::Slot(int index) {
  return index >= 0 && index < kSlotCount ? &AutoYieldDataArr[index] : nullptr;
}

}  // namespace game
