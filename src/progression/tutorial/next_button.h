#pragma once

#include "engine/ui/graphic.h"
#include "framework/items/prop_id.h"

namespace game {

/// The button that brings the tutorial's present step nearer to its end, judged only by what the player holds, where
/// he stands and which screens are open. Null when he has to walk somewhere or answer a dialog first.
/// `subject` is what the step is about in the world.
engine::ui::Image* NextButton(PropID subject);

}  // namespace game
