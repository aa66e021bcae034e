#include <algorithm>
#include <cmath>

#include "engine/nav/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "engine/ui/touch_stick.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using engine::Flat;
using engine::Handle;
using engine::Node;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using engine::ui::TouchStick;

constexpr double kSecondsToGetReady = 10;
constexpr int kMostFrames = 300 * 60;
constexpr int kFramesBetweenPaths = 15;
constexpr float kCornerReached = 0.3F;
constexpr float kTargetReached = 0.4F;
/// A walker that is held up this near the target's colliders has come as near as it can.
constexpr float kNearEnough = 2;
/// The room that a walker's body takes, above what it can step onto.
constexpr Vec3 kBodyCenter{0, 1.1F, 0};
constexpr Vec3 kBodyHalfSize{0.55F, 0.5F, 0.55F};
/// It is held up when it makes less way than this in so many frames.
constexpr float kLeastHeadway = 0.2F;
constexpr int kFramesOfHeadway = 40;
/// It then tries to the left and right in turn, since the mesh does not know of creatures.
constexpr int kMostDodges = 6;
constexpr float kDodgeDegrees = 80;
/// When that has not helped it is hemmed in, and backs out.
constexpr int kSidewaysDodges = 2;
constexpr float kBackingOutDegrees = 135;

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

void FindNearest(Node& node, std::string_view name, Vec3 from, Node*& nearest) {
  if (!node.IsActiveInScene()) return;
  if (node.Name() == name &&
      (!nearest || glm::distance(node.Position(), from) < glm::distance(nearest->Position(), from))) {
    nearest = &node;
  }
  for (Node* child : node.Children()) FindNearest(*child, name, from, nearest);
}

/// One walk to one target, with a finger on the stick.
class Walk {
 public:
  Walk(Player& player, std::string_view name) : player(player), name(name) {}
  Walk(Player& player, Node& target, std::function<bool()> until)
      : player(player), name(target.Name()), target(&target), until(std::move(until)) {}

  void Run() {
    std::optional<std::string> hindrance;
    if (!player.WaitUntil([this, &hindrance] { return !(hindrance = GetReady()) || (until && until()); },
                          kSecondsToGetReady)) {
      Fail(*hindrance);
    }
    if (hindrance || HasArrived()) return;

    finger = player.FreeFinger();
    pressedAt = CenterOf(PressedNodeOf(*stick));
    player.Touch(TouchPhase::Began, finger, pressedAt);
    hindrance = Steer();
    player.Touch(TouchPhase::Ended, finger, pressedAt);
    if (hindrance) Fail<Stuck>(*hindrance);
  }

 private:
  template <class Error = PlayError>
  [[noreturn]] void Fail(std::string_view why) const {
    throw Error(fmt::format("cannot walk to {}: {}", name, why));
  }

  std::optional<std::string> GetReady() {
    walker = engine::FindNodeWithTag("Player");
    stick = FindStick();
    if (!walker || !engine::Camera::Main()) return "there is no player with a camera";
    if (!stick) return "there is no stick on the screen";
    if (!until) {
      Node* nearest = nullptr;
      for (Node* root : engine::World::Current().Roots()) FindNearest(*root, name, walker->Position(), nearest);
      target = nearest;
    }
    if (!target) return "no active node has that name";
    return player.WhyUntouchable(PressedNodeOf(*stick).Path());
  }

  /// Answers what went wrong, if anything did.
  std::optional<std::string> Steer() {
    Vec3 checkpoint = walker->Position();
    float gapAtDodge = engine::kInfinity;
    int dodges = 0;
    float veer = 0;
    for (int frame = 1; frame <= kMostFrames; ++frame) {
      if (HasArrived()) return std::nullopt;
      const float gap = Gap();
      if (frame % kFramesBetweenPaths == 1) corners = engine::FindNavPath(walker->Position(), target->Position());
      PushStick(engine::AngleAxis(veer, engine::kUp) * Heading());

      if (until && until()) return std::nullopt;

      // Reaching a thing may well remove it, open a screen or change the scene.
      const bool isGone = !target || (!until && !target->IsActiveInScene());
      const bool interrupted = !walker || isGone || !stick || !stick->IsRunning() || !engine::Camera::Main();
      if (interrupted) return gap <= kNearEnough ? std::nullopt : std::optional("it, or the stick, went away");
      if (frame % kFramesOfHeadway != 0) continue;

      veer = 0;
      if (FlatDistance(std::exchange(checkpoint, walker->Position()), walker->Position()) >= kLeastHeadway) continue;
      if (gap <= kNearEnough) return std::nullopt;
      if (std::abs(gap - std::exchange(gapAtDodge, gap)) > kNearEnough) dodges = 0;
      if (++dodges > kMostDodges) break;
      const float degrees = dodges <= kSidewaysDodges ? kDodgeDegrees : kBackingOutDegrees;
      veer = dodges % 2 == 0 ? -degrees : degrees;
    }
    const Vec3 at = walker->Position();
    return fmt::format("stuck at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m short", at.x, at.y, at.z, Gap());
  }

  bool HasArrived() const {
    if (FlatDistance(walker->Position(), target->Position()) <= kTargetReached) return true;
    const auto touched = engine::OverlapBox(walker->Position() + kBodyCenter, kBodyHalfSize, engine::kNoRotation,
                                            engine::LayerMask::All(), engine::Triggers::Ignore);
    return std::ranges::any_of(touched, [this](const auto* solid) { return solid->GetNode().IsUnder(*target); });
  }

  float Gap() const {
    const Vec3 at = walker->Position();
    float gap = FlatDistance(at, target->Position());
    for (const auto* collider : target->GetAllInChildren<engine::Collider>()) {
      const engine::Bounds bounds = collider->WorldBounds();
      if (collider->IsRunning()) gap = std::min(gap, FlatDistance(at, glm::clamp(at, bounds.min, bounds.max)));
    }
    return gap;
  }

  /// The mesh stops short of solid things, so the last stretch goes straight for the target.
  Vec3 Heading() {
    const Vec3 at = walker->Position();
    while (corners.size() > 1 && FlatDistance(at, corners[1]) < kCornerReached) corners.erase(corners.begin());
    const bool pastTheEnd = corners.size() == 2 && FlatDistance(corners[0], corners[1]) < kCornerReached;
    return Flat((corners.size() > 1 && !pastTheEnd ? corners[1] : target->Position()) - at);
  }

  void PushStick(Vec3 direction) {
    const Vec3 right = engine::Normalized(Flat(engine::Camera::Main()->GetNode().Right()));
    const Vec3 way = engine::Normalized(direction);
    const Vec2 push{glm::dot(way, right), glm::dot(way, glm::cross(right, engine::kUp))};
    const auto* canvas = stick->GetNode().GetInParents<engine::ui::Canvas>();
    // Past the rim, so that rounding does not cost speed.
    const float pixels = stick->radius * 1.2F * (canvas ? canvas->ScaleFactor() : 1);
    player.Touch(TouchPhase::Moved, finger, pressedAt + push * pixels);
  }

  Player& player;
  std::string name;
  Handle<Node> target;
  /// Set for a walk to a given node, which may be out of view and so inactive.
  std::function<bool()> until;
  Handle<Node> walker;
  Handle<TouchStick> stick;
  int finger = 0;
  Vec2 pressedAt{0};
  /// The first is behind the walker.
  std::vector<Vec3> corners;
};

}  // namespace

TouchStick* FindStick() {
  for (const Node* root : engine::World::Current().Roots()) {
    for (TouchStick* stick : root->GetAllInChildren<TouchStick>()) {
      if (stick->IsRunning()) return stick;
    }
  }
  return nullptr;
}

const Node& PressedNodeOf(const TouchStick& stick) {
  return stick.touchArea ? stick.touchArea->GetNode() : stick.GetNode();
}

void Player::WalkTo(std::string_view name) { Walk(*this, name).Run(); }

void Player::WalkTowards(Node& target, std::function<bool()> until) { Walk(*this, target, std::move(until)).Run(); }

void Player::StepAside(int attempt) {
  constexpr float kPushPixels = 200;
  constexpr double kSeconds = 2.5;
  // Such a turn never comes back to a direction that has been tried.
  constexpr float kTurnRadians = 2.4F;
  const TouchStick* stick = FindStick();
  if (!stick) throw PlayError("there is no stick on the screen");
  const Vec2 centre = CenterOf(PressedNodeOf(*stick));
  const float angle = kTurnRadians * static_cast<float>(attempt);
  Drag(centre, centre + kPushPixels * Vec2(std::cos(angle), std::sin(angle)), kSeconds);
}

}  // namespace playtest
