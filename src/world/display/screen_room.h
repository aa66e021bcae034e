#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

/// The box moved by `by`.
engine::Box2 Moved(const engine::Box2& box, engine::Vec2 by);

/// The box grown by the gap that is left between a label or marker and what it keeps off.
engine::Box2 Grown(const engine::Box2& box);

/// Whether the two boxes share more than an edge, give or take half a pixel.
bool Overlap(const engine::Box2& a, const engine::Box2& b);

/// What the HUD lays over the world keeps off, in pixels: each shown button, the stick, and the player's bars and
/// mission lines, every box grown by the gap that is to be left between them and anything else.
std::vector<engine::Box2> HudKeepOut();

/// How far to move a label of the world, on the screen, so that it lies whole on the screen and under none of the
/// HUD's controls and bars, nor on the markers that show the way, in pixels. Where it cannot be had it stays on the
/// screen; a label wider than the screen is left.
engine::Vec2 RoomOnScreen(const engine::Box2& label);

/// Where the label at and below `root`, `leaveOut` and what is below it aside, shows, in pixels; nothing when any of
/// it lies behind the camera.
std::optional<engine::Box2> ScreenBoxOfWorldLabel(const engine::Node& root, const engine::Camera& camera,
                                                  const engine::Node* leaveOut = nullptr);

/// Where the models at and below `body` show, in pixels; nothing when any of them lies behind the camera or there is
/// none.
std::optional<engine::Box2> ScreenBoxOfBody(const engine::Node& body, const engine::Camera& camera);

}  // namespace game
