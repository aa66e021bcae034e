#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "framework/items/prop_id.h"

namespace game {

/// Draws `count` prizes, each on its own: a row is picked at random and kept when a roll of 0 to 99 does not exceed
/// its `probability`. Tables in which no row can be kept are refused when the configuration is loaded.
template <class Row>
std::vector<PropID> GetMysteryProp(int count, const std::vector<Row>& rows) {
  constexpr int kRollSides = 100;
  std::vector<PropID> prizes;
  while (std::ssize(prizes) < count) {
    const Row& row = rows.at(engine::Rng().Int(0, static_cast<int>(rows.size())));
    if (row.probability >= engine::Rng().Int(0, kRollSides)) prizes.push_back(row.propID);
  }
  return prizes;
}

}  // namespace game
