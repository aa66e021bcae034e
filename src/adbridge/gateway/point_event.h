#pragma once

namespace game {

/// The names of the analytics events that `ADManager::onEvent` reports.
struct PointEvent {
  static constexpr const char* enterGame = "enterGame";
  static constexpr const char* loading = "loading";
  static constexpr const char* startGame = "startGame";
  /// Followed by the mission's id.
  static constexpr const char* finshMisson = "finshMisson_";
  static constexpr const char* pickUpItem = "pickUpItem";
  /// Followed by the name of the creature's node.
  static constexpr const char* killAnimal = "killAnimal_";
  static constexpr const char* openKnapsack = "openKnapsack";
  static constexpr const char* openSetting = "openSetting";
  static constexpr const char* openMail = "openMail";
  static constexpr const char* openShop = "openShop";
};

}  // namespace game
