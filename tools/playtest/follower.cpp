#include "playtest/follower.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec2;

constexpr double kReactionSeconds = 0.3;
/// After this many turns without a hint he closes the screen that he is on, or looks around.
constexpr int kPatientTurns = 6;
/// A finger that moves farther than this while he watches is not pointing, in pixels.
constexpr float kSteadyPixels = 8;
constexpr double kLongestDragSeconds = 3.2;
constexpr int kFramesBetweenLooks = 6;
constexpr int kMostRetargets = 4;

constexpr std::string_view kDialogButtons[] = {
    "RewardPanel/single_bt", "RewardPanel/ok_bt",     "PopUpPanel/cancel_bt", "PopUpPanel/ok_bt",
    "DialogPanel",           "GiftBagPanel/close_bt", "ZooMsgPanel/close_bt", "ResurgencePanel/giveUp_bt",
};
constexpr std::string_view kWaysOut[] = {
    "CoreSystemPanel/close_bt", "TaskPanel/close_bt",    "SigninPanel/close_bt",   "SettingPanel/close_bt",
    "MapPanel/close_bt",        "JackpotPanel/close_bt", "SeparatePanel/close_bt", "MysteryBoxPanel/back_bt",
};
/// While this can be touched, no screen covers the HUD.
constexpr std::string_view kHud[] = {"GamePanel/setting_bt"};

Node* MarkedTarget() {
  const auto& traces = game::UI().traceUIList;
  return traces.empty() ? nullptr : traces.back().target.Get();
}

}  // namespace

void Follower::ReachStep(int step, double seconds) {
  const double deadline = engine::RealTime() + seconds;
  while (game::Progress().guideStep < step) {
    if (engine::RealTime() > deadline) {
      throw PlayError(fmt::format("the tutorial does not get past step {}", game::Progress().guideStep));
    }
    Act();
  }
  // The story follows a claim after a pause, and the next mission's lines follow it in a window that grows first.
  player.Wait(1);
  const auto isDialogShown = [&] {
    return std::ranges::any_of(kDialogButtons, [&](std::string_view path) { return player.IsActive(path); });
  };
  while (isDialogShown() && engine::RealTime() <= deadline) {
    if (Touchable(kDialogButtons)) {
      Act();
    } else {
      player.Wait(kReactionSeconds);
    }
  }
}

void Follower::Act() {
  const int idleBefore = std::exchange(idleTurns, 0);
  if (const auto button = Touchable(kDialogButtons)) {
    player.Wait(readSeconds);
    if (Touchable(kDialogButtons) == button) player.TapAt(CenterOf(*player.Find(*button)));
  } else if (FingerTip()) {
    FollowFinger();
  } else if (idleBefore < kPatientTurns) {
    idleTurns = idleBefore + 1;
    if (idleBefore > 0 && MarkedTarget() && Touchable(kHud)) WalkToMarker();
  } else if (const auto wayOut = Touchable(kWaysOut)) {
    player.TapAt(CenterOf(*player.Find(*wayOut)));
  } else if (Touchable(kHud)) {
    // Where the marker has led him and nothing is asked, he may stand at the wrong one of two things side by side:
    // he steps away and looks round, and the marker leads him back.
    player.StepAside(stepsAside++);
    TurnCamera();
  }
  player.Wait(kReactionSeconds);
}

std::optional<std::string_view> Follower::Touchable(std::span<const std::string_view> paths) const {
  for (const std::string_view path : paths) {
    if (player.IsActive(path) && !player.WhyUntouchable(path)) return path;
  }
  return std::nullopt;
}

std::optional<Vec2> Follower::FingerTip() const {
  const Node* tip = game::UI().Canvas().Find("Guidance/finger/tip");
  return tip && tip->IsActiveInScene() ? std::optional<Vec2>(tip->Position()) : std::nullopt;
}

void Follower::FollowFinger() {
  const Vec2 first = *FingerTip();
  player.Wait(kReactionSeconds);
  const auto tip = FingerTip();
  if (!tip) return;
  if (glm::distance(first, *tip) <= kSteadyPixels) {
    player.TapAt(*tip);
  } else {
    FollowDrag();
  }
}

// A finger that shows a drag jumps back to its start again and again. One that has only moved on never does.
void Follower::FollowDrag() {
  constexpr float kJumpPixels = 60;
  Vec2 end = *FingerTip();
  const bool hasJumped = player.WaitUntil(
      [&] {
        const auto tip = FingerTip();
        if (!tip || glm::distance(*tip, end) > kJumpPixels) return true;
        end = *tip;
        return false;
      },
      kLongestDragSeconds);
  if (hasJumped && FingerTip()) player.Drag(*FingerTip(), end);
}

void Follower::WalkToMarker() {
  if (!player.WaitUntil([] { return MarkedTarget() != nullptr; }, 1)) throw PlayError("there is no marker");
  // Until the moment after a closed screen is over, the HUD seems covered, which would end the walk at once.
  player.WaitUntil([] { return !engine::ui::UiSystem::Current().AreTouchesHeld(); }, 1);
  // A marker that moves on to another target on the way, as a nearer one of the same kind, is followed there.
  for (int walk = 0; walk < kMostRetargets; ++walk) {
    const engine::Handle<Node> target = MarkedTarget();
    int frames = 0;
    bool isCovered = false;
    player.WalkTowards(*target, [&] {
      if (FingerTip() || MarkedTarget() != target) return true;
      isCovered = ++frames % kFramesBetweenLooks == 0 && !Touchable(kHud);
      return isCovered;
    });
    if (isCovered || FingerTip() || !MarkedTarget() || MarkedTarget() == target) return;
  }
}

void Follower::TurnCamera() {
  const Vec2 middle = engine::ScreenSize() / 2.0F;
  player.Drag(middle, middle * Vec2(1.25F, 1));
}

}  // namespace playtest
