/*
 * Fills each catalogue object from the configuration row of its id. A constructor looks the row
 * up, lets TakeFrom copy the shared values, and then copies those of its own kind. Without a row
 * the object still comes into being, with a line in the log and its default values, so a caller
 * cannot tell the failure from the constructor alone. Creatures have a row type of their own and
 * are copied without TakeFrom.
 */
#include "framework/items/prop.h"

#include "engine/core/log.h"
#include "framework/config/prop_data.h"

namespace game {

bool Prop::TakeFrom(const ItemJsonData* row) {
  if (!row) {
    LogMissingRow();
    return false;
  }
  name = row->name;
  message = row->message;
  skin = row->skin;
  maxCount = row->maxCount;
  getText = row->getText;
  sPrice = row->sPrice;
  return true;
}

// Needs only propType and propID, which the base constructor has set before any row is looked up.
void Prop::LogMissingRow() const {
  const bool isUsable =
      propType == PropType::Consumab || propType == PropType::Equipment || propType == PropType::Weapon;
  engine::LogError("{}{}", isUsable ? "未找到符合的ID：" : "为找到符合的ID：", PropName(propID));
}

MaterialProp::MaterialProp(PropID propID) : Prop(kType, propID) {
  // The result can be dropped because a material has nothing beyond the shared values.
  TakeFrom(FindRow(PropData::materialJsonData, &ItemJsonData::propID, propID));
}

ConsumablesProp::ConsumablesProp(PropID propID) : Prop(kType, propID) {
  const auto* row = FindRow(PropData::consumablesJsonData, &ItemJsonData::propID, propID);
  // Must return here, as the lines below read through row, which is null when TakeFrom fails.
  if (!TakeFrom(row)) return;
  mp = row->mp;
  foodFullValue = row->foodFullValue;
  moistureValue = row->moistureValue;
  hpValue = row->hpValue;
}

EquipmentProp::EquipmentProp(PropID propID) : Prop(kType, propID) {
  const auto* row = FindRow(PropData::equipmentJsonData, &ItemJsonData::propID, propID);
  if (!TakeFrom(row)) return;
  // The row's hpValue becomes the full durability in the shared hp, whereas a consumable keeps it
  // in a separate hpValue.
  hp = row->hpValue;
  defense = row->defense;
  moveSpeed = row->moveSpeed;
  equipmentType = row->equipmentType;
}

WeaponProp::WeaponProp(PropID propID) : Prop(kType, propID) {
  const auto* row = FindRow(PropData::weaponJsonData, &ItemJsonData::propID, propID);
  if (!TakeFrom(row)) return;
  hp = row->hpValue;
  atkValue = row->atkValue;
  atkDis = row->atkDis;
  atkCD = row->atkCD;
  // The weapon type is the row's position in the table: row 0 is FIST and row 3 is ROCK_PICKAXE.
  // The rows must therefore keep the order of WeaponType, and row must point into the table
  // itself, not to a copy.
  weaponType = static_cast<WeaponType>(row - PropData::weaponJsonData.data());
  atkSpeed = row->atkSpeed;
  animMoveID = row->animMoveID;
  animAtkID = row->animAtkID;
  sound = row->sound;
  weaponDisType = row->weaponDisType;
}

BuildingProp::BuildingProp(PropID propID) : Prop(kType, propID) {
  const auto* row = FindRow(PropData::bulidingJsonData, &ItemJsonData::propID, propID);
  if (TakeFrom(row)) lv = row->lv;
}

ZooProp::ZooProp(PropID propID) : Prop(kType, propID) {
  const MapAssetsZooData* row = PropData::GetZooData(propID);
  if (!row) {
    LogMissingRow();
    return;
  }
  name = row->name;
  message = row->message;
  skin = row->skin;
  hp = row->hp;
  id = row->id;
  prop = row->prop;
  atkType = row->atkType;
  lv = row->lv;
  tamePoint = row->tamePoint;
  resetTime = row->resetTime;
  propArr = row->propArr;
  countArr = row->countArr;
  territorialLimits = row->territorialLimits;
  safeDistance = row->safeDistance;
  atkValue = row->atkValue;
  atkDis = row->atkDis;
  walkSpeed = row->walkSpeed;
  runSpeed = row->runSpeed;
  liveFoods = row->liveFoods;
}

}  // namespace game
