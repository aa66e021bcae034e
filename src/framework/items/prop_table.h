#pragma once

#include "engine/core/fields.h"
#include "framework/items/prop_id.h"

namespace game {

/// An item with a count: a drop, a reward, or a building with its level.
struct PropTable {
  static void Describe(engine::Fields<PropTable>& fields) {
    fields.Add("propID", &PropTable::propID).Add("count", &PropTable::count);
  }

  friend bool operator==(const PropTable&, const PropTable&) = default;

  PropID propID = PropID::Null;
  int count = 0;
};

}  // namespace game
