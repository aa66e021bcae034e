/*
 * Fixtures that run the game through a playtest::Player and give tests its save files, texts and
 * toasts. MenuTest starts the player and steps it once; the fixtures derived from it then change
 * the running game in their constructors, NewRecordTest by beginning a new record and IslandTest
 * by starting in GameScene.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/panels/toast.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "playtest/player.h"

namespace game {

inline void WriteText(const std::filesystem::path& file, std::string_view text) { std::ofstream(file) << text; }

/// The real game, standing in its menu.
class MenuTest : public testing::Test {
 protected:
  explicit MenuTest(playtest::Options options = {}) : player(std::move(options)) { player.Step(); }

  std::filesystem::path ProgressFile() const { return player.DataFolder() / "json_saveModuleData.json"; }
  std::filesystem::path SettingsFile() const { return player.DataFolder() / "json_saveSystemData.json"; }
  // A missing file gives the words "no file", so a comparison fails with a readable text.
  std::string ProgressText() const { return engine::ReadFile(ProgressFile()).value_or("no file"); }
  // Parses what is on disk, so changes in Progress() show only once they are saved.
  SaveModuleData SavedProgress() const {
    return engine::Read<SaveModuleData>(engine::ParseJson(ProgressText(), "save.json"));
  }

  const std::string& TextAt(std::string_view path) {
    return player.WaitFor(path).Require<engine::ui::Text>().GetText();
  }
  /// Those on the screen, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const Toast* toast : UI().Canvas().GetAllInChildren<Toast>()) {
      texts.push_back(toast->GetNode().Require<engine::ui::Text>("Text").GetText());
    }
    return texts;
  }

  playtest::Player player;
};

/// The same with a new game's record set up.
class NewRecordTest : public MenuTest {
 protected:
  NewRecordTest() { DataManager::instance->InitGameModuleData(true); }
};

inline playtest::Options InGameScene() {
  playtest::Options options;
  options.scene = "GameScene";
  return options;
}

/// A game started straight on the island, past the tutorial and its opening lines.
class IslandTest : public MenuTest {
 protected:
  IslandTest() : MenuTest(InGameScene()) {
    // Set before Restart, so that the restarted game begins from this step; the wait lets the
    // dialog open before it is hidden.
    Progress().guideStep = 13;
    player.Restart();
    player.Wait(0.5);
    UI().HidePnael("DialogPanel");
  }
};

}  // namespace game
