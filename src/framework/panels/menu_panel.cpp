#include "framework/panels/menu_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "engine/scene/world.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.3F;
constexpr int kDebugGold = 100000;

}  // namespace

void MenuPanel::Describe(engine::Fields<MenuPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("continueBt", &MenuPanel::continueBt).Add("savedGameBts", &MenuPanel::savedGameBts);
  fields.Method("ButtonClick", &MenuPanel::ButtonClick);
}

void MenuPanel::OnFirstFrame() {
  Init();
  InitView();
}

void MenuPanel::InitView() {
  const bool hasSave = DataManager::HasSaveFile(SaveType::SaveModuleData);
  continueBt->SetActive(hasSave);
  for (const auto& button : savedGameBts) button->SetActive(hasSave);
  Sound().PlayBgMusic(SoundName::music_menuScene, kMusicVolume);
}

void MenuPanel::ButtonClick(std::string_view name) {
  ADManager& ads = *ADManager::_instance;
  if (name == "newGameBt") {
    Play(true);
  } else if (name == "continueBt") {
    Play(false);
  } else if (name == "setting_bt") {
    UI().ShowUIPanel(PathData::UIPanel_SettingPanel);
    ads.onEvent(PointEvent::openSetting);
  } else if (name == "knapsack_bt") {
    OpenOnSavedGame(PathData::UIPanel_KnapsackPanel);
  } else if (name == "signin_bt") {
    OpenOnSavedGame(PathData::UIPanel_SigninPanel);
  } else if (name == "more_bt") {
    ads.more();
  } else if (name == "ys_bt") {
    ads.yizc();
  } else if (name == "help_bt") {
    UI().ShowToast("打开设置界面", true);
  } else if (name == "quitGameBt") {
    engine::World::Current().RequestQuit();
  }
}

void MenuPanel::Play(bool isNewGame) {
  ADManager::_instance->onEvent(PointEvent::loading);
  if (!DataManager::instance->InitGameModuleData(isNewGame)) return;
  const auto onLoaded = [isNewGame] {
    if (isNewGame && ADManager::_instance->isDebug) DataManager::instance->UpdateGold(kDebugGold);
  };
  GameManager::instance->LoadScenes(GameManager::kGameScene, {this, onLoaded});
}

void MenuPanel::OpenOnSavedGame(std::string_view panelName) {
  if (!DataManager::instance->InitGameModuleData(false)) return;
  // A screen from an earlier opening would still show the containers of the record that was just replaced.
  if (engine::Node* earlier = UI().GetExistUIPanel(panelName)) earlier->DestroyNow();
  UI().ShowUIPanel(panelName);
}

}  // namespace game
