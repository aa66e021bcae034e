#pragma once

namespace game {

/// What a creature or a boss is doing. `Die` also covers a creature that has only fainted.
enum class AIState {
  Idle,
  Patrol,
  ReadyToChase,
  Chase,
  ChaseOver,
  Attack,
  Escape,
  ReadyToEscape,
  EscapeOver,
  Hurt,
  Die,
  Dizzy,
  FlyIdle,
  TakeOff,
  Land,
  Move,
  Skill,
};

}  // namespace game
