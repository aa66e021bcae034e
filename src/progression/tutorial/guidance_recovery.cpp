// The screens' hooks expect the player to do everything in order. A stray tap, a gift bag, a death or a restart
// breaks that order, so a highlight lasts only while its target can be touched, and the finger then goes to
// whichever button the state of the game calls for.
#include <algorithm>

#include "crafting/production/forge_panel.h"
#include "crafting/production/make_panel.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"
#include "progression/missions/mission_manager.h"
#include "progression/tutorial/guidance_event_penetrate.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/next_button.h"
#include "progression/tutorial/screen_targets.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {

namespace {

/// Longer than a hook takes to name the next target.
constexpr float kPatienceSeconds = 0.2F;
/// Well within the patience, at sixty frames a second.
constexpr std::int64_t kTouchCheckFrames = 4;

bool WasFingerLiftedOn(const engine::ui::Image& target) {
  return std::ranges::any_of(engine::GetInput().TouchEvents(), [&](const engine::TouchEvent& event) {
    return event.phase == engine::TouchPhase::Ended && target.GetRect().ContainsScreenPoint(event.position);
  });
}

}  // namespace

int GuidanceMananger::StepOfCurrentMission() const {
  const SaveModuleData& progress = Progress();
  const int step = progress.guideStep;
  if (progress.currentMissionList.empty()) return step;
  // A step that ends with its screen is not left before it has handed over what it is for.
  if (TutorialStep::EndsWithItsScreen(step) && !TutorialStep::HoldsItsTool(step)) return step;
  return progress.currentMissionList.front();
}

void GuidanceMananger::CatchUpWithMissions() {
  const int step = StepOfCurrentMission();
  if (step <= Progress().guideStep) return;
  if (FindOpenScreen(PathData::UIPanel_CoreSystemPanel) || FindOpenScreen(PathData::UIPanel_TaskPanel)) return;
  StartStep(step);
  MissionManager::instance->AddMissionID();
}

void GuidanceMananger::AnswerRefusedPresses() {
  if (!_image->IsEnabled()) return;
  for (const engine::TouchEvent& event : engine::GetInput().TouchEvents()) {
    if (event.phase == engine::TouchPhase::Began && engine::ui::NodeAt(event.position) == &GetNode()) {
      NudgeFinger();
      ExplainRefusedMaking(event.position);
    }
  }
}

// The commonest press that the mask holds back is one on a screen's make button while the lesson still asks for its
// product to be chosen, and the hand alone does not tell the player why nothing was made.
void GuidanceMananger::ExplainRefusedMaking(engine::Vec2 pixel) const {
  const PropID product = TutorialStep::ProductOf(Progress().guideStep);
  const engine::Node* pressed = NodeBelowMask(pixel);
  if (product == PropID::Null || !pressed) return;
  const auto isOn = [pressed](const engine::Node* button) { return button && pressed->IsUnder(*button); };
  std::string_view button;
  if (const auto* screen = pressed->GetInParents<MakePanel>();
      screen && isOn(screen->GetNode().FindDescendant("make_bt"))) {
    button = "制作";
  } else if (const auto* forge = pressed->GetInParents<ForgePanel>();
             forge && forge->okBtn && isOn(&forge->okBtn->GetNode())) {
    button = "生产";
  } else {
    return;
  }
  UI().ShowToast(fmt::format("请先选中{}，再点击{}", PropDisplayName(product), button), true);
}

void GuidanceMananger::WatchHighlight() {
  if (isInLastStepsScreen && !FindOpenScreen(PathData::UIPanel_MakePanel)) isInLastStepsScreen = false;
  if (pointed && engine::World::Current().GetTime().frame > pointedFrame && WasFingerLiftedOn(*pointed)) {
    isPointedSpent = true;
    secondsWithoutHighlight = 0;
  }
  secondsWithoutHighlight = IsHighlightLive() ? 0 : secondsWithoutHighlight + engine::DeltaTime();
  if (secondsWithoutHighlight >= kPatienceSeconds) ReplaceHighlight();
}

bool GuidanceMananger::IsHighlightLive() {
  if (!pointed || isPointedSpent) return false;
  return (showText.IsRunning() || fingerImg->GetNode().IsActiveSelf()) && IsPointedTouchable();
}

// A touch test costs a good part of a frame's rules, and a highlight is given up only after `kPatienceSeconds`, so
// whether its target can still be touched is asked a few times a second, and at once for a new target.
bool GuidanceMananger::IsPointedTouchable() {
  const std::int64_t frame = engine::World::Current().GetTime().frame;
  if (frame - touchCheckedFrame >= kTouchCheckFrames || touchCheckedFrame <= pointedFrame) {
    touchCheckedFrame = frame;
    isPointedTouchable = CanTouch(pointed);
  }
  return isPointedTouchable;
}

// A mask that gives way to a panel over its target, such as a gift bag or the death panel, comes back on it, with its
// tip box, once that panel is closed and the same target is the one to press: the lesson goes on where it was.
void GuidanceMananger::ReplaceHighlight() {
  if (_image->IsEnabled() && pointed) maskedTarget = pointed;
  showText.Stop();
  _eventPenetrate->Disarm();
  _image->SetEnabled(false);
  ShowTipBox(false);

  Image* button = Running() ? NextButton(Step().prop, isInLastStepsScreen) : nullptr;
  if (button && button == maskedTarget.Get()) return ShowCircleGuide(*button);
  button ? ShowFinger(button) : HideFinger();
  isPointedSpent = true;
  secondsWithoutHighlight = 0;
}

}  // namespace game
