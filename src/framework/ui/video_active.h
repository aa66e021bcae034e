#pragma once

#include "engine/scene/node.h"
#include "framework/app/game_manager.h"

namespace game {

/// On a button that offers a rewarded video: hides it in a build that offers none.
class VideoActive : public engine::Component {
 public:
  void OnEnable() override {
    if (!GameManager::instance->isOpenAd) GetNode().SetActive(false);
  }
};

}  // namespace game
