#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace game {

/// The pale bar behind a hit-point bar, which follows it down slowly to show what a blow has taken.
class SlowHp : public engine::Component {
 public:
  static void Describe(engine::Fields<SlowHp>& fields);

  /// For a creature's next life.
  void Refill();

  void OnFrame() override;

  /// It is catching up.
  bool slowChange = false;

 private:
  engine::Handle<engine::ui::Image> bar;
};

/// A pooled number that pops out of a head panel.
class DamageText : public engine::Component {
 public:
  static void Describe(engine::Fields<DamageText>& fields);

  void Show(int value);
  /// The event at the end of its animation.
  void Recycle();
};

/// The HUD's marker that points for a second to where a creature's blow came from.
class DamageIndicator : public engine::Component {
 public:
  static void Describe(engine::Fields<DamageIndicator>& fields);

  void ShowIndicator(engine::Vec3 pos);

  void OnFirstFrame() override;

 private:
  engine::Handle<engine::Node> indicator;
  /// Directions are measured from where this faces.
  engine::Handle<engine::Node> target;
};

}  // namespace game
