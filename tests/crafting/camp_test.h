#pragma once

#include <functional>

#include "adbridge/gateway/ad_manager.h"
#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "support/game_test.h"
#include "world/camera/camera_controls.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

/// The game at the camp, with the tutorial over, no mission on offer and an empty pocket.
class CampTest : public GameTest {
 protected:
  /// Flat, free ground.
  static constexpr Vec3 kYard{238, 1, 262};

  explicit CampTest(int strategy = 0) : GameTest(kAfterTutorial, strategy) { player.Wait(0.2); }

  static BuildMananger& Builder() { return *BuildMananger::instance; }

  /// A store and advertising strategy of the build, and whether it asks the player before a video.
  struct Store {
    bool isOPPO, isMi;
    int strategy;
    bool asks;
  };
  static constexpr Store kStores[] = {
      {false, false, 1, false}, {true, false, 2, true}, {false, true, 1, true}, {false, true, 2, false}};
  static void BuildFor(const Store& store) {
    ADManager& adverts = *ADManager::_instance;
    adverts.isOPPO = store.isOPPO;
    adverts.isMi = store.isMi;
    adverts.ggtype = store.strategy;
  }
  /// The Java side's answer to the video asked for last.
  void EndVideo(const char* answer) {
    player.Host().Post({"ADManager", answer, std::nullopt});
    player.Wait(0.1);
  }

  /// Taps the button that asks for a video under the store's rules, and has the video end well. Where the store puts
  /// its question first, a refusal is tried before: even with a video answer arriving, `isUnpaid` must then hold.
  void WatchVideoFor(const Store& store, const std::string& button, const std::function<bool()>& isUnpaid) {
    player.Tap(button);
    EXPECT_EQ(player.IsActive("PopUpPanel"), store.asks);
    if (store.asks) {
      player.Tap("PopUpPanel/cancel_bt");
      EndVideo("onVideoComplete");
      EXPECT_TRUE(isUnpaid());
      player.Tap(button);
      player.Tap("PopUpPanel/ok_bt");
    }
    EndVideo("onVideoComplete");
  }

  void OpenKnapsack() { player.Tap("GamePanel/knapsack_bt"); }
  void TapCell(std::string_view list, int index) { player.Tap(fmt::format("{}/#0/#{}", list, index)); }
  bool IsLive(std::string_view path) const { return player.Find(path)->Require<engine::ui::Button>().interactable; }

  /// Stands the player some metres south of a point, with the crosshair of the building view on it.
  void AimAt(Vec3 point) {
    ThePlayer().SetPlayerPosition({point.x, kYard.y, point.z - 5}, engine::kZero);
    CameraControls& camera = *ThePlayer().cameraContrlos;
    for (int i = 0; i < 4; ++i) {
      camera.GetNode().SetLocalPosition(camera.cameraStartPos);
      player.Step();
      // The camera hangs a little turned under the pivot, and the crosshair is the middle of its picture.
      const engine::Quat look = engine::LookRotation(point - camera.GetNode().Position());
      camera.CameraPivot->SetRotation(look * glm::inverse(camera.GetNode().LocalRotation()));
    }
    player.Wait(0.1);
  }

  /// Takes a building out of the first pocket slot, by way of the knapsack screen.
  void Carry(PropID building) {
    Put(0, building);
    OpenKnapsack();
    TapCell("pocketList", 0);
    player.Tap("use_bt");
  }
  /// Builds a facility and leaves it as the one in reach.
  BuildData& Place(PropID building, Vec3 point = kYard) {
    Carry(building);
    AimAt(point);
    player.Tap("put_bt");
    Builder().currentObj = &engine::RequireNode("Buildings").LastChild();
    return *Progress().buildData.at(Progress().buildData.size() - 1);
  }
};

}  // namespace game
