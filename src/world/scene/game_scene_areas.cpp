// The swap between the island and the boss areas.

#include <vector>

#include "creatures/mounts/mount_manager.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_name.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/boss_area.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;

constexpr float kMusicVolume = 0.3F;
/// The island stays for this long after the player has left it.
constexpr double kHideSeconds = 1;
constexpr char kHideScene[] = "HideScene";

// LeaveArea switches off every child of the root that is not named here, so a new child that must
// outlast the return to the island has to be added.
bool StaysInEveryArea(const Node& node) {
  return node.Name() == GameScene::kOpenWorld || node.Name() == "MountPointList" || node.Name() == "Terrain";
}

// A position from the table counts from the scene root and is turned into a world position here.
// The node takes the bare name, by which EnterArea finds it again on the next visit instead of
// making a second one.
Node& MakeArea(const std::string& name, Node& root) {
  const auto source = engine::Load<engine::Template>("Scene/" + name);
  const BossArea* area = FindBossArea(name);
  // It must stand in its place before it wakes, since its boss then takes its bearings.
  Node& made =
      area ? source->Instantiate(root.ToWorld(area->position), engine::kNoRotation, &root) : source->Instantiate(&root);
  made.SetName(name);
  return made;
}

}  // namespace

bool GameScene::IsInOpenWorld() const { return currentArea.empty(); }

void GameScene::SwitchGameScenePrefabs(const std::string& sceneName) {
  engine::Log("{}", sceneName);
  if (sceneName == kOpenWorld) {
    LeaveArea();
  } else {
    EnterArea(sceneName);
  }
  // Chosen after the swap, since IsInOpenWorld reads the currentArea that EnterArea or LeaveArea
  // has just set.
  Sound().PlayBgMusic(IsInOpenWorld() ? SoundName::music_gameScene : SoundName::music_bossScene, kMusicVolume);
  player->cameraContrlos->SetCameraInJustBack();
}

void GameScene::EnterArea(const std::string& name) {
  player->SetJoystickEnable(false);
  Node* earlier = GetNode().Find(name);
  Node& area = earlier ? *earlier : MakeArea(name, GetNode());
  area.SetActive(true);
  area.MoveToLast();
  currentArea = name;

  if (const Node* start = area.Find("startPos")) MovePartyTo(*start);
  CallLater(kHideScene, kHideSeconds, [this] { HideScene(); });
  ShowOpenWorldCreatures(false);
  // A boss lives in the creature list, not under its area, so it is known by where it stands.
  for (Node* boss : std::vector(bossList)) {
    if (boss && glm::length(engine::Flat(boss->Position() - area.Position())) < BossArea::kRadius) {
      boss->SetActive(true);
    }
  }
}

void GameScene::HideScene() {
  player->SetJoystickEnable(true);
  // A player who went back within the second has emptied currentArea, and the island must then
  // stay.
  if (!IsInOpenWorld()) bigScene->SetActive(false);
}

void GameScene::LeaveArea() {
  for (Node* child : std::vector(GetNode().Children())) {
    if (!StaysInEveryArea(*child)) child->SetActive(false);
  }
  // The name is kept for the return point below, while the scene counts as the island from here
  // on.
  const std::string areaLeft = std::exchange(currentArea, {});
  bigScene->SetActive(true);
  ShowOpenWorldCreatures(true);

  // Each area can have its own arrival spot on the island: leaving "X" looks for
  // "BossScenes/X/startPoint". Where there is none, the party is not moved.
  const std::string returnPoint = fmt::format("{}/{}/startPoint", kPadParent, areaLeft);
  if (const Node* start = nativeBuildings->Find(returnPoint)) MovePartyTo(*start);
  for (Node* boss : bossList) {
    if (boss) boss->SetActive(false);
  }
}

void GameScene::MovePartyTo(const Node& place) {
  if (player->IsRiding()) {
    player->MovingBody().SetPosition(place.Position());
    player->MovingBody().SetRotation(place.Rotation());
  } else {
    player->SetPlayerPosition(place.Position(), place.Euler());
  }
  MountManager::Instance().UpdateMountPos(place.Position());
}

// Bosses are not in bigMapEnemyList, so EnterArea and LeaveArea switch them in loops of their own.
// The copy keeps this loop valid if a creature changes the list as it is switched.
void GameScene::ShowOpenWorldCreatures(bool show) {
  for (Node* creature : std::vector(bigMapEnemyList)) {
    if (creature) creature->SetActive(show);
  }
  enemyBornPointList->SetActive(show);
}

}  // namespace game
