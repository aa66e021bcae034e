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

/// The room that a label leaves between itself and the edge of the screen or a part of the HUD, in units of the
/// screen's canvas, so that it grows with the buttons on a larger screen.
inline constexpr float kLabelRoom = 6;
/// A marker that shows the way stands well off the HUD's buttons, so that it is read as a thing of its own and not as
/// a part of a button, and is not hidden by the thumb that rests on one.
inline constexpr float kMarkerRoom = 32;

/// The box grown by `room`, in units of the screen's canvas.
engine::Box2 Grown(const engine::Box2& box, float room = kLabelRoom);

/// Whether the two boxes share more than an edge, give or take half a pixel.
bool Overlap(const engine::Box2& a, const engine::Box2& b);

/// What the HUD lays over the world keeps off, in pixels: each shown button with its name, the stick, and the player's
/// bars and mission lines, every box grown by `room`.
std::vector<engine::Box2> HudKeepOut(float room = kLabelRoom);

/// How far to move a label of the world, on the screen, so that it lies whole on the screen and under none of the
/// HUD's controls and bars, nor on the markers that show the way or the labels placed before it in this frame, in
/// pixels: the shortest such move, so that it stays beside what it names. Where none can be had it stays on the
/// screen; a label wider than the screen is left. The place that it moves to is kept from the labels placed after it.
engine::Vec2 RoomOnScreen(const engine::Box2& label);

/// Where the label at and below `root`, `leaveOut` and what is below it aside, shows, in pixels; nothing when any of
/// it lies behind the camera.
std::optional<engine::Box2> ScreenBoxOfWorldLabel(const engine::Node& root, const engine::Camera& camera,
                                                  const engine::Node* leaveOut = nullptr);

/// Where the models at and below `body` show, in pixels; nothing when any of them lies behind the camera or there is
/// none.
std::optional<engine::Box2> ScreenBoxOfBody(const engine::Node& body, const engine::Camera& camera);

}  // namespace game
