#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class NetWorkTime;

/// The root of the app. Its node carries the managers and outlives every scene.
class GameManager : public engine::Component {
 public:
  static constexpr char kMenuScene[] = "MenuScene";
  static constexpr char kGameScene[] = "GameScene";

  static inline engine::Handle<GameManager> instance;

  /// Makes the nodes "GameManager" and "ADManager" unless they exist. True when it had to make "GameManager".
  static bool CreatePersistentObjects();

  static void Describe(engine::Fields<GameManager>& fields);
  void OnCreate() override;
  void OnFrame() override { CheckForUpdates(); }

  /// Loads "GameScene" behind the loading panel; for any other name the panel only covers a change of area.
  /// The callback runs when the bar is full.
  void LoadScenes(std::string_view sceneName, engine::Callback<> finishCallBack);
  /// Whether the loading panel covers the game.
  static bool IsLoading();
  /// Shows the no-network badge while the device is offline.
  void CheckForUpdates();
  /// For a quit button that has to do more than close the app; the saving happens on any quit.
  void OnQuitGame() {}

  engine::Handle<NetWorkTime> networkTime;
  /// Whether rewarded videos are offered.
  bool isOpenAd = true;

 private:
  void SaveOnQuit();
};

}  // namespace game
