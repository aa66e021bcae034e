// The steps of the tutorial in which the common panels play a part.
#pragma once

namespace game {

/// The player makes a stone axe, and then a stone pickaxe, on the tabbed frame.
inline constexpr int kAxeLesson = 2;
inline constexpr int kPickaxeLesson = 6;

inline bool IsEquippingLesson(int guideStep) { return guideStep == kAxeLesson || guideStep == kPickaxeLesson; }

}  // namespace game
