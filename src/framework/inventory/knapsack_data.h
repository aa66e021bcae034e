// The records of the inventory. They are saved as part of the progress record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/items/prop_id.h"

namespace game {

/// The kind of a container, and the row of its size in the configuration.
enum class KnapsackType { EquipmentColumn, ForgeList, Pocket, ZooBackpack, GAMBox, SaveBox, Mail, Make };

/// One slot of a container, or a copy of one in a filtered view.
struct ItemGridData {
  static void Describe(engine::Fields<ItemGridData>& fields);

  ItemGridData() = default;
  ItemGridData(PropID propID, int count, int index, int hp, int rawIndex, PropGetType propGetType = PropGetType::Null)
      : propID(propID), propGetType(propGetType), count(count), index(index), hp(hp), rawIndex(rawIndex) {}

  bool IsEmpty() const { return propID == PropID::Null; }

  PropID propID = PropID::Null;
  /// The way of the latest addition, until that gain has been counted.
  PropGetType propGetType = PropGetType::Null;
  int count = 0;
  /// Its place in the view that shows it.
  int index = 0;
  /// What is left of a weapon's or armour piece's durability.
  int hp = 0;
  /// Its place in its container.
  int rawIndex = 0;
};

/// A container's place in the world.
struct KnapsackSaveContainer3D {
  static void Describe(engine::Fields<KnapsackSaveContainer3D>& fields);
  static KnapsackSaveContainer3D At(std::string sceneName, engine::Vec3 position, std::string name);

  std::string sceneName, posX, posY, posZ, name;
};

/// A container. It keeps its empty slots, so a slot's number never changes; the mail box alone grows and shrinks.
struct KnapsackData {
  static void Describe(engine::Fields<KnapsackData>& fields);

  int SlotCount() const { return static_cast<int>(propDataList.size()); }
  /// Null for a number that no slot has.
  std::shared_ptr<ItemGridData> Slot(int number) const {
    return number >= 0 && number < SlotCount() ? propDataList[number] : nullptr;
  }
  void AppendEmptySlots(int count);

  KnapsackType knapsackType = KnapsackType::EquipmentColumn;
  /// -1 until it is created; 0 for a container outside any list.
  int id = -1;
  std::string name;
  int row = 1;
  int maxRow = 2;
  /// Slots in a row.
  int lineNum = 5;
  /// No entry is null.
  std::vector<std::shared_ptr<ItemGridData>> propDataList;
  std::shared_ptr<KnapsackSaveContainer3D> container3D;
};

using KnapsackDataList = std::vector<std::shared_ptr<KnapsackData>>;

/// How many of one item the player has ever obtained in one way.
struct PropTypeData {
  static void Describe(engine::Fields<PropTypeData>& fields);

  PropID propID = PropID::Null;
  int count = 0;
  PropGetType propGetTyp = PropGetType::Null;
};

}  // namespace game
