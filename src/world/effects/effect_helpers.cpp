/*
 * Short helpers over the effect pool, the timers and the search for the creature that a part
 * belongs to.
 */
#include "world/effects/effect_helpers.h"

#include "creatures/ai/enemy_ai.h"
#include "engine/scene/node.h"
#include "framework/assets/assets_manager.h"
#include "framework/time/time_manager.h"

namespace game {

EnemyAI* CreatureOf(engine::Node& part) { return part.GetInParents<EnemyAI>(); }

engine::Node& PlaceUprightEffect(std::string_view name, engine::Vec3 position) {
  engine::Node& effect = Assets().GetEffect(name, nullptr, position);
  effect.SetLocalEuler({-90, 0, 0});
  return effect;
}

// The node's name is the key it goes back under, so an effect must not be renamed between
// GetEffect and here.
void ReturnToPool(engine::Node& effect) { Assets().RecycleEffect(effect.Name(), effect); }

void DestroyLater(engine::Node& node, float seconds) {
  TimeManager::instance->StartTimer(seconds, {&node, [&node] { node.Destroy(); }});
}

}  // namespace game
