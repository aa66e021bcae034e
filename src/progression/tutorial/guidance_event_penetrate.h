#pragma once

#include <cstdint>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace game {

/// Beside the tutorial's mask: lets through only the touches on the highlighted target, and moves the tutorial on
/// when a finger is lifted there. That happens before the target hears of the tap, so the screen that answers it
/// already sees the next `currentStep`.
class GuidanceEventPenetrate : public engine::Component, public engine::ui::TouchFilter {
 public:
  /// With `linear`, a tap on the target only draws its highlight again.
  void SetTargetImage(engine::ui::Image* target, bool linear);
  /// From the next frame on, the mask holds back every touch beside the target.
  void Arm();
  void Disarm() { canTouch = false; }

  bool TakesTouch(engine::Vec2 pixel) const override;

 private:
  engine::Handle<engine::ui::Image> _targetImage;
  bool isLinear = false;
  mutable bool canTouch = false;
  std::int64_t armedFrame = 0;
};

}  // namespace game
