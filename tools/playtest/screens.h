#pragma once

#include <functional>
#include <string_view>

#include "playtest/player.h"

namespace game {
enum class PropID;
}

namespace playtest {

/// Works the game's screens while rewards, story pages and offers come up by themselves, which it sends away.
/// Its paths start below the canvas.
class Screens {
 public:
  explicit Screens(Player& player) : player(player) {}

  bool IsShown(std::string_view path) const;
  bool IsInterrupted() const;
  /// Claims rewards plainly, reads the story and declines offers, until none is left.
  void Dismiss();

  void Tap(std::string_view path);
  /// Taps again when something that came up at that instant took the touch.
  void TapUntil(std::string_view path, const std::function<bool()>& done);
  void Open(std::string_view button, std::string_view screen);
  void Close(std::string_view screen);
  /// Says yes to the question that a tap on the button brings up.
  void Confirm(std::string_view button);
  /// Says yes to the question that is up.
  void Agree();
  /// Scrolls the list that holds the node, if any, until it can be touched.
  void ScrollTo(std::string_view path);
  /// Selects the item's first cell in an item list.
  void Select(std::string_view list, game::PropID item);

 private:
  Player& player;
  /// Any other question, such as that of a pad stepped on in a fight, is declined.
  bool isAsking = false;
};

}  // namespace playtest
