// What a weapon's reach, given in centimetres, makes of it.
#pragma once

#include "framework/items/prop.h"

namespace game {

/// A gun is fired from the aiming view only.
inline bool IsGun(const WeaponProp& weapon) { return weapon.atkDis >= 400; }
/// Its blow strikes whatever stands around the player; a weapon of longer reach shoots.
inline bool StrikesInMelee(const WeaponProp& weapon) { return weapon.atkDis <= 300; }

// Both count whole metres only.

// NOLINTBEGIN(bugprone-integer-division)
inline float MeleeMetres(const WeaponProp& weapon) { return static_cast<float>(weapon.atkDis / 100); }
inline float ShotMetres(const WeaponProp& weapon) { return static_cast<float>(weapon.atkDis / 1000); }
// NOLINTEND(bugprone-integer-division)

}  // namespace game
