// Where the lesson's hand lies beside what it points at.
#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// Where the fingertip is on the hand's picture, in shares of it from its bottom left.
inline constexpr engine::Vec2 kHandFingertip{0.41F, 0.92F};

/// How the hand's picture lies: where its fingertip is, how far it leans from upright, in degrees, whether it comes
/// from the right, and how large it is drawn.
struct HandPose {
  engine::Vec2 fingertip{0};
  float lean = 0;
  bool isRight = true;
  float scale = 1;
};

/// What the hand lies among, in canvas units: the screen, the hand's size, and what it must keep off, with what its
/// covering a point of each counts.
struct HandSurroundings {
  engine::Box2 screen;
  engine::Vec2 handSize{0};
  std::vector<std::pair<engine::Box2, int>> keepClear;
  /// Where the hand had better not lie either, among poses that cover alike: the gap beside another button, where it
  /// could seem to point at that one.
  std::vector<engine::Box2> beside = {};
};

/// What a pose covers of its surroundings, weighed; a point off the screen counts as well. The count stops once it
/// reaches `enough`.
int HandCover(const HandPose& pose, const HandSurroundings& around, int enough = std::numeric_limits<int>::max());
/// How many points of the hand lie in its surroundings' `beside`.
int HandBeside(const HandPose& pose, const HandSurroundings& around);

/// The pose that covers least, with its fingertip just inside the target, leaning in from outside it, first from the
/// side that `place` is on, and of those that cover alike the one least beside other buttons; the largest hand that
/// covers nothing wins over any smaller one. `kept` stays where no pose does better.
HandPose ChooseHandPose(engine::Vec2 place, const engine::Box2& target, const HandSurroundings& around,
                        const HandPose* kept = nullptr);

}  // namespace game
