#include "progression/tutorial/hand_pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

using engine::Vec2;

namespace {

/// The hand's leans from upright, in degrees, in the order in which they are tried.
constexpr std::array kHandLeans{50.0F, 20.0F, 80.0F, 120.0F, 160.0F};
/// The hand's sizes, largest first: where a full-sized hand finds no pose that keeps clear, as among the HUD's buttons
/// on a small screen, a smaller one leans in where it has room.
constexpr std::array kHandScales{1.0F, 0.85F, 0.7F};
/// The hand's picture as boxes, in shares of it from its bottom left: the finger, the palm with the knuckles, the
/// thumb and the cuff.
constexpr std::array kHandParts{
    engine::Box2{{0.34F, 0.5F}, {0.48F, 0.9F}}, engine::Box2{{0.34F, 0.24F}, {0.84F, 0.62F}},
    engine::Box2{{0.17F, 0.38F}, {0.33F, 0.5F}}, engine::Box2{{0.36F, 0.1F}, {0.8F, 0.22F}}};
/// Points on the hand are taken this close together, as a share of its picture: finer than the narrowest button's
/// edge that it could lie across at the largest scale of the screen.
constexpr float kHandPointSpacing = 0.06F;
/// A point of the hand off the screen reads as a fault, and counts more than one on any label.
constexpr int kOffScreenWeight = 12;
/// How far inside its target's edge the fingertip goes.
constexpr float kFingertipInset = 12;

/// Points spread over the hand's picture, in shares of it from its bottom left.
const std::vector<Vec2>& HandOutline() {
  static const std::vector<Vec2> points = [] {
    std::vector<Vec2> all;
    for (const engine::Box2& part : kHandParts) {
      const glm::ivec2 count = glm::ivec2(glm::ceil(part.Size() / kHandPointSpacing)) + 1;
      for (int i = 0; i < count.x; ++i) {
        for (int j = 0; j < count.y; ++j) {
          all.push_back(part.min + part.Size() * Vec2(i, j) / Vec2(glm::max(count - 1, 1)));
        }
      }
    }
    return all;
  }();
  return points;
}

/// Where a point of the hand's picture, in shares of it from its bottom left, lies in the pose.
Vec2 PointOfPose(const HandPose& pose, Vec2 onPicture, Vec2 handSize) {
  const float turn = glm::radians(pose.lean);
  // From the fingertip, turned by the lean and then mirrored, as the node's rotation does.
  const Vec2 d = (onPicture - kHandFingertip) * handSize * pose.scale;
  Vec2 point{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
  if (!pose.isRight) point.x = -point.x;
  return point + pose.fingertip;
}

}  // namespace

int HandCover(const HandPose& pose, const HandSurroundings& around, int enough) {
  int weight = 0;
  for (const Vec2& onPicture : HandOutline()) {
    const Vec2 point = PointOfPose(pose, onPicture, around.handSize);
    if (!around.screen.Contains(point)) {
      weight += kOffScreenWeight;
    } else {
      for (const auto& [box, boxWeight] : around.keepClear) {
        if (box.Contains(point)) weight += boxWeight;
      }
    }
    if (weight >= enough) return weight;
  }
  return weight;
}

int HandBeside(const HandPose& pose, const HandSurroundings& around) {
  if (around.beside.empty()) return 0;
  return static_cast<int>(std::ranges::count_if(HandOutline(), [&](Vec2 onPicture) {
    const Vec2 point = PointOfPose(pose, onPicture, around.handSize);
    return std::ranges::any_of(around.beside, [&](const engine::Box2& box) { return box.Contains(point); });
  }));
}

HandPose ChooseHandPose(Vec2 place, const engine::Box2& target, const HandSurroundings& around, const HandPose* kept) {
  constexpr int kAll = std::numeric_limits<int>::max();
  HandPose best = kept ? *kept : HandPose{};
  int fewest = kept ? HandCover(*kept, around) : kAll;
  int fewestBeside = kept ? HandBeside(*kept, around) : kAll;
  if (fewest == 0 && fewestBeside == 0) return best;
  const Vec2 offset = place - target.Center();
  const bool isPlaceRight = place.x > target.Center().x;
  const auto consider = [&](const HandPose& pose) {
    // Counted one further, so that a pose that covers as much as the best is told from one that covers more.
    const int weight = HandCover(pose, around, fewest == kAll ? kAll : fewest + 1);
    if (weight > fewest) return false;
    const int beside = HandBeside(pose, around);
    if (weight < fewest || beside < fewestBeside) {
      fewest = weight;
      fewestBeside = beside;
      best = pose;
    }
    return fewest == 0 && fewestBeside == 0;
  };
  for (const float scale : kHandScales) {
    // A smaller hand reaches in as far for its size.
    const Vec2 inset = glm::min(Vec2(kFingertipInset * scale), target.Size() / 2.0F);
    const Vec2 low = target.min + inset, high = target.max - inset;
    // The side that the finger's place is on first, then the other, which has room where the first runs off the
    // screen.
    for (const bool isRight : {isPlaceRight, !isPlaceRight}) {
      const Vec2 toward{isRight ? std::abs(offset.x) : -std::abs(offset.x), offset.y};
      const float side = isRight ? high.x : low.x;
      // Towards the place, then on the target's edge on that side, low, level with its middle and high, where the
      // hand can keep off a label that fills the middle of a wide button.
      const std::array fingertips{glm::clamp(target.Center() + toward, low, high), Vec2{side, low.y},
                                  Vec2{side, target.Center().y}, Vec2{side, high.y}};
      for (const Vec2& fingertip : fingertips) {
        for (const float lean : kHandLeans) {
          if (consider({fingertip, lean, isRight, scale})) return best;
        }
      }
    }
    if (fewest == 0) return best;
  }
  return best;
}

}  // namespace game
