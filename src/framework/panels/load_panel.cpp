#include "framework/panels/load_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "framework/app/game_manager.h"
#include "framework/assets/assets_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"

namespace game {
namespace {

constexpr int kFull = 100;
constexpr float kMusicVolume = 0.3F;

constexpr float kLoadStepPercent = 0.2F;
constexpr double kLoadStepSeconds = 0.01;
/// Where the engine's progress waits for the scene to be let in.
constexpr float kLoaded = 0.9F;

constexpr int kCoverStepPercent = 5;
/// The cover's bar jumps from here to its end.
constexpr int kCoverEndPercent = 90;
constexpr double kCoverStepSeconds = 0.1;
constexpr double kCoverLingerSeconds = 0.3;

constexpr double kTipSeconds = 4;
constexpr double kSplashSeconds = 2;

}  // namespace

void LoadPanel::Describe(engine::Fields<LoadPanel>& fields) {
  fields.Add("value", &LoadPanel::value)
      .Add("progress", &LoadPanel::progress)
      .Add("valueWidth", &LoadPanel::valueWidth);
}

void LoadPanel::SetOpenScene(std::string_view sceneName, engine::Callback<> finish) {
  StopTasks();
  async = nullptr;
  finishCallBack = std::move(finish);
  GetNode().MoveToLast();
  if (sceneName == GameManager::kGameScene) {
    StartTask(LoadGameScene());
    Sound().PlayBgMusic(SoundName::music_gameScene, kMusicVolume);
  } else {
    StartTask(Cover());
  }
}

engine::Task LoadPanel::LoadGameScene() {
  async = engine::World::Current().LoadSceneInBackground(GameManager::kGameScene);
  async->allowActivation = false;
  Assets().enemyRes = engine::Template::LoadFolder("Enemy");

  for (float sceneSkipTime = kLoadStepPercent; sceneSkipTime < kFull || async->Progress() < kLoaded;
       sceneSkipTime += kLoadStepPercent) {
    ShowProgress(std::min(static_cast<int>(sceneSkipTime), kFull));
    co_await engine::Seconds(kLoadStepSeconds);
  }
  ShowProgress(kFull);
  finishCallBack();
  EnterNewScene();
}

engine::Task LoadPanel::Cover() {
  for (int percent = kCoverStepPercent; percent < kCoverEndPercent; percent += kCoverStepPercent) {
    ShowProgress(percent);
    co_await engine::Seconds(kCoverStepSeconds);
  }
  ShowProgress(kFull);
  finishCallBack();
  co_await engine::Seconds(kCoverLingerSeconds);
  EnterNewScene();
}

void LoadPanel::EnterNewScene() {
  if (async) {
    async->allowActivation = true;
  } else {
    GetNode().SetActive(false);
  }
}

void LoadPanel::ShowProgress(int percent) {
  progress->SetText(fmt::format("{}%", percent));
  value->SetWidth(valueWidth * static_cast<float>(percent) / kFull);
}

void LoadTips::OnFirstFrame() {
  ShowTip();
  CallRepeatedly("ShowTip", kTipSeconds, kTipSeconds, [this] { ShowTip(); });
}

void LoadTips::ShowTip() {
  const auto& tips = PathData::loadTipsArr;
  GetNode().Require<engine::ui::Text>().SetText(std::string(tips[engine::Rng().Int(0, tips.size())]));
  engine::ui::RebuildLayout(*GetNode().Parent());
}

void loadingEnable::OnFirstFrame() {
  CallLater("Hide", kSplashSeconds, [this] { GetNode().SetActive(false); });
}

}  // namespace game
