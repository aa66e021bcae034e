#pragma once

#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "playtest/player.h"

namespace game {
class EnemyAI;
}

namespace playtest {

/// Goes after the nearest living creature of one name, hidden by the view rule or not, with the stick, the camera
/// and the HUD's buttons. He neither dodges nor keeps his distance, so what he can beat, a person can.
class Hunter {
 public:
  Hunter(Player& player, std::string_view name);
  Hunter(Player& player, game::EnemyAI& creature);

  /// Walks until the creature is this near, along the ground.
  void Approach(float metres);
  /// Attacks until it falls, or he has hurt it that many times. He takes his quick item when he is badly hurt.
  void Hunt(int mostHits);

 private:
  float Gap() const;
  float Reach() const;
  /// Whether hit points lost at once are the work of a blow of his, or of the mount that he rides.
  static bool IsOwnBlow(int lost);
  /// Drags the camera a step towards the creature; true once the crosshair is on it.
  bool Aim();
  /// Whether the crosshair is on the creature, or on a living one that stands before it.
  bool IsTargetWorthAShot() const;
  /// The yaw and pitch, in degrees, that would put the crosshair on the creature.
  engine::Vec2 TurnToPrey() const;
  void DragCamera(engine::Vec2 turn);
  void Face();
  [[noreturn]] void Fail(std::string_view why) const;

  Player& player;
  std::string name;
  engine::Handle<game::EnemyAI> prey;
};

/// Whether some creature of that name is in the condition: the name of a state of its machine,
/// or "fainted", "finished", "dizzy", "burning" or "frozen".
bool IsAnyCreature(std::string_view name, std::string_view condition);

}  // namespace playtest
