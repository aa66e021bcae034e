#pragma once

#include "framework/items/prop_id.h"

namespace game {

/// Each step of the tutorial lives on what the earlier ones supplied. When the player has eaten, thrown away or died
/// with some of it, this is the kind of thing in the world where he gets it again; otherwise `Null`.
PropID ErrandFor(int step);

/// Whether the step's mission is reached and the player holds what the step hands over.
bool IsStepGoalReached(int step);

/// Whether some building has that product in a slot, done or not.
bool IsBeingProduced(PropID product);

}  // namespace game
