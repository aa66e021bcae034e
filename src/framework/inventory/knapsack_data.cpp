/*
 * Pairs the fields of the inventory records with text names and builds two kinds of value: a
 * container's place in the world and runs of empty slots. Each Describe ties a name to a member
 * pointer, so a new field needs its own entry here to be listed with the rest.
 */
#include "framework/inventory/knapsack_data.h"

#include <fmt/core.h>

namespace game {

void ItemGridData::Describe(engine::Fields<ItemGridData>& fields) {
  fields.Add("propID", &ItemGridData::propID)
      .Add("propGetType", &ItemGridData::propGetType)
      .Add("count", &ItemGridData::count)
      .Add("index", &ItemGridData::index)
      .Add("hp", &ItemGridData::hp)
      .Add("rawIndex", &ItemGridData::rawIndex);
}

void KnapsackSaveContainer3D::Describe(engine::Fields<KnapsackSaveContainer3D>& fields) {
  fields.Add("sceneName", &KnapsackSaveContainer3D::sceneName)
      .Add("posX", &KnapsackSaveContainer3D::posX)
      .Add("posY", &KnapsackSaveContainer3D::posY)
      .Add("posZ", &KnapsackSaveContainer3D::posZ)
      .Add("name", &KnapsackSaveContainer3D::name);
}

void KnapsackData::Describe(engine::Fields<KnapsackData>& fields) {
  fields.Add("knapsackType", &KnapsackData::knapsackType)
      .Add("id", &KnapsackData::id)
      .Add("name", &KnapsackData::name)
      .Add("row", &KnapsackData::row)
      .Add("maxRow", &KnapsackData::maxRow)
      .Add("lineNum", &KnapsackData::lineNum)
      .Add("propDataList", &KnapsackData::propDataList)
      .Add("container3D", &KnapsackData::container3D);
}

void PropTypeData::Describe(engine::Fields<PropTypeData>& fields) {
  fields.Add("propID", &PropTypeData::propID)
      .Add("count", &PropTypeData::count)
      .Add("propGetTyp", &PropTypeData::propGetTyp);
}

KnapsackSaveContainer3D KnapsackSaveContainer3D::At(std::string sceneName, engine::Vec3 position, std::string name) {
  // Seven significant digits, not seven decimals: 12.5 becomes "12.5", 1234.5679 becomes
  // "1234.568", and 12345678 becomes "1.234568E+07".
  const auto text = [](float coordinate) { return fmt::format("{:.7G}", coordinate); };
  return {std::move(sceneName), text(position.x), text(position.y), text(position.z), std::move(name)};
}

void KnapsackData::AppendEmptySlots(int count) {
  for (int i = 0; i < count; ++i) {
    // Read afresh on each pass because push_back has just lengthened the list. A container of 5
    // slots given 2 more numbers them 5 and 6, which keeps rawIndex equal to the position in
    // propDataList.
    const int number = SlotCount();
    propDataList.push_back(std::make_shared<ItemGridData>(PropID::Null, 0, number, 0, number));
  }
}

}  // namespace game
