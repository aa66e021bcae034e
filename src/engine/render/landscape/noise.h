#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A number from -1 to 1 that depends only on the cell and the seed.
inline float CellNoise(IVec2 cell, std::uint32_t seed) {
  std::uint32_t hash =
      static_cast<std::uint32_t>(cell.x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(cell.y) * 0x85EBCA77U;
  hash = (hash ^ hash >> 15U ^ seed * 0xC2B2AE3DU) * 0x2C1B3C6DU;
  hash = (hash ^ hash >> 12U) * 0x297A2D39U;
  return static_cast<float>((hash ^ hash >> 15U) & 0xFFFFU) / 32767.5F - 1;
}

/// Rolls smoothly between -1 and 1, with about one hill or hollow in each unit.
inline float SmoothNoise(Vec2 point, std::uint32_t seed) {
  // Turned against the axes, whose grid would otherwise show.
  const Vec2 turned(0.8F * point.x + 0.6F * point.y, 0.8F * point.y - 0.6F * point.x);
  const IVec2 cell = glm::floor(turned);
  const Vec2 t = glm::smoothstep(0.0F, 1.0F, turned - Vec2(cell));
  const auto row = [&](int z) { return glm::mix(CellNoise({cell.x, z}, seed), CellNoise({cell.x + 1, z}, seed), t.x); };
  return glm::mix(row(cell.y), row(cell.y + 1), t.y);
}

/// The same with finer detail on top.
inline float RuggedNoise(Vec2 point, std::uint32_t seed) {
  return 0.72F * SmoothNoise(point, seed) + 0.28F * SmoothNoise(point * 2.7F, seed + 1);
}

}  // namespace engine
