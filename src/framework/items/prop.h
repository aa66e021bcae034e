// The item catalogue: each class copies the values of one id's configuration row.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/items/prop_id.h"

namespace engine {
class Node;
}

namespace game {

struct ItemJsonData;

/// What all items have. `KnapsackManager::GetPropData` makes the subclass that suits an id.
class Prop {
 public:
  bool IsMaterial() const { return Is(PropType::Material); }
  bool IsConsumable() const { return Is(PropType::Consumab); }
  bool IsEquipment() const { return Is(PropType::Equipment); }
  bool IsWeapon() const { return Is(PropType::Weapon); }
  bool IsBuliding() const { return Is(PropType::Bulidng); }
  bool IsZoo() const { return Is(PropType::Zoo); }
  bool Is3DProp() const { return KindDigit(propID) == kWorldObjectDigit; }

  PropType propType;
  PropID propID;
  std::string name;
  std::string message;
  /// The path of its icon.
  std::string skin;
  /// The most that one slot holds.
  int maxCount = 0;
  /// How it is obtained.
  std::string getText;
  int sPrice = 0;
  int price = 0;
  /// The full durability of a weapon or armour piece, or a creature's hit points.
  int hp = 0;

 protected:
  Prop(PropType propType, PropID propID) : propType(propType), propID(propID) {}
  /// Copies what the rows of all items share. False, with a line in the log, when there is no row.
  bool TakeFrom(const ItemJsonData* row);
  void LogMissingRow() const;

 private:
  static constexpr int kWorldObjectDigit = 7;

  bool Is(PropType kind) const { return KindDigit(propID) == static_cast<int>(kind); }
};

class MaterialProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Material;
  explicit MaterialProp(PropID propID);
};

class ConsumablesProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Consumab;
  explicit ConsumablesProp(PropID propID);

  int mp = 0;
  int foodFullValue = 0;
  int moistureValue = 0;
  int hpValue = 0;
};

class EquipmentProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Equipment;
  explicit EquipmentProp(PropID propID);

  int defense = 0;
  int moveSpeed = 0;
  EquipmentType equipmentType = EquipmentType::Cap;
};

class WeaponProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Weapon;
  explicit WeaponProp(PropID propID);

  int atkValue = 0;
  /// In centimetres.
  int atkDis = 0;
  int atkCD = 0;
  WeaponType weaponType = WeaponType::FIST;
  int atkSpeed = 0;
  int animMoveID = 0;
  int animAtkID = 0;
  std::string sound;
  int weaponDisType = 0;
  /// Its model on the player, once it has been taken in hand.
  engine::Handle<engine::Node> node3D;
};

class BuildingProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Bulidng;
  explicit BuildingProp(PropID propID);

  int lv = 0;
};

class ZooProp : public Prop {
 public:
  static constexpr PropType kType = PropType::Zoo;
  explicit ZooProp(PropID propID);

  int id = 0;
  PropID prop = PropID::Null;
  int atkType = 0;
  int lv = 0;
  int tamePoint = 0;
  int resetTime = 0;
  std::vector<PropID> propArr;
  std::vector<int> countArr;
  int territorialLimits = 0;
  int safeDistance = 0;
  int atkValue = 0;
  int atkDis = 0;
  float walkSpeed = 0;
  int runSpeed = 0;
  std::vector<PropID> liveFoods;
};

}  // namespace game
