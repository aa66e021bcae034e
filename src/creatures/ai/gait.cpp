/*
 * Exposes a body's walk and run speeds as named content fields.
 */
#include "creatures/ai/gait.h"

namespace game {

void Gait::Describe(engine::Fields<Gait>& fields) { fields.Add("walk", &Gait::walk).Add("run", &Gait::run); }

}  // namespace game
