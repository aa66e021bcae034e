#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/app/game_manager.h"

namespace game {

/// The root of the scene in which the game starts.
class MenuScene : public engine::Component {
 public:
  void OnCreate() override {
    engine::SetLogEnabled(false);
    GameManager::CreatePersistentObjects();
  }
};

}  // namespace game
