/*
 * Decides for each touch whether the mask keeps it, and moves the tutorial on when a finger is
 * lifted on the target.
 */
#include "progression/tutorial/guidance_event_penetrate.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {

namespace {

std::int64_t Frame() { return engine::World::Current().GetTime().frame; }

bool WasFingerLiftedAt(engine::Vec2 pixel) {
  return std::ranges::any_of(engine::GetInput().TouchEvents(), [&](const engine::TouchEvent& event) {
    return event.phase == engine::TouchPhase::Ended && event.position == pixel;
  });
}

}  // namespace

void GuidanceEventPenetrate::SetTargetImage(engine::ui::Image* target, bool linear) {
  _targetImage = target;
  isLinear = linear;
}

void GuidanceEventPenetrate::Arm() {
  canTouch = true;
  armedFrame = Frame();
}

bool GuidanceEventPenetrate::TakesTouch(engine::Vec2 pixel) const {
  // True means the mask keeps the touch: without a target it keeps all, and with one but unarmed
  // it lets all through.
  if (!_targetImage) return true;
  if (!canTouch) return false;
  if (!_targetImage->GetRect().ContainsScreenPoint(pixel)) return true;

  if (Frame() > armedFrame && WasFingerLiftedAt(pixel)) {
    // Cleared first, so that asking again about the same lift does not skip a step.
    canTouch = false;
    auto& director = GetNode().Require<GuidanceMananger>();
    isLinear ? director.ShowNextGuide() : director.CurrentMissonNextGuideStep();
  }
  return false;
}

}  // namespace game
