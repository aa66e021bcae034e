/*
 * Runs the tutorial as a two-level walk: the saved `guideStep` picks an entry of `guideDatas`, and
 * `currentStep` picks a target within it. `StartStep` enters a step and lets
 * `PointAtOpeningButton` choose the first highlight; after that the screens' hooks move
 * `currentStep` on or name a target, and `ShowNextGuide` turns the outcome into a mask or a
 * finger. Every frame also compares the step with the missions and checks the highlight, so the
 * walk can be moved on without a hook. `Step()` relies on `Running()` having been checked first.
 */
#include "progression/tutorial/guidance_mananger.h"

#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_event_penetrate.h"
#include "progression/tutorial/screen_targets.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/hud/game_panel.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::ui::Image;

namespace {

/// Long enough for a screen that has just opened to lay itself out.
constexpr float kHighlightDelay = 0.1F;

Image* ImageOf(const engine::Node* button) { return button->Get<Image>(); }

}  // namespace

void GuideData::Describe(engine::Fields<GuideData>& fields) {
  fields.Add("prop", &GuideData::prop).Add("images", &GuideData::images);
}

void GuidanceMananger::Describe(engine::Fields<GuidanceMananger>& fields) {
  fields.Add("guideDatas", &GuidanceMananger::guideDatas);
  fields.Add("fingerImg", &GuidanceMananger::fingerImg).Add("tipsText", &GuidanceMananger::tipsText);
}

GuidanceMananger* GuidanceMananger::AtStep(int step) {
  // There is no range check, so at a saved step of 13 `AtStep(13)` gives the director although
  // `Running()` is null.
  return instance && Progress().guideStep == step ? instance.Get() : nullptr;
}

GuidanceMananger* GuidanceMananger::Running() {
  return instance && Progress().guideStep >= 0 && Progress().guideStep <= kLastStep ? instance.Get() : nullptr;
}

bool GuidanceMananger::IsAskingForAPress() {
  const GuidanceMananger* guide = Running();
  if (!guide || !guide->pointed || !guide->pointed->GetNode().IsActiveInScene()) return false;
  return guide->fingerImg->GetNode().IsActiveInScene() || guide->_image->IsEnabled();
}

void GuidanceMananger::OnCreate() {
  // The first director keeps the place; another one created while it exists does not displace it.
  if (!instance) instance = this;
  _image = &GetNode().Require<Image>();
  _eventPenetrate = &GetNode().Require<GuidanceEventPenetrate>();
  // The class name is qualified because the method `MissonGuide` hides it inside this class.
  missonGuide = &GetNode().Require<game::MissonGuide>();
}

void GuidanceMananger::OnFirstFrame() {
  props = Candidates::FindWorldObjects();
  sortedPropID.reset();
  // A game that was left between a claim and the end of its step goes on with the mission that is current.
  StartStep(StepOfCurrentMission());
}

void GuidanceMananger::OnFrame() {
  GetNearProp();
  if (!Running()) return;
  // This can start a step past the last one, so the calls below must cope with a tutorial that has
  // just ended.
  CatchUpWithMissions();
  // Comes before `WatchHighlight`, which may switch the mask off; a press is answered only while
  // the mask is on.
  AnswerRefusedPresses();
  WatchHighlight();
  if (isUpper) Raise();
  tipsText->SetText(Hud().missionItems->Child(0).Child(0).Require<engine::ui::Text>().GetText());
}

void GuidanceMananger::OnAfterFrame() {
  FollowTarget();
  if (_image->IsEnabled()) AnimateHole();
}

// `at` throws outside the list, so `guideDatas` needs an entry for each step from 0 to
// `kLastStep`, 13 in all.
const GuideData& GuidanceMananger::Step() const { return guideDatas.at(Progress().guideStep); }

Image* GuidanceMananger::StepImage(int index) const {
  // `Running()` is tested first because `Step()` depends on it. An index just past the end, such
  // as 2 of two entries, gives null, and `ShowNextGuide` then hides the guide.
  if (!Running() || index < 0 || index >= std::ssize(Step().images)) return nullptr;
  return FindScreenTarget(Step().images[index]);
}

void GuidanceMananger::NextGuideStep(bool isAdd) { StartStep(Progress().guideStep + (isAdd ? 1 : 0)); }

// Past the last step the id no longer decides the step: a claim of mission 15 at step 13 leads to
// 14, not 16.
void GuidanceMananger::OnMissionClaimed(int id) {
  if (id > kLastStep) {
    NextGuideStep(true);
  } else if (!TutorialStep::EndsWithItsScreen(id)) {
    StartStep(id + 1);
  }
}

void GuidanceMananger::StartStep(int step) {
  // Set before all else, since `Running()`, `Step()` and `StepImage()` below read the step from
  // the progress.
  Progress().guideStep = step;
  SaveProgress();
  setTarget = nullptr;
  maskedTarget = {};
  // The pickaxe's step ends at its claim, on the crafting screen, which the mining step then leads out of.
  isInLastStepsScreen = TutorialStep::IsMadeByHand(step - 1) && FindOpenScreen(PathData::UIPanel_MakePanel);
  if (step == TutorialStep::kMakePickaxe && IsInPocket(PropID::W_Rock_PickAxe)) return HideGuidePanel();

  if (!Running()) {
    // With `Running()` null this finds no next button, so it takes down both mask and finger.
    ReplaceHighlight();
    EventListener::Dispatch(PathData::Event_GuideStateHideBtn, true);
    return;
  }
  currentStep = 0;
  EventListener::Dispatch(PathData::Event_GuideStateHideBtn, step > TutorialStep::kMineRock);
  // An empty first entry has no target to look up, so the walk begins at 1; the hooks for felling,
  // taming and cooking test for that value.
  if (!Step().images.empty() && Step().images.front().empty()) currentStep = 1;
  if (step == TutorialStep::kCook) _image->blocksTouches = false;
  PointAtOpeningButton();
}

void GuidanceMananger::PointAtOpeningButton() {
  const int step = Progress().guideStep;
  Image* makeButton = ImageOf(Hud().make_bt);
  // The bat may have been reached before this step began, and that arrival was then ignored, so it
  // is handled again here.
  if (step == TutorialStep::kHuntBat && Hud().pickUpButton->IsActiveSelf()) {
    CheckButtonGuide(PropID::Z_Bat);
  } else if (step == TutorialStep::kBuildCampfire && IsInPocket(PropID::B_CampingFrame)) {
    // The frame is already in the pocket, so the making is skipped and the finger goes straight to
    // the knapsack.
    currentStep = TutorialStep::kCampfireMade;
    ShowFinger(ImageOf(Hud().knapsack_bt));
  } else if (Step().prop == PropID::C_Gold && StepImage(0) != makeButton) {
    // `ShowNextGuide` reads the state again when it fires, so a tutorial that ends within the
    // delay shows nothing.
    CallLater("ShowNextGuide", kHighlightDelay, [this] { ShowNextGuide(); });
  } else if (TutorialStep::EndsWithItsScreen(step) ||
             CheckMakeData(TutorialStep::kMakePickaxe, PropID::W_Rock_PickAxe)) {
    ShowFinger(makeButton);
  }
}

void GuidanceMananger::CurrentMissonNextGuideStep() {
  if (!Running()) return;
  StartTask(HideTextTime());
  // A target left here would outrank the list entry that `currentStep` is about to reach.
  setTarget = nullptr;
  maskedTarget = {};
  ++currentStep;
  ThePlayer().joystick->isMove = true;
  if (currentStep >= std::ssize(Step().images)) {
    HideGuidePanel();
    engine::Log("当前任务引导结束");
  } else if (!Step().images[currentStep].empty()) {
    // At an empty entry nothing is shown yet: the highlight waits for a screen to call
    // `SetGuideTarget`.
    ShowNextGuide();
  }
}

void GuidanceMananger::ShowNextGuide() {
  if (!Running()) return;
  darkening.Stop();
  _image->material->color.a = 0;
  Image* target = setTarget ? setTarget.Get() : StepImage(currentStep);
  if (!target) return HideGuidePanel();
  // The knapsack panel gets the finger alone; returning here keeps it from being handed to
  // `_eventPenetrate`.
  if (target->GetNode().Name() == PathData::UIPanel_KnapsackPanel) return ShowFinger(target);

  _eventPenetrate->SetTargetImage(target, false);
  const int step = Progress().guideStep;
  if (step == TutorialStep::kPlaceWorkbench || step == TutorialStep::kTameBat) {
    ShowFinger(target);
  } else {
    ShowCircleGuide(*target);
  }
}

void GuidanceMananger::SetGuideTarget(Image* target, bool isAdd) {
  if (!Running()) return;
  engine::Log("======目标======{}", target ? target->GetNode().Name() : "");
  setTarget = target;
  if (Progress().guideStep < kLastStep) {
    CallLater("ShowNextGuide", kHighlightDelay, [this] { ShowNextGuide(); });
  } else {
    ShowNextGuide();
  }
  // Counted after the call is queued, so a delayed `ShowNextGuide` sees the new value: from 1 it
  // finds 2. It still shows `target`, because `setTarget` is looked at before the list.
  if (isAdd) ++currentStep;
}

void GuidanceMananger::InvokeShowFinger(Image* target) {
  // Drops a call still waiting, so that of two quick requests only the later target gets the
  // finger.
  CancelCalls("InvokeShow");
  CallLater("InvokeShow", kHighlightDelay, [this, invokeImg = engine::Handle(target)] { ShowFinger(invokeImg); });
}

void GuidanceMananger::CheckButtonGuide(PropID propID) {
  if (!Running()) return;
  const int step = Progress().guideStep;
  const GamePanel& hud = Hud();
  // Things that the step is not about leave the highlight alone.
  if (propID != Step().prop) return;

  if (step <= TutorialStep::kGatherStones || step == TutorialStep::kHuntBat ||
      (step == TutorialStep::kFellTrees && currentStep == 1) || (step == TutorialStep::kMineRock && currentStep > 0)) {
    ShowFinger(ImageOf(hud.pickUpButton));
  } else if (step == TutorialStep::kTameBat && currentStep == 1 && hud.tame_bt->IsActiveSelf()) {
    SetGuideTarget(ImageOf(hud.tame_bt), false);
  } else if (step == TutorialStep::kCook && currentStep == 1) {
    SetGuideTarget(ImageOf(hud.interactive_bt), false);
  } else if (step == TutorialStep::kBuildCampfire && currentStep <= TutorialStep::kAtWorkbench) {
    ShowFinger(ImageOf(hud.interactive_bt));
    // Reaching the workbench again puts the walk back to this point, but once `currentStep` is
    // beyond it the branch is no longer taken.
    currentStep = TutorialStep::kAtWorkbench;
  }
}

void GuidanceMananger::CheckNeedHideFinger() {
  // A gold step has its targets on the screens, so walking away from a thing in the world says
  // nothing about its finger. The campfire step keeps its finger as well.
  if (Running() && Progress().guideStep != TutorialStep::kBuildCampfire && Step().prop != PropID::C_Gold) HideFinger();
}

bool GuidanceMananger::CheckMakeData(int step, PropID propID) const {
  return Progress().guideStep == step && HasIngredients(propID);
}

void GuidanceMananger::MissonGuide(const MissionData& missonData) { missonGuide->StartGuide(missonData); }

}  // namespace game
