#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "framework/items/prop_id.h"
#include "progression/missions/candidates.h"
#include "progression/missions/target_mark.h"
#include "progression/tutorial/hand_pose.h"

namespace game {

class GuidanceEventPenetrate;
class MissonGuide;
class Prop3D;
struct MissionData;

/// One step of the tutorial.
struct GuideData {
  static void Describe(engine::Fields<GuideData>& fields);

  /// What the step is about in the world; gold for a step that takes place on the screens only.
  PropID prop = PropID::Null;
  /// The step's targets in order, each as "Panel/node". Where an entry is empty, a screen names the target.
  std::vector<std::string> images;
};

/// The tutorial's director. Step n is main mission n; within a step `currentStep` walks the step's targets,
/// each shown through a hole in a dark mask or by a pointing finger. The screens call its hooks as the player
/// uses them, and where he strays from their order the finger finds the next button by itself. There is none outside
/// the game scene.
class GuidanceMananger : public engine::Component {
 public:
  using Image = engine::ui::Image;

  static constexpr int kLastStep = 12;

  static void Describe(engine::Fields<GuidanceMananger>& fields);
  /// The director while the tutorial is at that step, else null.
  static GuidanceMananger* AtStep(int step);
  /// The director while the tutorial runs, else null.
  static GuidanceMananger* Running();
  /// Whether the tutorial shows the player, by its hand or its mask, something on the screen to press now.
  static bool IsAskingForAPress();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  /// Starts the current step again, or the next one, and saves.
  void NextGuideStep(bool isAdd);
  /// Starts the step after that mission's, unless the step goes on until its screen is closed.
  void OnMissionClaimed(int id);
  /// Moves on to the step's next target.
  void CurrentMissonNextGuideStep();
  void ShowNextGuide();
  /// Highlights `target` in place of the step's own; `isAdd` also counts `currentStep` up.
  void SetGuideTarget(Image* target, bool isAdd);
  /// Entry `index` of the current step's targets; null when it is empty or its panel has not been made yet.
  Image* StepImage(int index) const;

  void ShowFinger(Image* target);
  /// The same a moment later, when the target's screen has been laid out.
  void InvokeShowFinger(Image* target);
  void HideFinger();
  /// Hides the mask at the end of the frame.
  void HideGuidePanel();

  /// The player has reached a thing of that id.
  void CheckButtonGuide(PropID propID);
  /// The player has left or taken the thing that he stood at.
  void CheckNeedHideFinger();
  /// Whether the tutorial is at `step` and the pocket holds what `propID` is made of.
  bool CheckMakeData(int step, PropID propID) const;

  /// Leads to the goal of a mission.
  void MissonGuide(const MissionData& missonData);

  static inline engine::Handle<GuidanceMananger> instance;

  int currentStep = 0;
  /// While set, the overlay stays above every panel.
  bool isUpper = true;
  std::vector<GuideData> guideDatas;
  engine::Handle<Image> fingerImg;
  /// Repeats the HUD's first mission line. Its parent is the tip box.
  engine::Handle<engine::ui::Text> tipsText;
  engine::Handle<game::MissonGuide> missonGuide;

 private:
  friend class GuidanceEventPenetrate;

  const GuideData& Step() const;
  void StartStep(int step);
  void PointAtOpeningButton();

  // guidance_world_target.cpp
  void GetNearProp();
  void UpdatePropList(PropID propID);

  // guidance_highlight.cpp
  engine::Vec2 WorldToCanvasPos(engine::Vec3 world) const;
  void ShowCircleGuide(Image& target);
  void PointAt(Image* target, float radiusShare);
  void FollowTarget();
  void FixTextPos(engine::Vec2 pos);
  /// Where the finger's place is from the middle of a target, for a finger of that radius.
  static engine::Vec2 FingerOffset(engine::Vec2 center, float radius);
  /// Where the finger's place is for a target, in canvas units.
  static engine::Vec2 FingerPlace(const engine::Box2& target);
  void LayHand(const engine::Box2& target);
  /// The pose that covers least, or `kept` where none covers less.
  HandPose ChooseHand(engine::Vec2 place, const engine::Box2& target, const engine::Node& targetNode,
                      const HandPose* kept = nullptr) const;
  /// On the screen, what the hand must not cover near `near`, with `target`, and what covering each costs; and the
  /// gaps beside the other buttons there.
  HandSurroundings KeepClear(const engine::Node& target, const engine::Box2& near) const;
  /// What a touch would reach, were it not for the mask.
  engine::Node* NodeBelowMask(engine::Vec2 pixel) const;
  std::vector<engine::Node*> NodesBelowMask(std::span<const engine::Vec2> pixels) const;
  /// Answers a press that the mask held back: the finger and the tip box call attention to the target.
  void NudgeFinger();
  void AnimateHole();
  std::vector<engine::Box2> TipBoxKeepsClear() const;
  /// `isAnew` lays it out whether or not anything seems to have changed.
  void PlaceTipBox(bool isAnew = false);
  void ShowTipBox(bool shown);
  void Raise();
  engine::Task Hide();
  engine::Task ShowTextTime();
  engine::Task HideTextTime();

  // guidance_recovery.cpp
  /// The step of the first current mission, unless the present step has yet to end by its own rule.
  int StepOfCurrentMission() const;
  void CatchUpWithMissions();
  void AnswerRefusedPresses();
  /// Where a held-back press was on a screen's make button, a toast says what to choose first.
  void ExplainRefusedMaking(engine::Vec2 pixel) const;
  void WatchHighlight();
  bool IsHighlightLive();
  bool IsPointedTouchable();
  void ReplaceHighlight();

  /// The mask, which is this node's own image.
  engine::Handle<Image> _image;
  engine::Handle<GuidanceEventPenetrate> _eventPenetrate;
  /// Named by a screen; it outranks the step's list until the step moves on.
  engine::Handle<Image> setTarget;

  std::vector<engine::Handle<Prop3D>> props;
  /// Those of `props` that are of the kind `sortedPropID`, in their order.
  std::vector<engine::Handle<Prop3D>> propsOfKind;
  std::optional<PropID> sortedPropID;
  Candidates guidePropList;
  TargetMark _guideTarget;

  /// What the hole and the finger are on, and the hole's radius as a share of its diagonal.
  engine::Handle<Image> pointed;
  /// The target of a mask that gave way to a panel over it, until the mask is back or the lesson moves on.
  engine::Handle<Image> maskedTarget;
  float pointedRadiusShare = 0;
  std::int64_t pointedFrame = 0;
  std::int64_t touchCheckedFrame = -1;
  bool isPointedTouchable = false;
  /// The player has pressed it since, or nothing but the state of the game suggested it.
  bool isPointedSpent = false;
  float secondsWithoutHighlight = 0;
  /// The step began on the crafting screen that the step before it made its tool in, and that screen is still open:
  /// the lesson leads out of it, though a step out in the world leaves a screen that the player opens to himself.
  bool isInLastStepsScreen = false;
  /// Game time until which the finger calls attention to its target.
  double nudgeUntil = 0;

  HandPose hand;
  engine::Box2 handTarget, handScreen;
  int handFrames = 0;
  /// The tip box is placed again when its target or the screen changes, when it is shown, when a panel under it has
  /// finished opening, and once a second besides.
  engine::Box2 tipTarget, tipScreen;
  /// The engine's real seconds when it was last laid out.
  double tipLaidAt = 0;
  /// Whether a panel was opening when the tip box was last looked at.
  bool wasPanelOpening = false;

  float _radius = 0;
  float _currentRadius = 0;
  float _shrinkTime = 0.3F;
  float _shrinkVelocity = 0;
  bool isPulseGrowing = false;
  engine::Tween darkening;
  engine::TaskHandle showText;
};

}  // namespace game
