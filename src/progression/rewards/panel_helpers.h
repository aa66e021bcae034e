// What the reward screens do alike.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/items/prop_id.h"

namespace game {

/// Makes `action` the only answer to the button on that node.
void BindClick(const engine::Node& button, engine::Callback<> action);

/// Shows one cell of `list` for each item: its icon in the child `iconName`, and `times` with its count in "count".
void FillItemCells(engine::Node& list, const std::vector<PropID>& ids, const std::vector<int>& counts,
                   std::string_view iconName, std::string_view times);

/// What a panel with a native advert does as it closes.
void PutAdvertsAway();

}  // namespace game
