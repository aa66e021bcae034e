#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class EnemyAI;
class MountAI;
class SlowHp;

/// The panel over a creature or mount: level, name and hit points, or the countdown of a fainted creature.
class HeadHPPanel : public engine::Component {
 public:
  /// The state line's words, which the tutorial's story uses too: fainted, the creature can still be tamed; hit
  /// again, it is finished and gets up only when its countdown ends.
  static constexpr std::string_view kFaintedState = "受伤...";
  static constexpr std::string_view kFinishedState = "已昏迷...";

  static void Describe(engine::Fields<HeadHPPanel>& fields);

  /// Shows the creature's values; with `isDeley` the panel hides 3 s after the last such call.
  void UpdateHeadPanel(EnemyAI& creature, bool isDeley);
  /// Redraws for a mount, neither showing nor hiding the panel.
  void UpdateHeadPanel(const MountAI& mount);
  /// Hides in 3 s, unless the creature is down.
  void DeleyHide();
  void HideHeadPanel();
  /// Counts down to the fainted creature's reset. The count stands still while the creature is inactive, and while
  /// the player is kept from it (`EnemyAI::IsWaitedFor`).
  void ShowResetTimeCount();
  /// Back to the bar, hidden.
  void ResetPanel();
  void ShowDamageText(int value);

  void OnCreate() override;
  void OnAfterFrame() override;

  /// The state line of the countdown.
  engine::Handle<engine::ui::Text> state;

 private:
  void ShowValues(int level, const std::string& name, int hp, int maxHp);
  /// Moves the panel, in the camera's view, onto the screen and out from under the HUD. A mount's panel is not drawn
  /// while the mount is out of view: brought to the edge, it would name something that cannot be seen.
  void KeepInView();
  void HideSoon();
  void ShowTimeLeft(int seconds);
  engine::Task CountDown();

  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::ui::Text> timeText;
  engine::Handle<engine::ui::Image> countImg;
  engine::Handle<engine::ui::Image> bar;
  engine::Handle<SlowHp> trail;
  /// The picture of both bars on a panel tagged "Mount".
  engine::Asset<engine::Sprite> blueBg;
  engine::Vec3 naturalScale = engine::kOne;
  /// Over the creature's head, where the panel stands unless that is off the screen or under a button.
  engine::Vec3 naturalPlace{0};
  engine::Handle<engine::Node> damagePoint;
  engine::Handle<EnemyAI> currentEnemyAI;
  engine::TaskHandle countdown;
};

}  // namespace game
