/*
 * Sets up the app's lasting nodes, opens the loading panel for scene changes, watches the network
 * and saves on quit. CreatePersistentObjects makes the nodes; OnCreate then claims the shared
 * instance and hooks SaveOnQuit to the world's quit event. LoadScenes and IsLoading work on the
 * same panel, found by its PathData name.
 */
#include "framework/app/game_manager.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/panels/load_panel.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/ui/ui_manager.h"

namespace game {
namespace {

constexpr char kNodeName[] = "GameManager";

bool CreateIfMissing(const char* name) {
  if (engine::FindNode(name)) return false;
  engine::Instantiate(name).SetName(name);
  return true;
}

}  // namespace

bool GameManager::CreatePersistentObjects() {
  const bool isNew = CreateIfMissing(kNodeName);
  CreateIfMissing("ADManager");
  return isNew;
}

void GameManager::Describe(engine::Fields<GameManager>& fields) { fields.Add("isOpenAd", &GameManager::isOpenAd); }

void GameManager::OnCreate() {
  // Only the copy that claims the instance hooks the quit event, so a second copy adds no second
  // save.
  if (!instance) {
    instance = this;
    engine::World::Current().OnQuit({this, &GameManager::SaveOnQuit});
  }
  // The first copy still bears its template's name here; a later one finds the first.
  if (!engine::FindNode(kNodeName)) GetNode().KeepAcrossScenes();
  networkTime = &GetNode().Require<NetWorkTime>();
}

void GameManager::LoadScenes(std::string_view sceneName, engine::Callback<> finishCallBack) {
  UI().ShowUIPanel<LoadPanel>(PathData::UIPanel_LoadPanel).SetOpenScene(sceneName, std::move(finishCallBack));
}

bool GameManager::IsLoading() {
  const engine::Node* cover = UI().GetExistUIPanel(PathData::UIPanel_LoadPanel);
  // A panel that was never built and one that is hidden both count as not loading.
  return cover && cover->IsActiveSelf();
}

void GameManager::CheckForUpdates() {
  if (engine::Platform::Current().GetNetwork().IsReachable()) return;
  UI().ShowUIPanel(PathData::UIPanel_NotNetworkPanel);
  engine::Log("无网络连接。");
}

void GameManager::SaveOnQuit() {
  // Progress is written only from "GameScene"; settings are written from whichever scene is open.
  if (engine::World::Current().SceneName() == kGameScene) SaveProgress();
  SaveSettings();
}

}  // namespace game
