#pragma once

namespace game {

/// Figures that several screens share.
struct Variable {
  // What fills the bars of an item's information panel.
  static constexpr int weaponMaxAtkValue = 100;
  static constexpr int equipmentMaxDesValue = 100;
  static constexpr int weaponMaxHp = 300;
  static constexpr int equipmentMaxHp = 300;

  /// In gold.
  static constexpr int mysteryBoxPrice = 300;
  /// Seconds between free draws.
  static constexpr int mysteryBoxFreeTime = 900;
};

}  // namespace game
