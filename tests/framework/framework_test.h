/*
 * Gives a test a running game without an island scene. The constructor calls Start, and a test may
 * call it again with other settings to restart on the same folder, so files saved before are still
 * there.
 */
#pragma once

#include <optional>

#include "framework/app/game_manager.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"
#include "support/engine_test.h"

namespace game {

/// The managers on an empty canvas, with a new game begun.
class FrameworkTest : public testing::Test {
 protected:
  using enum PropID;
  using Node = engine::Node;

  FrameworkTest() { Start(); }

  void Start(std::string_view settings = "") {
    // The old game must end before the settings are replaced and a new one starts.
    player.reset();
    EXPECT_FALSE(engine::ReplaceFile(File("settings.yaml"), settings));
    player.emplace(playtest::Options{.dataFolder = folder.Path(), .settingsFile = File("settings.yaml"), .scene = ""});
    engine::Instantiate("Kit/Screen").SetName("Canvas");
    GameManager::CreatePersistentObjects();
    Data().InitGameModuleData(true);
    player->Wait(kSplashSeconds);
  }

  // Valid once Start has created the persistent objects.
  static DataManager& Data() { return *DataManager::instance; }
  static Node& Make(std::string_view yaml, Node* parent = nullptr) {
    return engine::Template::FromYaml("node", yaml)->Instantiate(parent);
  }
  std::filesystem::path File(std::string_view name = "json_saveModuleData.json") const { return folder.Path() / name; }

  static constexpr double kSplashSeconds = 3;

  // Declared before the player, so it is destroyed after it and the game can still reach its files
  // while closing.
  engine::TemporaryFolder folder;
  std::optional<playtest::Player> player;
};

}  // namespace game
