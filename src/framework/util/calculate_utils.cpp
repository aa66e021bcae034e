/*
 * Small stateless helpers for times, angles, ranges and searches in the node tree.
 */
#include "framework/util/calculate_utils.h"

#include "engine/platform/platform.h"

namespace game {

using engine::Node;
using engine::Vec3;

std::string CalculateUtils::GetSoleID() {
  const engine::DateTime now = engine::Platform::Current().GetCalendar().LocalNow();
  return fmt::format("{}:{}:{}:{}:{}:{}", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

std::string CalculateUtils::NumberToMinute(int num) {
  // There is no hour part: 125 gives 2分05秒 and 3600 gives 60分00秒.
  return num <= 0 ? "0分0秒" : fmt::format("{}分{:02}秒", num / 60, num % 60);
}

float CalculateUtils::GetForwardVector3Angle(const Node& forwardOrigin, const Node& move) {
  return GetVectorAngle(forwardOrigin.Forward(), move.Position() - forwardOrigin.Position());
}

float CalculateUtils::GetVectorAngle(Vec3 vectorA, Vec3 vectorB) {
  const float angle = engine::AngleBetween(vectorA, vectorB);
  // The angle between two vectors has no sign, so the y of their cross product supplies it. From
  // (0,0,1) to (1,0,0) that y is 1 and the angle stays positive.
  return glm::cross(vectorA, vectorB).y < 0 ? -angle : angle;
}

Vec3 CalculateUtils::Look2DTargetAngle(const Node& playerTrans, Vec3 targetPos) {
  const Vec3 offset = targetPos - playerTrans.Position();
  const float roll = playerTrans.Euler().z;
  // atan2 measures from the x axis while the arrow points up, hence the 90: a target straight to
  // the right gives 0 - 90 = -90.
  float turn = std::atan2(offset.y, offset.x) * engine::kRadToDeg - 90 - roll;
  if (turn > 180) turn -= 360;
  return {0, 0, roll + turn};
}

float CalculateUtils::SwitchNumberExtent(float old_value, float old_min, float old_max, float new_min, float new_max) {
  // Nothing is clamped: 15 taken from 0..10 to 0..100 gives 150. old_min and old_max must differ,
  // as their difference is the divisor.
  return new_min + (old_value - old_min) / (old_max - old_min) * (new_max - new_min);
}

Node* CalculateUtils::FindChlidInAll(const Node& parent, std::string_view targetName) {
  if (Node* found = parent.Find(targetName)) return found;
  for (const Node* child : parent.Children()) {
    if (Node* found = FindChlidInAll(*child, targetName)) return found;
  }
  return nullptr;
}

}  // namespace game
