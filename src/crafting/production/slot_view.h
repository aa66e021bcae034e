#pragma once

namespace engine {
class Node;
}

namespace game {

struct AutoYieldData;

/// Draws what every production slot shows: the lock while it is locked, its product's icon and, while the product is
/// being made, the time left. `frame` holds the nodes "add" and "icon", `view` the label "time".
void DrawSlotState(const engine::Node& frame, const engine::Node& view, const AutoYieldData& slot);

}  // namespace game
