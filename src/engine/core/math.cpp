/*
 * Does the arithmetic of directions, angles, rotations and boxes, taking and giving degrees but
 * working in radians inside. Normalized turns a vector too short to have a direction into exact
 * zero, and other functions compare with that zero to catch a missing direction. Nothing is
 * remembered between calls: the velocity that SmoothDamp needs next time is kept by its caller.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6F;

float WrapDegrees(float degrees) {
  // Rounding down also brings negative angles into range: -90 becomes -90 + 360 = 270.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // Rounding noise just below 0 must not read as a full turn.
  return wrapped > 360 - 1e-4F ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(unit, std::abs(unit.y) < 0.9F ? kRight : kForward)); }

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : kZero;
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (Normalized(a) == kZero || Normalized(b) == kZero) return 0;
  // The arctangent stays accurate near 0 and 180 degrees, where an arccosine would not, and the
  // lengths of both vectors cancel out.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  const float delta = WrapDegrees(to - from);
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
  // Landing on `to` when it is within one step avoids overshooting and then swinging around it.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  if (angle == 0) return from;
  // A step of 30 in a turn of 90 blends a third of the way; Slerp holds the share to 1, so a
  // larger step does not overshoot.
  return Slerp(kNoRotation, FromToRotation(from, to), maxDegrees / angle) * from;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  if (smoothSeconds <= kTiny) {
    velocity = 0;
    return target;
  }
  // The exact solution of x'' = -2 w x' - w^2 x over this time.
  const float w = 2 / smoothSeconds;
  const float offset = current - target;
  const float slope = velocity + w * offset;
  const float decay = std::exp(-w * deltaSeconds);
  // This is the derivative of the position returned below. Since the solution is exact, two half
  // steps give the same result as one whole step, apart from rounding.
  velocity = (velocity - w * slope * deltaSeconds) * decay;
  return target + (offset + slope * deltaSeconds) * decay;
}

Quat FromEuler(Vec3 angles) {
  // The rightmost factor acts first; ToEuler takes its angles apart on the basis of this order.
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[2] is the turned forward axis and `level` its length along the ground. Near zero, the usual
  // yaw and roll formulas would see only rounding noise.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, level);
  // Looking straight up or down, yaw and roll are one turn: call it yaw.
  const bool vertical = level < 1e-4F;
  const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
  const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
  return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  // `forward` runs along `up`, which leaves the right axis undefined.
  if (right == kZero) return FromToRotation(kForward, forward);
  // The up axis is worked out anew, so the three axes are perpendicular even when `up` leans.
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const float angle = AngleBetween(from, to);
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  if (axis == kZero && angle > 90) return AngleAxis(180, AnyPerpendicular(Normalized(from)));
  return AngleAxis(angle, axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns of the rotation means that a point is scaled first, then turned, then
  // moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Center and Size are zero for an empty box, so without this it would turn into a point.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5F;
  // Absolute values give the reach without visiting eight corners: a half size of 1 turned 45
  // degrees about y reaches 1.41 along x.
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
