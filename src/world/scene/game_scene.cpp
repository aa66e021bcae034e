/*
 * Sets up the game scene, gives other code its way to the player and the HUD, and manages which
 * creatures and scene objects are awake. OnCreate publishes the shared instance and prepares the
 * game data; OnFirstFrame then starts the timer, the HUD, the music and the daily renewal, and
 * finds the camera that HideEnemy needs. HideEnemy puts patrolling creatures to sleep by what the
 * camera sees. Scene objects are loaded and hidden by name as children of this node.
 */
#include "world/scene/game_scene.h"

#include <string>

#include "adbridge/gateway/ad_manager.h"
#include "adbridge/gateway/point_event.h"
#include "creatures/ai/enemy_ai.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "framework/time/net_work_time.h"
#include "framework/ui/ui_manager.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"

namespace game {
namespace {

using engine::Node;

/// The places of the two native adverts that the Mi build keeps on the HUD.
constexpr int kHudAdverts[] = {7, 8};
constexpr float kStartMusicVolume = 0.5F;

}  // namespace

// Both of these need OnCreate to have set the instance and the scene's fields to be filled, as
// nothing is checked here.
PlayerCtrl& ThePlayer() { return *GameScene::instance->player; }
GamePanel& Hud() { return *GameScene::instance->gamePanel; }

void GameScene::Describe(engine::Fields<GameScene>& fields) {
  fields.Add("player", &GameScene::player)
      .Add("gamePanel", &GameScene::gamePanel)
      .Add("enemyList", &GameScene::enemyList)
      .Add("dieList", &GameScene::dieList)
      .Add("croplands", &GameScene::croplands)
      .Add("nativeBuildings", &GameScene::nativeBuildings)
      .Add("prop3D", &GameScene::prop3D)
      .Add("mountPointList", &GameScene::mountPointList)
      .Add("bigScene", &GameScene::bigScene)
      .Add("mainLight", &GameScene::mainLight)
      .Add("mountUICameras", &GameScene::mountUICameras)
      .Add("enemyBornPointList", &GameScene::enemyBornPointList)
      .Add("highQualityObjs", &GameScene::highQualityObjs)
      .Add("goldInsertTime", &GameScene::goldInsertTime);
}

void GameScene::OnCreate() {
  if (!instance) instance = this;
  const bool startedInThisScene = GameManager::CreatePersistentObjects();
  // When the persistent objects already exist, the module data is left as it stands.
  if (startedInThisScene) DataManager::instance->InitGameModuleData(false);

  ADManager& adverts = *ADManager::_instance;
  if (!adverts.isMi) return;
  adverts.showNativeBanner();
  for (const int place : kHudAdverts) adverts.showNative(place);
}

void GameScene::OnFirstFrame() {
  CallRepeatedly("SceneTimer", 1, 1, [this] { SceneTimer(); });
  UI().ShowUIPanel(PathData::UIPanel_GamePanel);
  InitSystemData();
  mainCamera = engine::Camera::Main();
  ADManager::_instance->onEvent(PointEvent::startGame);
  Sound().PlayBgMusic(SoundName::music_gameScene, kStartMusicVolume);
  SoundManager::ShadowCtrl(Settings().isShowShadow);
  RenewDailyGiftBags();
}

void GameScene::InitSystemData() {
  SaveSystemData& settings = Settings();
  // If either time is missing, both are set anew to the same second, so the two start out equal.
  if (!settings.weaponMySteryBoxSecond.empty() && !settings.equipmentMySteryBoxSecond.empty()) return;
  settings.weaponMySteryBoxSecond = std::to_string(GameManager::instance->networkTime->currentTimeToSeconds);
  settings.equipmentMySteryBoxSecond = settings.weaponMySteryBoxSecond;
}

void GameScene::RenewDailyGiftBags() {
  const engine::DateTime now = engine::Platform::Current().GetCalendar().LocalNow();
  // The date is compared as text with the saved one, so its form matters: a month of 3 is written
  // "03". Another format would match no saved date and would renew the bags once more.
  const std::string today = fmt::format("{:04}:{:02}:{:02}", now.year, now.month, now.day);
  if (today == Settings().lastEnterGameTime) return;
  Settings().lastEnterGameTime = today;
  Settings().payGiftBag = {};
  SaveSettings();
}

void GameScene::HideEnemy() const {
  // The camera is found on the first frame; until then no creature is switched on or off.
  if (!mainCamera) return;
  // Waking a creature may add to the list.
  for (std::size_t i = 0; i < bigMapEnemyList.size(); ++i) {
    // Indexing, with the size read anew each round, also reaches creatures added during the loop,
    // where a held iterator could be left dangling.
    Node* node = bigMapEnemyList[i];
    const auto* creature = node ? node->Get<EnemyAI>() : nullptr;
    // A creature in any other state stays as it is, so one that is busy does not fall asleep when
    // the camera turns away.
    if (!creature || creature->AIState != AIState::Patrol) continue;
    // A flyer overhead is out of view too, but has to stay awake to come down to a player who stands below it.
    const float toPlayer = glm::length(engine::Flat(node->Position() - player->GetNode().Position()));
    // Height is left out of the distance: with a safeDistance of 10, a flyer 6 metres away over
    // the ground stays awake however high it is.
    const bool isOverhead = creature->canFly && toPlayer <= static_cast<float>(creature->safeDistance);
    node->SetActive(isOverhead || IsInView(node->Position()));
  }
}

bool GameScene::IsInView(engine::Vec3 point) const {
  // A screen's width and height of margin keeps creatures from popping up under a turning camera.
  const auto isNearScreen = [](float share) { return share > -1 && share < 2; };
  const engine::Vec3 seen = mainCamera->WorldToViewport(point);
  // The screen spans 0 to 1 on both axes, so a point at x = 1.6 still counts and one at 2.3 does
  // not. Depth has to be tested as well, since a point behind the camera can also land within
  // these shares.
  return isNearScreen(seen.x) && isNearScreen(seen.y) && seen.z > mainCamera->nearClip && seen.z < mainCamera->farClip;
}

Node& GameScene::LoadSceneGameObject(std::string_view objName, bool isFindSameName) {
  // With isFindSameName false the search is skipped, and a further object of the same name may be
  // made.
  if (Node* existing = isFindSameName ? GetNode().Find(objName) : nullptr) {
    existing->SetActive(true);
    return *existing;
  }
  Node& made = engine::Instantiate(fmt::format("Scene/{}", objName), &GetNode());
  // Named without the "Scene/" prefix, the new object can be found by a later call here or in
  // HideSceneGameObject: "Long_Hall" is loaded from "Scene/Long_Hall" but looked up as
  // "Long_Hall".
  made.SetName(std::string(objName));
  return made;
}

void GameScene::HideSceneGameObject(std::string_view objName) {
  // Hiding keeps the node, so it can be switched on again without being loaded anew; an unknown
  // name does nothing.
  if (Node* node = GetNode().Find(objName)) node->SetActive(false);
}

}  // namespace game
