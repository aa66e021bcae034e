#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace game {

/// One line over everything, for two and a half seconds. Later ones push it up its column, and it stays readable
/// until it hides.
class Toast : public engine::Component {
 public:
  /// From one line of a column to the next, in canvas units.
  static constexpr float kLineHeight = 54;

  void OnEnable() override;

  /// Rises by one line to leave its place to a newer toast.
  void MakeWay() { ++line; }
  /// Its line in the column, counted from the lowest.
  int Line() const { return line; }
  /// Goes to its line of the column whose lowest line is `base`, gliding there when `glides`.
  void Stand(engine::Vec2 base, bool glides);
  /// Where the template puts it.
  engine::Vec2 RestingPlace() const;
  float Height() const;

 private:
  mutable std::optional<engine::Vec2> restingPlace;
  int line = 0;
  engine::Tween fade;
  engine::Tween motion;
};

}  // namespace game
