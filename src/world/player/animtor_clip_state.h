#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "world/player/player_ctrl.h"

namespace game {

/// The hook on the player's attack, gathering, hit and roll states: leaving one ends the animation lock.
class AnimtorClipState : public engine::StateHook {
 public:
  void OnStateLeave(engine::Animator& animator, std::string_view state) override {
    if (auto* player = animator.GetNode().Get<PlayerCtrl>()) player->OnLockingStateLeft(state);
  }
};

}  // namespace game
