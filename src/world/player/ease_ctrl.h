#pragma once

#include "engine/scene/component.h"

namespace game {

class PlayerCtrl;

/// Turns the player towards what is being gathered, or struck with a melee weapon,
/// and steps him back from a rock or trunk that stands too near for the tool's swing.
class EaseCtrl : public engine::Component {
 public:
  /// One turning step about the vertical, of at most `maxAngle` radians.
  void RotateToTarget(const engine::Node& target, float maxAngle);

  void OnCreate() override;
  void OnFrame() override;

 private:
  void MakeRoomForTool();

  engine::Handle<PlayerCtrl> playerCtrl;
};

}  // namespace game
