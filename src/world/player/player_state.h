#pragma once

namespace game {

enum class PlayerState { Idle, Walk, Run, Atk, Pickup, Ride, Hit, Die };

/// The free view, the aiming view over the shoulder, and the view in which buildings are placed.
enum class ViewState { Overall, AtkHalf, BulidingHalf };

/// The layers of the player's state machine, in order.
struct AnimLayer {
  static constexpr int Anim_Move = 0;
  static constexpr int Anim_RHand = 1;
  static constexpr int Anim_BothHands = 2;
  static constexpr int Anim_AllBody = 3;
  static constexpr int Anim_UpperBody = 4;
  static constexpr int Anim_UpperBody_Gun = 5;
};

}  // namespace game
