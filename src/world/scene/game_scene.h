#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

class GamePanel;
class PlayerCtrl;

/// The root of the game scene, through which everything else reaches the player, the HUD and the lists.
/// It runs the one-second survival tick and swaps the boss areas in and out; they are parts of this same scene.
class GameScene : public engine::Component {
 public:
  /// The name of the island's root, and of the pads that lead back to it.
  static constexpr std::string_view kOpenWorld = "BigScene";
  /// The parent of the teleport pads, on the island and in every area.
  static constexpr std::string_view kPadParent = "BossScenes";
  static constexpr int kGiftBagSeconds = 300;
  /// Where the player starts, and wakes after giving up.
  static constexpr engine::Vec3 kCamp{237.87F, 1.21F, 265.72F};

  static inline engine::Handle<GameScene> instance;

  static void Describe(engine::Fields<GameScene>& fields);

  /// Enters the boss area of that name, or goes back to the island for `kOpenWorld`.
  void SwitchGameScenePrefabs(const std::string& sceneName);
  bool IsInOpenWorld() const;
  /// Keeps patrolling creatures active only in and around the camera's view.
  void HideEnemy() const;

  /// Makes "Scene/" + `objName` under the root; with `isFindSameName` an earlier one is shown again instead.
  engine::Node& LoadSceneGameObject(std::string_view objName, bool isFindSameName);
  void HideSceneGameObject(std::string_view objName);

  void OnCreate() override;
  void OnFirstFrame() override;

  engine::Handle<PlayerCtrl> player;
  engine::Handle<GamePanel> gamePanel;
  /// The parents of the live and of the downed creatures.
  engine::Handle<engine::Node> enemyList, dieList;
  /// A plot's index is its place among the children.
  engine::Handle<engine::Node> croplands;
  engine::Handle<engine::Node> nativeBuildings;
  engine::Handle<engine::Node> prop3D;
  engine::Handle<engine::Node> mountPointList;
  engine::Handle<engine::Node> bigScene;
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Node> mainLight;
  engine::Handle<engine::Node> mountUICameras;
  engine::Handle<engine::Node> enemyBornPointList;
  /// Shown only while shadows are switched on.
  std::vector<engine::Handle<engine::Node>> highQualityObjs;

  /// Every creature that the pool has made, the bosses aside.
  std::vector<engine::Handle<engine::Node>> bigMapEnemyList;
  std::vector<engine::Handle<engine::Node>> bossList;

  /// A panel other than the HUD is open, which holds the timed gift bag back.
  bool otherPanelShow = false;
  /// Logo pieces found since the scene was loaded.
  int cNum = 0;
  int goldInsertTime = kGiftBagSeconds;

 private:
  void InitSystemData();
  void RenewDailyGiftBags();

  void SceneTimer();
  void TickNeeds();
  void TickGiftBag();

  void EnterArea(const std::string& name);
  void LeaveArea();
  void HideScene();
  void MovePartyTo(const engine::Node& place);
  void ShowOpenWorldCreatures(bool show);
  bool IsInView(engine::Vec3 point) const;

  int moistureTime = 0;
  int foodFullTime = 0;
  int autoGoldTime = 0;
  int rewardTypeNum = 0;
  /// Empty on the island.
  std::string currentArea;
};

/// The player of the running game scene.
PlayerCtrl& ThePlayer();
/// Its HUD.
GamePanel& Hud();

}  // namespace game
