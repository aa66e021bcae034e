#pragma once

namespace game {

enum class PropGetType;
struct ItemGridData;
struct KnapsackData;

/// Moves a whole stack into a container with its durability, and saves. False, with nothing moved, when it does not
/// fit. Arriving in the pocket, it counts for the missions as obtained by `way`.
bool MoveStack(ItemGridData& slot, KnapsackData& target, PropGetType way);

}  // namespace game
