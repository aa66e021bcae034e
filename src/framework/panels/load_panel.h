#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {
class SceneLoad;
}

namespace game {

/// Covers the way into the game and the change of area within it. Its bar runs on a clock of its own;
/// the game scene appears once that bar is full and the scene is loaded.
class LoadPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<LoadPanel>& fields);

  void SetOpenScene(std::string_view sceneName, engine::Callback<> finish);
  void EnterNewScene();

 private:
  engine::Task LoadGameScene();
  engine::Task Cover();
  void ShowProgress(int percent);

  engine::Handle<engine::ui::Rect> value;
  engine::Handle<engine::ui::Text> progress;
  float valueWidth = 1650;

  engine::Callback<> finishCallBack;
  /// Null while the panel only covers.
  std::shared_ptr<engine::SceneLoad> async;
};

/// A tip on the loading panel, another every four seconds.
class LoadTips : public engine::Component {
 public:
  void OnFirstFrame() override;
  void OnDisable() override { CancelAllCalls(); }

 private:
  void ShowTip();
};

/// A splash that hides itself after two seconds.
class loadingEnable : public engine::Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace game
