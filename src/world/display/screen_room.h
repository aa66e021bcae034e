#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

/// How far to move a label of the world, on the screen, so that it lies whole on the screen and under none of the
/// HUD's buttons, in pixels. Where it cannot be had it stays on the screen; a label wider than the screen is left.
engine::Vec2 RoomOnScreen(const engine::Box2& label);

/// Where the label at and below `root`, `leaveOut` and what is below it aside, shows, in pixels; nothing when any of
/// it lies behind the camera.
std::optional<engine::Box2> ScreenBoxOfWorldLabel(const engine::Node& root, const engine::Camera& camera,
                                                  const engine::Node* leaveOut = nullptr);

}  // namespace game
