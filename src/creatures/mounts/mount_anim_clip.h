#pragma once

#include "engine/anim/animator.h"

namespace game {

/// On the attack states of a creature's state machine: a ridden mount cannot be steered while one plays.
class MountAnimClip final : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, std::string_view state) override;
  void OnStateLeave(engine::Animator& animator, std::string_view state) override;
};

}  // namespace game
