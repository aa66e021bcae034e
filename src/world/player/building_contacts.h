// What happens when the player walks up to a building or away from it.
#pragma once

#include "engine/scene/callback.h"

namespace engine {
class Node;
}

namespace game {

/// For any trigger that the player enters; what is no building is ignored.
void ReachBuilding(engine::Node& node);
/// Building makes the manager forget the facility in reach; this finds it again without a step back and forth.
void StayAtBuilding(engine::Node& node);
void LeaveBuilding(engine::Node& node);

bool IsUntilledPlot(const engine::Node* node);
/// Asks whether to till this plot for gold, unless a building is being carried. `answered` follows either answer.
void AskToTill(engine::Node& plot, engine::Callback<> answered = {});

}  // namespace game
