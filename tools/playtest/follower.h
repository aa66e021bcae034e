#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

/// Plays like someone who has never seen the game and cannot read it: he touches where the tutorial's finger
/// points, walks where the marker leads, and sends away whatever dialog is in the way. He knows nothing of the steps.
class Follower {
 public:
  /// He reads each page of a dialog for `readSeconds` before he taps it away.
  explicit Follower(Player& player, double readSeconds = 0) : player(player), readSeconds(readSeconds) {}

  /// Goes on until that step of the tutorial has begun and no dialog is left.
  void ReachStep(int step, double seconds = 240);
  /// Does the one thing that the screen asks for now, or waits a moment.
  void Act();
  /// Walks to the marked thing, or until a screen opens on the way.
  void WalkToMarker();

 private:
  /// The first of the buttons that a touch would reach.
  std::optional<std::string_view> Touchable(std::span<const std::string_view> paths) const;
  std::optional<engine::Vec2> FingerTip() const;
  void FollowFinger();
  void FollowDrag();
  void TurnCamera();

  Player& player;
  double readSeconds;
  /// Turns in a row in which the screen asked for nothing.
  int idleTurns = 0;
  /// How often he has stepped aside, which he does in a new direction each time.
  int stepsAside = 0;
};

}  // namespace playtest
