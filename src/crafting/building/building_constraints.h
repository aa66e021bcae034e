#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/physics/queries.h"

namespace game {

/// The free-build pieces, by the names of their objects, templates and records.
namespace piece {
inline constexpr std::string_view kFoundation = "Roof_Metal";
inline constexpr std::string_view kWall = "Wall_Wood";
inline constexpr std::string_view kDoorway = "Doorway_Wood";
inline constexpr std::string_view kWindow = "Window Frame_Wood";
inline constexpr std::string_view kFloor = "Floor_Wood";
inline constexpr std::string_view kStairs = "Stairs_Wood";

inline bool IsWall(std::string_view name) { return name == kWall || name == kDoorway || name == kWindow; }
inline bool IsPiece(std::string_view name) {
  return IsWall(name) || name == kFoundation || name == kFloor || name == kStairs;
}
}  // namespace piece

/// Where things may be built. Each rule moves the carried object to where `aim` points, snaps it to a socket of the
/// pieces that stand there, and answers whether it may be put down.
///
/// A piece's sockets are its children, by index: 0 holds those for walls on a foundation or floor; 1 those for
/// foundations and floors; 2 is the socket for stairs on a foundation or floor, and on a wall holds those for
/// further walls; 3 holds a plain wall's sockets for stairs.
class BuildingConstraints {
 public:
  using Colliders = std::span<engine::Collider* const>;

  /// What keeps a building from where it is aimed, for the player to see while its ghost is red.
  struct Hindrance {
    /// The nearest of what stands in its room.
    engine::Node* obstacle = nullptr;
    bool isSteep = false;
  };

  /// How far from the camera the player can build or demolish, in metres.
  static constexpr float kReach = 10;

  /// A building from the knapsack stands on gentle, free ground and tilts with it. A refusal is told in `why`.
  static bool ItemBuilding(engine::Node& carried, const engine::Ray& aim, Hindrance* why = nullptr);
  static bool Foundation(engine::Node& carried, const engine::Ray& aim);
  static bool WoodWall(engine::Node& carried, const engine::Ray& aim);
  /// A floor only ever hangs on a wall.
  static bool Floor(engine::Node& carried, const engine::Ray& aim);
  /// Stairs face as their socket does, so a pending turn is spent on the socket.
  static bool Stairs(engine::Node& carried, const engine::Ray& aim, bool& isRotate);

  /// Whether one of the others stands too near to the piece, measured by the piece's width or else its height.
  static bool IsOverrideOtherObj(Colliders others, const engine::Node& carried, bool isWidth);
  /// Of equally near ones, the first.
  static engine::Node& GetNearestPoint(Colliders others, const engine::Node& carried);
  static engine::Node& GetNearestPoint(const engine::Node& sockets, const engine::Node& carried);
};

}  // namespace game
