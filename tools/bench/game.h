// The games that the benchmarks play.
#pragma once

#include <string>

#include "engine/platform/files.h"
#include "framework/save/save_records.h"
#include "playtest/player.h"

namespace bench {

/// Past the tutorial, and too sturdy to die during a measurement.
game::SaveModuleData Veteran();

/// A game that starts from `save`.
struct Game {
  explicit Game(const game::SaveModuleData& save, std::string scene = "GameScene");

  playtest::Options Prepare(const game::SaveModuleData& save, std::string scene) const;

  engine::TemporaryFolder folder;
  playtest::Player player;
};

}  // namespace bench
