#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace game {

struct CalculateUtils {
  /// The local time as "2024:3:7:9:5:3", so unique only to the second.
  static std::string GetSoleID();
  /// Seconds as "1分05秒".
  static std::string NumberToMinute(int num);

  /// The angle from where `forwardOrigin` faces to `move`, in degrees; negative to the left.
  static float GetForwardVector3Angle(const engine::Node& forwardOrigin, const engine::Node& move);
  static float GetVectorAngle(engine::Vec3 vectorA, engine::Vec3 vectorB);
  /// The angles that make an upward arrow on the screen point at `targetPos`.
  static engine::Vec3 Look2DTargetAngle(const engine::Node& playerTrans, engine::Vec3 targetPos);

  /// Maps a value from one range onto another.
  static float SwitchNumberExtent(float old_value, float old_min, float old_max, float new_min, float new_max);
  /// Looks for the path below `parent`, then below each of its descendants, depth first.
  static engine::Node* FindChlidInAll(const engine::Node& parent, std::string_view targetName);
};

}  // namespace game
