// What shots, projectiles and effects do alike.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace game {

class EnemyAI;

/// The creature that `part` belongs to, or null.
EnemyAI* CreatureOf(engine::Node& part);

/// Takes an effect from the pool and stands it up at `position`, its forward axis pointing to the sky.
engine::Node& PlaceUprightEffect(std::string_view name, engine::Vec3 position);
/// Returns a pooled effect under its own name.
void ReturnToPool(engine::Node& effect);
void DestroyLater(engine::Node& node, float seconds);

}  // namespace game
