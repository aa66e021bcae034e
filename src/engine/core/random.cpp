/*
 * Turns one 64-bit state into whole numbers, floats and random points, with Next() as the single
 * source of bits.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

// A counter passed through a bit mixer, so that neighbouring seeds give unrelated numbers.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Int(int min, int max) {
  // An empty range returns here without drawing, so the sequence doesn't advance.
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
  constexpr int kMantissaBits = 24;
  // The top 24 bits fit a float exactly, so the scaled fraction runs from 0 to just under 1.
  return min + (max - min) * std::ldexp(static_cast<float>(Next() >> (64 - kMantissaBits)), -kMantissaBits);
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Float(0, 2 * kPi);
  // Without the square root, points would crowd towards the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

}  // namespace engine
