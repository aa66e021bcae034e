#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace game {

/// A boss's home. It is the template "Scene/" + `name`, put far out to sea, beyond the camera's reach.
struct BossArea {
  /// All of an area lies within this distance of its position.
  static constexpr float kRadius = 50;

  std::string_view name;
  /// What the player is told of the place and of its boss.
  std::string_view title, bossTitle;
  engine::Vec3 position;
};

inline constexpr std::array<BossArea, 3> kBossAreas{{
    {"Long_Hall", "幽暗长廊", "黑骑士", {-100, 0, -900}},
    {"Crystal_Caves", "水晶洞穴", "地狱狼", {0, 0, -900}},
    {"Goblin_Cave", "龙穴", "火龙", {100, 0, -900}},
}};

inline const BossArea* FindBossArea(std::string_view name) {
  const auto found = std::ranges::find(kBossAreas, name, &BossArea::name);
  return found == kBossAreas.end() ? nullptr : &*found;
}

}  // namespace game
