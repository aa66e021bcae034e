#pragma once

#include "engine/scene/component.h"

namespace game {

/// Carries the player to the boss area that its node is named after, or back to the island.
class TeleportPad : public engine::Component {
 public:
  /// Asks whether the player wants to go.
  void Offer();

 private:
  void WindUp();
  void Carry();
};

}  // namespace game
