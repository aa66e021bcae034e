// What the tutorial can see of the screens and the pocket.
#pragma once

#include <string_view>

#include "engine/ui/graphic.h"
#include "framework/items/prop_id.h"

namespace game {

/// The image at a path below the canvas, each name being looked for at any depth below the one before.
/// Panels are made on first use, so this is null until then.
engine::ui::Image* FindScreenTarget(std::string_view path);
/// The open screen of that name, on the canvas or in the tabbed frame.
engine::Node* FindOpenScreen(std::string_view name);
/// Whether a touch at the target's centre would reach it, were it not for the tutorial's own mask.
bool CanTouch(const engine::ui::Image* target);
bool IsInPocket(PropID propID);
/// Whether the pocket holds all that `product` is made of.
bool HasIngredients(PropID product);

}  // namespace game
