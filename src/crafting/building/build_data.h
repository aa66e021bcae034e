#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace game {

enum class PropID;
struct KnapsackData;

/// One production slot of a building: a single product and the seconds until it is done.
struct AutoYieldData {
  static void Describe(engine::Fields<AutoYieldData>& fields);

  bool HasProduct() const { return isUnlock && propID > PropID{}; }
  bool IsFree() const { return isUnlock && !HasProduct(); }
  /// The survival tick counts exactly the busy slots down.
  bool IsBusy() const { return HasProduct() && time > 0; }
  bool IsDone() const { return HasProduct() && time <= 0; }

  bool isUnlock = false;
  PropID propID{};
  int time = 0;
};

/// The saved record of a placed building, a free-build piece or an unlocked farm plot.
/// Its name and position are its only identity; screens and scene objects share it by reference.
struct BuildData {
  static constexpr int kSlotCount = 4;

  static void Describe(engine::Fields<BuildData>& fields);

  engine::Vec3 Position() const { return {posX, posY, posZ}; }
  engine::Vec3 Angles() const { return {rotX, rotY, rotZ}; }
  void SetPlace(engine::Vec3 position, engine::Vec3 angles);
  /// Whether this is the record of the object of that name which stands, or stood, at `position`.
  bool Matches(std::string_view objectName, engine::Vec3 position) const;
  /// Null when `index` names no slot.
  AutoYieldData* Slot(int index);

  /// `Null` for a free-build piece.
  PropID propID{};
  /// Of the scene object, and of its template in "Building/".
  std::string name;
  int buildingNum = 0;
  double posX = 0, posY = 0, posZ = 0;
  double rotX = 0, rotY = 0, rotZ = 0;
  std::array<AutoYieldData, kSlotCount> AutoYieldDataArr;
  /// The contents of a storage box; null for anything else.
  std::shared_ptr<KnapsackData> knapsackData;
};

}  // namespace game
