// What many panels do alike.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/content.h"
#include "framework/items/prop_id.h"

namespace engine {
class Node;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

/// The name that the player sees; empty for an id outside the catalogue.
std::string PropDisplayName(PropID propID);
/// Shows the item's icon. Without one the image is switched off rather than drawn as a blank rectangle.
void ShowIcon(engine::ui::Image& image, PropID propID);
/// The same for the picture at a path.
void ShowIcon(engine::ui::Image& image, std::string_view path);

/// Writes the label at `path` below `root`.
void SetLabel(const engine::Node& root, std::string_view path, std::string text);
/// "x3".
std::string CountText(int count);

/// Leaves exactly the first `count` children of `list` active, adding copies of its first child as needed.
void FitCells(engine::Node& list, int count);

}  // namespace game
