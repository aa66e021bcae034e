#include "framework/save/data_manager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "adbridge/gateway/ad_manager.h"
#include "engine/platform/platform.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/json_mangaer.h"
#include "framework/save/save_checks.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/mission_manager.h"
#include "progression/rewards/reward_type.h"

namespace game {
namespace {

constexpr std::string_view kVersionKey = "saveVersion";
/// The mission whose opening lines were read last, kept beside the save since its record has no place for it.
constexpr std::string_view kOpeningLinesReadKey = "openingLinesRead";
constexpr float kGoldOfferDelay = 1;
/// Below this the player complains of hunger or thirst.
constexpr int kComplaintLevel = 20;
constexpr int kDebugPenLevel = 3;
/// Of the settings, which are small; the progress keeps only its latest unreadable file.
constexpr int kSettingsKeptAside = 100;

std::string_view FileName(SaveType saveType) {
  return saveType == SaveType::SaveModuleData ? PathData::json_saveModuleData : PathData::json_saveSystemData;
}

template <class Record>
bool Load(Record& record, std::string_view fileName, void (*checkDocument)(const engine::Value&) = nullptr) {
  try {
    if (std::optional<Record> loaded = JsonMangaer::LoadJsonData<Record>(fileName, checkDocument)) {
      CheckLoaded(*loaded);
      record = std::move(*loaded);
    }
    return true;
  } catch (const engine::DataError& error) {
    fmt::print(stderr, "The save {} cannot be read: {}\n", fileName, error.what());
    return false;
  }
}

/// Moves a file that was not read out of the way of the next save, under a name that says so, so that nothing of it
/// is lost. Up to `copies` of them are kept under names of their own; a single copy replaces an older one. False when
/// it cannot be moved.
bool KeepAside(std::string_view fileName, int copies) {
  const std::filesystem::path path = JsonMangaer::PathOf(fileName);
  std::error_code error;
  for (int number = 1; number <= copies; ++number) {
    auto aside = std::filesystem::path(path) += number == 1 ? ".unreadable" : fmt::format(".unreadable-{}", number);
    if (copies > 1 && std::filesystem::exists(aside, error)) continue;
    if (!error) std::filesystem::rename(path, aside, error);
    if (error) break;
    fmt::print(stderr, "It is kept as {}, and the next save starts afresh.\n", aside.filename().string());
    return true;
  }
  fmt::print(stderr, "It cannot be kept aside{}, and stays as it is.\n", error ? ": " + error.message() : "");
  return false;
}

/// A write that failed for want of room, which the player can mend.
bool IsOutOfRoom(std::error_code error) {
  return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
         error == std::error_condition(EDQUOT, std::generic_category());
}

void PadStates(std::vector<int>& states, std::size_t tableLength) {
  states.resize(std::max(states.size(), tableLength), RewardState::kOpen);
}

/// A pocket saved with fewer slots than its rows hold would refuse every pick-up as full.
void PadToRows(KnapsackData& container) {
  container.AppendEmptySlots(container.row * container.lineNum - container.SlotCount());
}

}  // namespace

void DataManager::OnCreate() {
  if (!instance) instance = this;
  PropData::InitDataConfigs();

  // The key names the version that saved the settings. A store without it was lost, which is no new version, so a
  // settings file that reads as a record of this version is taken all the same.
  engine::KeyValueStore& store = engine::Platform::Current().Store();
  if (const std::string version = store.GetString(kVersionKey); version.empty() || version == saveVersion) {
    LoadGameData(SaveType::SaveSystemData);
  } else {
    engine::Log("重置系统数据");
    if (HasSaveFile(SaveType::SaveSystemData)) {
      fmt::print(stderr, "The save {} is of the version {}, and is not read.\n", PathData::json_saveSystemData,
                 version);
      isSettingsFileUnread = !KeepAside(PathData::json_saveSystemData, kSettingsKeptAside);
    }
  }
  store.SetString(kVersionKey, saveVersion);
  SoundManager::ShadowCtrl(saveSystemData.isShowShadow);
}

void DataManager::SaveGameData(SaveType saveType) {
  std::error_code error;
  if (saveType == SaveType::SaveModuleData && !isProgressFileUnread) {
    error = JsonMangaer::SaveJson(saveModuleData, FileName(saveType));
  } else if (saveType == SaveType::SaveSystemData && !isSettingsFileUnread) {
    error = JsonMangaer::SaveJson(saveSystemData, FileName(saveType));
  }
  if (!error || std::exchange(hasToldOfSaveFailure, true)) return;
  fmt::print(stderr, "The save {} cannot be written to {}: {}\n", FileName(saveType),
             JsonMangaer::PathOf(FileName(saveType)).string(), error.message());
  // Only a want of room is the player's to mend; anything else is said plainly.
  const char* toast = IsOutOfRoom(error) ? "存档失败，请检查存储空间" : "存档失败";
  // A save may come from a panel that is going with its scene, so the toast waits for the next frame.
  CallLater("TellOfSaveFailure", 0, [toast] { UI().ShowToast(toast, false); });
}

bool DataManager::LoadGameData(SaveType saveType) {
  if (saveType == SaveType::SaveSystemData) {
    // The settings are saved from many places, and play goes on without them, so the file goes aside.
    const bool isLoaded = Load(saveSystemData, FileName(saveType));
    isSettingsFileUnread = !isLoaded && !KeepAside(FileName(saveType), kSettingsKeptAside);
    return isLoaded;
  }
  if (saveType != SaveType::SaveModuleData) return false;
  isProgressFileUnread = !Load(saveModuleData, FileName(saveType), CheckListLengths);
  return !isProgressFileUnread;
}

bool DataManager::HasReadOpeningLines(int missionId) {
  const engine::KeyValueStore& store = engine::Platform::Current().Store();
  return store.Has(kOpeningLinesReadKey) && store.GetInt(kOpeningLinesReadKey) == missionId;
}

void DataManager::MarkOpeningLinesRead(int missionId) {
  engine::Platform::Current().Store().SetInt(kOpeningLinesReadKey, missionId);
}

bool DataManager::HasSaveFile(SaveType saveType) {
  std::error_code ignored;
  return std::filesystem::exists(JsonMangaer::PathOf(FileName(saveType)), ignored);
}

bool DataManager::InitGameModuleData(bool isReset) {
  knapsackDataList.clear();
  if (isReset) {
    engine::Log("首次加载，初始化数据 本次数数据版本：{}", saveVersion);
    saveModuleData = {};
    saveModuleData.gold = 0;
    // A file that was refused is kept for whoever can mend it, not replaced by the new game.
    if (isProgressFileUnread) isProgressFileUnread = !KeepAside(PathData::json_saveModuleData, 1);
    engine::Platform::Current().Store().SetString(kVersionKey, saveVersion);
    engine::Platform::Current().Store().Remove(kOpeningLinesReadKey);
    CompleteProgress();
    SaveGameData(SaveType::SaveModuleData);
    return true;
  }

  const bool isLoaded = LoadGameData(SaveType::SaveModuleData);
  if (!isLoaded) UI().ShowToast("存档无法读取", false);
  // A game scene that was started directly has no menu to stay in. It plays on without saving.
  if (isLoaded || engine::World::Current().SceneName() == GameManager::kGameScene) CompleteProgress();
  return isLoaded;
}

void DataManager::CompleteProgress() {
  SaveModuleData& progress = saveModuleData;
  Inventory().InitKnapsackData();
  PadToRows(Pocket());
  if (progress.everyDayMissionList.empty() || progress.achievementMissionList.empty()) {
    MissionManager::instance->InitMissionData();
  }
  PadStates(progress.everyDayMissionList, PropData::missionData.size());
  PadStates(progress.achievementMissionList, PropData::achievementData.size());
  InitData();
}

void DataManager::InitData() {
  if (saveModuleData.nativeBuildList.empty()) {
    const bool isDebug = ADManager::_instance && ADManager::_instance->isDebug;
    saveModuleData.nativeBuildList.push_back({PropID::B_Rail, isDebug ? kDebugPenLevel : 1});
  }
  PadStates(saveModuleData.zooItemBookList, PropData::mapAssetsZooData.size());
}

bool DataManager::UpdateGold(int count) {
  if (std::int64_t{saveModuleData.gold} + count < 0) {
    UI().ShowToast("金币不足！", true);
    const auto offer = [] { UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowGiftBag(RewardType::GoldGiftBag); }}); };
    TimeManager::instance->StartTimer(kGoldOfferDelay, {this, offer});
    return false;
  }
  saveModuleData.gold = AddWithin(saveModuleData.gold, count, std::numeric_limits<int>::max());
  EventListener::Dispatch(PathData::Event_UpdateGoldText);
  SaveGameData(SaveType::SaveModuleData);
  return true;
}

bool DataManager::IsGoldEnough(int count) {
  if (saveModuleData.gold >= count) return true;
  UI().ShowToast("金币不足", true);
  return false;
}

void DataManager::UpdateFoodFull(int value) {
  UpdateNeed(saveModuleData.foodFullValue, value, saveModuleData.maxFoodFullValue, "我好饿啊~", "必须马上吃点东西！");
}

void DataManager::UpdateMoisture(int value) {
  UpdateNeed(saveModuleData.moistureValue, value, saveModuleData.maxMoistureValue, "我好渴啊~", "必须马上喝点东西！");
}

void DataManager::UpdateNeed(int& need, int change, int maximum, std::string_view complaint, std::string_view plea) {
  need = AddWithin(need, change, maximum);
  if (need < kComplaintLevel) UI().ShowRamdonDialog({std::string(complaint), std::string(plea)});
  EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
  SaveGameData(SaveType::SaveModuleData);
}

void DataManager::UpdatePlayerHp(int value) {
  saveModuleData.hpValue = AddWithin(saveModuleData.hpValue, value, saveModuleData.maxHpValue);
  SaveGameData(SaveType::SaveModuleData);
  EventListener::Dispatch(PathData::Event_UpdatePlayerProperty);
}

bool DataManager::UpdateZooItemBookData(PropID propID) {
  const MapAssetsZooData* row = PropData::GetZooData(propID);
  if (!row) return false;
  int& state = saveModuleData.zooItemBookList.at(row - PropData::mapAssetsZooData.data());
  if (state != RewardState::kOpen) return false;
  state = RewardState::kWaiting;
  SaveGameData(SaveType::SaveModuleData);
  UI().ShowZooMsgPanel(propID, true);
  return true;
}

int DataManager::GatZooItemBookToReceiveCount() const {
  return static_cast<int>(std::ranges::count(saveModuleData.zooItemBookList, RewardState::kWaiting));
}

}  // namespace game
