/*
 * Asks the player, waits through a wind-up and then swaps the scene, with the name of the pad's
 * node as the destination throughout. Offer opens the question, its confirmation starts WindUp,
 * and a five-second timer ends in Carry. WindUp takes the stick away and keeps the panels out, and
 * Carry undoes both, so a change to one needs its counterpart in the other.
 */
#include "world/scene/teleport_pad.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/boss_area.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

constexpr float kWindUpSeconds = 5;
constexpr float kVolume = 0.5F;
constexpr char kWhirl[] = "Tornado_FX";

// A destination that is missing from the boss table gives a question with blank names, not an
// error.
std::string Question(std::string_view destination) {
  if (destination == GameScene::kOpenWorld) return "是否进入返回蛮荒大陆？";
  const BossArea* area = FindBossArea(destination);
  return fmt::format("是否进入 {} 挑战Boss {}", area ? area->title : "", area ? area->bossTitle : "");
}

}  // namespace

void TeleportPad::Offer() {
  UI().ShowPopUpPanel(PopUpType::HINT, Question(GetNode().Name()), {}, {this, &TeleportPad::WindUp});
}

void TeleportPad::WindUp() {
  GetNode().Require<engine::Animator>().Restart("Chuansng", 0);
  GetNode().Require(kWhirl).SetActive(true);
  ThePlayer().SetJoystickEnable(false);
  UI().KeepOutAllPanel(true);
  Sound().PlaySound("transfer", kVolume);
  TimeManager::instance->StartTimer(kWindUpSeconds, {this, &TeleportPad::Carry});
}

void TeleportPad::Carry() {
  GetNode().Require(kWhirl).SetActive(false);
  engine::Node& camera = ThePlayer().cameraContrlos->GetNode();
  // Switching the camera's node off and on restarts it; LoadScenes receives this as a callback.
  const auto restartCamera = [&camera] {
    camera.SetActive(false);
    camera.SetActive(true);
  };
  GameManager::instance->LoadScenes(GetNode().Name(), {&camera, restartCamera});
  GameScene::instance->SwitchGameScenePrefabs(GetNode().Name());
  ThePlayer().SetJoystickEnable(true);
  UI().KeepOutAllPanel(false);
}

}  // namespace game
