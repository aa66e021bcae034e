#pragma once

#include <string>
#include <utility>

#include "engine/core/fields.h"

namespace game {

enum class PropID;

/// One owned mount, as the progress record keeps it.
struct MountSaveData {
  MountSaveData() = default;
  MountSaveData(PropID propID, int hp, int lv, std::string soleID)
      : soleID(std::move(soleID)), propID(propID), hp(hp), lv(lv) {}

  static void Describe(engine::Fields<MountSaveData>& fields);

  std::string soleID;
  PropID propID{};
  int hp = 0;
  int lv = 0;
};

}  // namespace game
