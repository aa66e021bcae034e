#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// The chest on the HUD that pays gold after every five minutes of play. Its clock is not saved.
class TimerReward : public engine::Component {
 public:
  static constexpr int kWaitSeconds = 300;
  static constexpr int kGold = 300;

  static void Describe(engine::Fields<TimerReward>& fields);

  void OnFirstFrame() override { StartCounting(); }
  void OnButtonClick();

 private:
  void StartCounting();
  void Tick();
  void ShowReady(bool isReady);

  int finishTime = kWaitSeconds;
  engine::Handle<engine::ui::Image> boxImage;
  engine::Asset<engine::Sprite> closeSprite, openSprite;
  engine::Handle<engine::Node> shines, gold_shine;
  engine::Handle<engine::ui::Text> text;
};

}  // namespace game
