#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/save/save_records.h"

namespace game {

/// Owns the two saved records for the whole run. Whoever changes one asks for it to be saved, whole and at once.
class DataManager : public engine::Component {
 public:
  static inline engine::Handle<DataManager> instance;

  /// Loads the configuration tables, then the settings unless another version saved them. A settings file that is
  /// not read is kept aside, as json_saveSystemData.json.unreadable.
  void OnCreate() override;

  /// When the file cannot be written the old one stays, the player is told once, and play goes on.
  void SaveGameData(SaveType saveType);
  /// False when the file cannot be read; the record then stays as it is, and so does the file, except that an
  /// unreadable settings file is moved aside, as json_saveSystemData.json.unreadable. A missing file is no failure.
  bool LoadGameData(SaveType saveType);
  static bool HasSaveFile(SaveType saveType);

  /// Sets the progress record up for play: a fresh one, or else the saved one with whatever it lacks filled in.
  /// False, with a toast, when the saved one cannot be read. A fresh one keeps such a file aside, as
  /// json_saveModuleData.json.unreadable, before it is first saved.
  bool InitGameModuleData(bool isReset);
  void InitData();

  /// Whether the mission's opening lines were read to their end in this game. A game that goes on tells them again
  /// only while they were not, so that the player is not shown what he has just read.
  static bool HasReadOpeningLines(int missionId);
  static void MarkOpeningLinesRead(int missionId);

  /// Adds to the purse, or spends from it. Refuses to go below 0, and then offers the gold gift bag.
  bool UpdateGold(int count);
  /// Tells the player when it is not.
  bool IsGoldEnough(int count);
  // Each adds to the value, within 0 and its maximum, and saves.
  void UpdateFoodFull(int value);
  void UpdateMoisture(int value);
  void UpdatePlayerHp(int value);

  /// Enters a creature in the book and shows the news; false when it is there already.
  bool UpdateZooItemBookData(PropID propID);
  /// The rewards that wait in the creature book.
  int GatZooItemBookToReceiveCount() const;

  SaveModuleData saveModuleData;
  SaveSystemData saveSystemData;
  std::string saveVersion = "default2.0.0";
  /// The recipe lists of the crafting screens. Never saved.
  KnapsackDataList knapsackDataList;

 private:
  void CompleteProgress();
  void UpdateNeed(int& need, int change, int maximum, std::string_view complaint, std::string_view plea);

  /// Keeps a progress file that could not be read from being replaced by a record that was never loaded.
  bool isProgressFileUnread = false;
  /// The same for a settings file that could not be read, nor be kept aside.
  bool isSettingsFileUnread = false;
  bool hasToldOfSaveFailure = false;
};

inline SaveModuleData& Progress() { return DataManager::instance->saveModuleData; }
inline SaveSystemData& Settings() { return DataManager::instance->saveSystemData; }
inline void SaveProgress() { DataManager::instance->SaveGameData(SaveType::SaveModuleData); }
inline void SaveSettings() { DataManager::instance->SaveGameData(SaveType::SaveSystemData); }

}  // namespace game
