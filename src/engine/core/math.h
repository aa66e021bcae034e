// Space: metres; y up, +z forward, +x right. Angles are degrees, applied roll, pitch, yaw;
// positive pitch looks down and positive yaw turns right. Screen y grows upwards.
#pragma once

#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// Blends from `from` to `to`; `t` is held within 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// The unit vector of `v`, or zero when `v` has no direction.
Vec3 Normalized(Vec3 v);
/// `v` laid on the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
/// The shortest signed turn from one angle to another, within -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Turns the direction `from` towards `to`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
/// Eases towards `target` like a critically damped spring; `velocity` carries the motion between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

/// The rotation of (pitch, yaw, roll).
Quat FromEuler(Vec3 angles);
/// (pitch, yaw, roll), each within 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that faces `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Spherical blend; `t` is held within 0..1.
Quat Slerp(Quat from, Quat to, float t);

/// A position, rotation and scale.
struct Transform {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;

  Mat4 Matrix() const;
};

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? kZero : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
  void Include(Vec3 point);
  Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle.
struct Box2 {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The area of the part that the two share.
  float OverlapArea(const Box2& other) const {
    const Vec2 shared = glm::max(glm::min(max, other.max) - glm::max(min, other.min), Vec2(0));
    return shared.x * shared.y;
  }
  friend bool operator==(const Box2&, const Box2&) = default;
};

/// What two boxes share; its size is negative in a direction in which they do not meet.
inline Box2 Intersection(const Box2& a, const Box2& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace engine
