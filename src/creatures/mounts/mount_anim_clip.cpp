/*
 * Entering or leaving the hooked animation state sets or clears the mount's attack flag, but only
 * while it is ridden, so a follower's own attacks leave the flag alone.
 */
#include "creatures/mounts/mount_anim_clip.h"

#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"

namespace game {

namespace {

void SetRiddenAttack(const engine::Animator& animator, bool isAttack) {
  auto* mount = animator.GetNode().Get<MountCtrl>();
  if (mount && mount->mountAI->isRide) mount->isAttack = isAttack;
}

}  // namespace

void MountAnimClip::OnStateEnter(engine::Animator& animator, std::string_view) { SetRiddenAttack(animator, true); }

void MountAnimClip::OnStateLeave(engine::Animator& animator, std::string_view) { SetRiddenAttack(animator, false); }

}  // namespace game
