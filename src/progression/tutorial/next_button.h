#pragma once

#include "engine/ui/graphic.h"
#include "framework/items/prop_id.h"

namespace game {

/// The button that brings the tutorial's present step nearer to its end, judged only by what the player holds, where
/// he stands and which screens are open. Null when he has to walk somewhere or answer a dialog first.
/// `subject` is what the step is about in the world. `isInLastStepsScreen`: the crafting screen that is open is the one
/// that the step before made its tool in, rather than one that the player opened himself.
engine::ui::Image* NextButton(PropID subject, bool isInLastStepsScreen);

}  // namespace game
