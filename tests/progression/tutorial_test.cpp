#include <cmath>
#include <map>
#include <span>

#include <fmt/format.h>

#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "creatures/ai/enemy_ai.h"
#include "engine/core/random.h"
#include "engine/nav/navigation.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "engine/ui/pointer.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/widgets.h"
#include "playtest/follower.h"
#include "progression/missions/misson_guide.h"
#include "progression/progression_test.h"
#include "progression/rewards/reward_type.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/hand_pose.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/display/head_hp_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using playtest::Follower;

GuidanceMananger& Director() { return *GuidanceMananger::instance; }
bool IsMaskUp() { return Director().GetNode().Require<engine::ui::Image>().IsEnabled(); }

playtest::Options NewGame(int seed) {
  playtest::Options options;
  options.seed = seed;
  return options;
}

/// Whether the tutorial's finger is shown with its tip on that screen target.
bool IsFingerOn(playtest::Player& player, std::string_view path) {
  const engine::Node* tip = player.Find("finger/tip");
  return tip && tip->IsActiveInScene() &&
         player.Find(path)->Require<engine::ui::Rect>().ContainsScreenPoint(tip->Position());
}

void Enter(playtest::Player& player, std::string_view button) {
  player.Tap(button);
  player.WaitFor("GamePanel");
}

TEST(WholeTutorialTest, CanBeFinishedWithARestartAtEveryStep) {
  playtest::Player player(NewGame(2));
  Enter(player, "newGameBt");
  for (int step = 1; step <= 13; ++step) {
    Follower(player).ReachStep(step);
    player.Restart();
    Enter(player, "continueBt");
  }
  EXPECT_THAT(Progress().currentMissionList, testing::ElementsAre(13, 14, 15));
}

TEST(WholeTutorialTest, CanBeFinishedDespiteStrayTapsAndGiftBags) {
  constexpr double kMostSeconds = 1500;
  playtest::Player player(NewGame(3));
  Enter(player, "newGameBt");
  Follower follower(player);
  engine::Random chance(3);
  while (GuidanceMananger::Running()) {
    ASSERT_LT(engine::RealTime(), kMostSeconds) << "stuck at step " << Progress().guideStep;
    const int roll = chance.Int(0, 100);
    if (roll < 3) {
      UI().ShowGiftBag(RewardType::GoldGiftBag);
    } else if (roll < 33) {
      player.TapAt(engine::ScreenSize() * engine::Vec2{chance.Float(), chance.Float()});
    } else {
      follower.Act();
    }
  }
  EXPECT_EQ(Progress().guideStep, 13);
}

TEST(WholeTutorialTest, CanBeFinishedWithADeathAtEveryStep) {
  playtest::Player player(NewGame(4));
  Enter(player, "newGameBt");
  for (int step = 1; step <= 13; ++step) {
    ThePlayer().SetHp(-1000, false);
    // The revival panel waits for the story that is up, as all that comes by itself does.
    for (int tries = 0; tries < 100 && !player.IsActive("ResurgencePanel"); ++tries) {
      if (player.IsActive("DialogPanel") && !player.WhyUntouchable("DialogPanel")) player.Tap("DialogPanel");
      player.Wait(0.2);
    }
    player.WaitFor("ResurgencePanel");
    Follower(player).ReachStep(step, 400);
  }
  EXPECT_THAT(Progress().currentMissionList, testing::ElementsAre(13, 14, 15));
}

/// Points of the hand's picture on the screen that lie on its palm and finger, from left to right, bottom to top.
std::vector<engine::Vec2> PointsOnHand(playtest::Player& player) {
  const auto corners = player.Find("Guidance/finger")->Require<engine::ui::Rect>().WorldCorners();
  const auto onHand = [&](float u, float v) {
    return engine::Vec2(corners[0] + u * (corners[3] - corners[0]) + v * (corners[1] - corners[0]));
  };
  return {onHand(0.2F, 0.45F),  onHand(0.8F, 0.45F), onHand(0.5F, 0.3F),
          onHand(0.35F, 0.12F), onHand(0.8F, 0.12F), onHand(0.41F, 0.7F)};
}

/// Where the letters of every label at or below the node lie on the screen.
std::vector<engine::Box2> InkBelow(const engine::Node& node) {
  std::vector<engine::Box2> inks;
  for (const auto* label : node.GetAllInChildren<engine::ui::Text>()) {
    if (const auto ink = label->ScreenInk(); ink && !label->GetText().empty()) inks.push_back(*ink);
  }
  return inks;
}

/// The hand grows and shrinks as it beats, and stays whole on the screen at its largest, as in the screen's corner.
void ExpectHandOnScreenAsItBeats(playtest::Player& player) {
  // A beat lasts under a second.
  constexpr int kBeatFrames = 45;
  const engine::Box2 screen = player.Find("Guidance")->Require<engine::ui::Rect>().ScreenBox();
  int offScreen = 0;
  for (int frame = 0; frame < kBeatFrames; ++frame) {
    player.Step();
    for (const engine::Vec2& point : PointsOnHand(player)) offScreen += screen.Contains(point) ? 0 : 1;
  }
  EXPECT_EQ(offScreen, 0);
}

/// The hand at rest on what it points at leaves that button's label and the rest of the button to be seen, stays on the
/// screen, and covers none of the buttons beside it, nor their labels, which can lie outside them.
void ExpectHandClear(playtest::Player& player, std::string_view target, const std::vector<std::string_view>& clear) {
  const engine::Node& button = *player.Find(target);
  EXPECT_TRUE(button.Require<engine::ui::Rect>().ContainsScreenPoint(player.Find("finger/tip")->Position()));
  const engine::Box2 screen = player.Find("Guidance")->Require<engine::ui::Rect>().ScreenBox();
  const auto palm = PointsOnHand(player);
  for (const engine::Vec2& point : palm) {
    EXPECT_TRUE(screen.Contains(point)) << point.x << "," << point.y;
    for (const engine::Box2& ink : InkBelow(button)) EXPECT_FALSE(ink.Contains(point)) << "its label";
    for (const std::string_view other : clear) {
      EXPECT_FALSE(player.Find(other)->Require<engine::ui::Rect>().ContainsScreenPoint(point)) << other;
      for (const engine::Box2& ink : InkBelow(*player.Find(other))) EXPECT_FALSE(ink.Contains(point)) << other;
    }
  }
  // The finger itself lies on the button, the palm beside it.
  for (const engine::Vec2& point : std::span(palm).first(palm.size() - 1)) {
    EXPECT_FALSE(button.Require<engine::ui::Rect>().ContainsScreenPoint(point)) << "the button itself";
  }
}

/// The hand's pose among what it keeps off, in canvas units of a 1280 by 720 screen, with a hand 80 units high.
TEST(HandPoseTest, LeansInWhereItCoversNothingAndShrinksOnlyWhereItMust) {
  using engine::Box2;
  using engine::Vec2;
  const Box2 screen{{-640, -360}, {640, 360}};
  // The HUD's corner: the map above, the make button and its label to the left, the building button below, and the
  // knapsack's own label under it.
  const Box2 knapsack{{552, 98}, {624, 170}};
  const std::vector<std::pair<Box2, int>> corner{{{{458, 180}, {626, 348}}, 6}, {knapsack, 1},
                                                 {{{466, 98}, {538, 170}}, 6},  {{{556, 4}, {620, 68}}, 6},
                                                 {{{569, 80}, {607, 98}}, 10},  {{{483, 80}, {521, 98}}, 10}};
  const Box2 lone{{-36, -36}, {36, 36}};
  const struct {
    const char* what;
    Box2 target;
    Vec2 place;
    std::vector<std::pair<Box2, int>> keepClear;
    bool isRight;
    bool isSmaller;
    std::vector<Box2> beside = {};
  } cases[] = {
      {"a lone button, from the side of the finger's place", lone, {20, -20}, {}, true, false},
      {"the same from the other side", lone, {-20, -20}, {}, false, false},
      // From the right the hand would leave the screen.
      {"a button at the screen's right edge", {{560, -36}, {632, 36}}, {620, -20}, {}, false, false},
      {"the knapsack's button among its neighbours", knapsack, {600, 120}, corner, false, true},
      // In the gap between the two, as the use button beside the move button at the campfire, it could point at
      // either.
      {"a button with a neighbour on the side of the finger's place",
       lone,
       {-20, -20},
       {{{{-120, -36}, {-48, 36}}, 6}},
       true,
       false,
       {{{-138, -54}, {-30, 54}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HandSurroundings around{screen, {80, 80}, c.keepClear, c.beside};
    const HandPose pose = ChooseHandPose(c.place, c.target, around);
    EXPECT_TRUE(c.target.Contains(pose.fingertip));
    EXPECT_EQ(pose.isRight, c.isRight);
    if (!c.isSmaller) {
      EXPECT_EQ(pose.scale, 1);
      EXPECT_EQ(HandCover(pose, around), 0);
      EXPECT_EQ(HandBeside(pose, around), 0);
    } else {
      HandPose fullSized = pose;
      fullSized.scale = 1;
      EXPECT_LT(pose.scale, 1);
      EXPECT_LT(HandCover(pose, around), HandCover(fullSized, around));
    }
  }
}

/// At the workbench and at the campfire the screen opens with the lesson's product chosen, as the first of its list, so
/// the hand goes straight to the button that produces it rather than to the product's cell.
TEST(WholeTutorialTest, AtTheWorkbenchAndTheFireTheHandGoesStraightToTheProduceButton) {
  constexpr double kMostSeconds = 600;
  // Long enough for the hand to have moved to the screen's first target.
  constexpr int kLookAfterFrames = 30;
  playtest::Player player(NewGame(2));
  Enter(player, "newGameBt");
  Follower follower(player);
  std::map<int, std::string> pointedAtFirst;
  int framesOpen = 0;
  player.everyFrame = [&] {
    framesOpen = player.IsActive("ForgePanel") ? framesOpen + 1 : 0;
    const engine::Node* tip = player.Find("finger/tip");
    if (framesOpen != kLookAfterFrames || !tip || !tip->IsActiveInScene()) return;
    const engine::Node* pointed = engine::ui::NodeAt(engine::Vec2(tip->Position()));
    pointedAtFirst.emplace(Progress().guideStep, pointed ? pointed->Name() : "");
  };
  while (GuidanceMananger::Running()) {
    ASSERT_LT(engine::RealTime(), kMostSeconds) << "stuck at step " << Progress().guideStep;
    follower.Act();
  }
  player.everyFrame = nullptr;
  EXPECT_THAT(pointedAtFirst, testing::ElementsAre(testing::Pair(TutorialStep::kBuildCampfire, "okBtn"),
                                                   testing::Pair(TutorialStep::kCook, "okBtn")));
}

/// The axe's step, with its materials in the pocket.
class AxeStepTest : public ProgressionTest {
 protected:
  AxeStepTest() : ProgressionTest(2) {
    for (const PropID id : {M_Branch, M_Rock}) Inventory().AddProp(Pocket(), id, 3, false, PropGetType::Null);
  }

  void OpenTheMask() {
    player.Tap("GamePanel/make_bt");
    player.Wait(1);
    ASSERT_TRUE(IsMaskUp());
  }
};

/// An offer does not open while the lesson's hand points at what the player is to press, or his press would go to it.
TEST_F(AxeStepTest, AnOfferWaitsWhileTheHandPointsAtAButton) {
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("Guidance/finger"); }, 10));
  UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowGiftBag(RewardType::GoldGiftBag); }}, {}, UIManager::Turn::WhenCalm);
  player.Wait(UIManager::kCalmSeconds * 2);
  EXPECT_FALSE(player.IsActive("GiftBagPanel"));
  player.Tap("GamePanel/make_bt");
  player.Wait(1);
  EXPECT_TRUE(player.IsActive("MakePanel"));
  EXPECT_FALSE(player.IsActive("GiftBagPanel"));
}

TEST_F(AxeStepTest, TheMaskLetsOnlyItsTargetBeTouched) {
  OpenTheMask();
  player.TapAt(playtest::CenterOf(*player.Find("CoreSystemPanel/close_bt")));
  EXPECT_TRUE(player.IsActive("CoreSystemPanel"));
  EXPECT_EQ(Director().currentStep, 1);
  EXPECT_EQ(Label("Guidance/tipsText"), "第一把石斧 0/1");

  // The tab selects its first recipe, the axe, so the make button is next.
  player.Tap("tab_weapons");
  EXPECT_EQ(Director().currentStep, TutorialStep::kAtMakeButton);
}

TEST_F(AxeStepTest, APressThatTheMaskHoldsBackIsAnswered) {
  OpenTheMask();
  const engine::Node& finger = *player.Find("Guidance/finger");
  const auto largestBeat = [&] {
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame, player.Step()) largest = std::max(largest, finger.LocalScale().x);
    return largest;
  };
  const float calm = largestBeat();
  player.TapAt(playtest::CenterOf(*player.Find("CoreSystemPanel/close_bt")));
  EXPECT_GT(largestBeat(), calm + 0.1F);
  EXPECT_EQ(Director().currentStep, 1);
}

TEST_F(AxeStepTest, TheMaskGivesWayToWhateverCoversItsTarget) {
  OpenTheMask();
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  player.Tap("GoldGiftBag/close_bt");
  Follower(player).ReachStep(3, 60);
}

TEST_F(AxeStepTest, ADeathBehindTheMaskCanBeAnswered) {
  OpenTheMask();
  ThePlayer().SetHp(-1000, false);
  player.Tap("ResurgencePanel/giveUp_bt");
  player.Wait(2);
  EXPECT_FALSE(ThePlayer().IsDead());
  // The tap was the death panel's alone. The panel came by itself and took no touch at first, so the mask gave way
  // to it meanwhile; the lesson goes on from where its hand points.
  EXPECT_EQ(Director().currentStep, 1);
  Follower(player).ReachStep(3, 60);
}

/// A panel that comes by itself over the lesson takes its touches; once it is closed, the mask, the hand and the tip
/// box come back on the same target, which alone can then be touched.
TEST_F(AxeStepTest, TheMaskComesBackOnItsTargetWhenAPanelOverItCloses) {
  OpenTheMask();
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  player.Tap("GoldGiftBag/close_bt");
  player.Wait(2);
  EXPECT_TRUE(IsMaskUp());
  EXPECT_TRUE(player.IsActive("Guidance/tipBox"));
  EXPECT_TRUE(player.Find("MakePanel/tab_weapons")
                  ->Require<engine::ui::Rect>()
                  .ContainsScreenPoint(player.Find("finger/tip")->Position()));
  player.TapAt(playtest::CenterOf(*player.Find("CoreSystemPanel/close_bt")));
  EXPECT_TRUE(player.IsActive("CoreSystemPanel"));
  // The tab selects its first recipe, the axe, so the make button is next.
  player.Tap("tab_weapons");
  EXPECT_EQ(Director().currentStep, TutorialStep::kAtMakeButton);
}

/// A death takes the pocket's materials, so the lesson no longer asks for the same press: the mask stays away and the
/// hand leads out of the screen instead.
TEST_F(AxeStepTest, TheMaskStaysAwayWhenWhatItAskedForNoLongerFits) {
  OpenTheMask();
  ThePlayer().SetHp(-1000, false);
  player.Tap("ResurgencePanel/giveUp_bt");
  player.Wait(2);
  EXPECT_FALSE(IsMaskUp());
  EXPECT_TRUE(player.Find("CoreSystemPanel/close_bt")
                  ->Require<engine::ui::Rect>()
                  .ContainsScreenPoint(player.Find("finger/tip")->Position()));
}

TEST_F(AxeStepTest, TheMaskGoesWhenItsScreenIsClosedBeforeItHolds) {
  player.Tap("GamePanel/make_bt");
  player.Tap("CoreSystemPanel/close_bt");
  player.Wait(1);
  EXPECT_FALSE(IsMaskUp());
  Follower(player).ReachStep(3, 60);
}

TEST_F(AxeStepTest, TheTipBoxCoversNeitherTheMakeButtonNorTheProductNorItsIngredients) {
  OpenTheMask();
  player.Tap("tab_weapons");
  player.Wait(1.5);
  ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
  const engine::Box2 tip = player.Find("Guidance/tipBox")->Require<engine::ui::Rect>().ScreenBox();
  for (const std::string_view shown : {"MakePanel/make_bt", "recipeList/content/#0", "ingredients/materials/#0",
                                       "ingredients/materials/#1", "ingredients/heading"}) {
    const engine::Box2 box = player.Find(shown)->Require<engine::ui::Rect>().ScreenBox();
    EXPECT_FALSE(tip.min.x < box.max.x && tip.max.x > box.min.x && tip.min.y < box.max.y && tip.max.y > box.min.y)
        << shown;
  }
}

/// The hand leaves the tip box's words to be read at every place of the lesson where both are shown, on every shape of
/// screen.
TEST_F(AxeStepTest, TheHandLeavesTheTipBoxsWordsUncovered) {
  OpenTheMask();
  // At the make button of the HUD, the recipe's tab and the screen's make button.
  for (const std::string_view next : {"tab_weapons", ""}) {
    player.Wait(1.5);
    for (const engine::IVec2& shape : {engine::IVec2{1024, 768}, engine::IVec2{2520, 1080}, engine::IVec2{1280, 720}}) {
      SCOPED_TRACE(fmt::format("{}x{}, before {}", shape.x, shape.y, next));
      engine::Platform::Current().SetScreenSize(shape);
      player.Wait(0.2);
      ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
      const auto words = player.Find("Guidance/tipsText")->Require<engine::ui::Text>().ScreenInk();
      ASSERT_TRUE(words);
      for (const engine::Vec2& point : PointsOnHand(player)) EXPECT_FALSE(words->Contains(point));
    }
    if (!next.empty()) player.Tap(next);
  }
}

/// Where the tip box is drawn, in pixels.
engine::Box2 TipBoxOn(playtest::Player& player) {
  return player.Find("Guidance/tipBox")->Require<engine::ui::Rect>().ScreenBox();
}

/// The tip box lies whole on the screen, and far enough inside its edges, 16 canvas units, not to read as cut off.
void ExpectTipBoxWithinMargin(playtest::Player& player) {
  constexpr float kRounding = 0.01F;
  const auto& canvas = player.Find("Guidance")->Require<engine::ui::Rect>();
  const engine::Box2 screen = canvas.ScreenBox();
  const engine::Vec2 margin = 16.0F * screen.Size() / canvas.Size() - kRounding;
  const engine::Box2 tip = TipBoxOn(player);
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(tip.min, screen.min + margin)) &&
              glm::all(glm::lessThanEqual(tip.max, screen.max - margin)))
      << tip.min.x << "," << tip.min.y << " to " << tip.max.x << "," << tip.max.y;
}

/// At the workbench the finger points at the campfire's button to finish it at once, and at the fire at the meal's
/// recipe: beside the frames to be unlocked and under the purse, which leave no free place near either. The box still
/// leaves every word of those frames and the coins to be read, on every shape of screen, and stays clear of the
/// screen's edges. A frame's name lies beside its button, under a clear part of that button which takes touches for
/// the whole row: the box, once laid over it, took it for hidden, and stayed there.
TEST(WholeTutorialTest, AtAFrameTheTipBoxLeavesTheFramesAndTheCoinsToBeRead) {
  for (const auto& [step, pointed] : {std::pair(TutorialStep::kBuildCampfire, "ForgePanel/slot0/done_bt"),
                                      std::pair(TutorialStep::kCook, "ForgePanel/okBtn")}) {
    SCOPED_TRACE(pointed);
    playtest::Player player(NewGame(2));
    Enter(player, "newGameBt");
    Follower follower(player);
    follower.ReachStep(step);
    for (int turn = 0; !player.IsActive(pointed) || !player.IsActive("Guidance/tipBox"); ++turn) {
      ASSERT_LT(turn, 400);
      follower.Act();
    }
    for (const engine::IVec2& shape : {engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}, engine::IVec2{1024, 768}}) {
      SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
      engine::Platform::Current().SetScreenSize(shape);
      player.Wait(1.5);
      ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
      const engine::Box2 tip = TipBoxOn(player);
      for (const char* words : {"GamePanel/gold", "ForgePanel/slot1", "ForgePanel/slot2", "ForgePanel/slot3"}) {
        for (const auto* label : player.Find(words)->GetAllInChildren<engine::ui::Text>()) {
          const auto ink = label->ScreenInk();
          if (!label->GetNode().IsActiveInScene() || label->GetText().empty() || !ink) continue;
          EXPECT_EQ(tip.OverlapArea(*ink), 0) << label->GetText();
        }
      }
      ExpectTipBoxWithinMargin(player);
    }
    engine::Platform::Current().SetScreenSize({1280, 720});
  }
}

/// The axe's step on a screen of that size.
class AxeStepShapeTest : public AxeStepTest, public testing::WithParamInterface<engine::IVec2> {
 protected:
  AxeStepShapeTest() {
    engine::Platform::Current().SetScreenSize(GetParam());
    player.Step();
  }
  ~AxeStepShapeTest() override { engine::Platform::Current().SetScreenSize({1280, 720}); }
};

/// The box shows where it stays, even on a screen that was made in the frame in which the lesson pointed into it, and
/// on a wide one, where a place laid out too soon lies over the recipes.
TEST_P(AxeStepShapeTest, TheTipBoxFirstShowsWhereItSettles) {
  player.Tap("GamePanel/make_bt");
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("Guidance/tipBox"); }, 3));
  const engine::Box2 first = TipBoxOn(player);
  player.Wait(2.5);
  EXPECT_EQ(first, TipBoxOn(player));
}

INSTANTIATE_TEST_SUITE_P(Shapes, AxeStepShapeTest, testing::Values(engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

/// A panel that opens over the lesson grows round the box; in the frame after it has grown the box is where it stays.
TEST_F(AxeStepTest, TheTipBoxIsLaidOutAgainOnceAPanelOverItHasGrown) {
  OpenTheMask();
  ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  ASSERT_TRUE(player.WaitUntil([] { return !UI().IsPanelOpening(); }, 2));
  player.Step();
  const engine::Box2 first = TipBoxOn(player);
  player.Wait(2.5);
  EXPECT_EQ(first, TipBoxOn(player));
}

/// While nothing seems to change, the box is laid out again once a second of the engine's time, at a slow frame rate
/// and at a fast one: moved away, it is back where it belongs a second after it last was.
TEST_F(AxeStepTest, TheTipBoxIsLaidOutAgainEverySecondAtAnyFrameRate) {
  OpenTheMask();
  ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
  engine::Node& box = *player.Find("Guidance/tipBox");
  engine::World& world = player.GetRuntime().GetWorld();
  for (const int framesPerSecond : {20, 240}) {
    SCOPED_TRACE(framesPerSecond);
    const float frame = 1.0F / static_cast<float>(framesPerSecond);
    const engine::Vec3 settled = box.Position();
    const auto secondsUntilBack = [&] {
      box.SetPosition(settled - engine::Vec3(0, 200, 0));
      int frames = 0;
      for (; glm::distance(box.Position(), settled) > 0.5F && frames < 5 * framesPerSecond; ++frames) {
        world.Step(frame);
      }
      return static_cast<float>(frames) * frame;
    };
    secondsUntilBack();
    EXPECT_NEAR(secondsUntilBack(), 1, frame / 2);
  }
}

/// Neither the box nor its tail touches the screen's title ribbon, ends and all, nor the letters of a heading, at the
/// steps that point at a tab and at the make button.
TEST_F(AxeStepTest, TheTipBoxAndItsTailKeepOffTheTitleRibbonAndTheHeadings) {
  OpenTheMask();
  for (const std::string_view tap : {"", "tab_weapons"}) {
    SCOPED_TRACE(tap);
    if (!tap.empty()) player.Tap(tap);
    player.Wait(1.5);
    ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
    std::vector<engine::Box2> drawn;
    for (const char* part : {"Guidance/tipBox", "Guidance/tipBox/tail", "Guidance/tipBox/sideTail"}) {
      if (player.IsActive(part)) drawn.push_back(player.Find(part)->Require<engine::ui::Rect>().ScreenBox());
    }
    std::vector<engine::Box2> kept = InkBelow(*player.Find("ingredients/heading"));
    kept.push_back(player.Find("CoreSystemPanel/heading")->Require<engine::ui::Rect>().ScreenBox());
    for (const engine::Box2& part : drawn) {
      for (const engine::Box2& box : kept) EXPECT_EQ(part.OverlapArea(box), 0) << box.min.x << "," << box.min.y;
    }
  }
}

TEST_F(AxeStepTest, TheTipBoxLeavesTheCellsAndButtonsThatCanBeSeenUncovered) {
  const auto covers = [](const engine::Box2& a, const engine::Box2& b) { return a.OverlapArea(b) > 1; };
  // On the HUD, pointing at the make button, and on the make screen, pointing at the tab and at the make button.
  const struct {
    std::string_view tap;
    std::string_view seen;
  } cases[] = {{"", "GamePanel"}, {"GamePanel/make_bt", "MakePanel"}, {"tab_weapons", "MakePanel"}};
  for (const auto& [tap, seen] : cases) {
    SCOPED_TRACE(tap);
    if (!tap.empty()) player.Tap(tap);
    player.Wait(1.5);
    if (!player.IsActive("Guidance/tipBox")) continue;
    const engine::Box2 tip = player.Find("Guidance/tipBox")->Require<engine::ui::Rect>().ScreenBox();
    const engine::Box2 screen = player.Find("Guidance")->Require<engine::ui::Rect>().ScreenBox();
    ExpectTipBoxWithinMargin(player);
    // Its tail stands on the side that faces what the finger points at, nearer to it than the box's middle.
    const engine::Vec2 tipOfFinger(player.Find("finger/tip")->Position());
    for (const char* tail : {"Guidance/tipBox/tail", "Guidance/tipBox/sideTail"}) {
      if (!player.IsActive(tail)) continue;
      const engine::Vec2 at = player.Find(tail)->Require<engine::ui::Rect>().ScreenBox().Center();
      EXPECT_LT(glm::distance(at, tipOfFinger), glm::distance(tip.Center(), tipOfFinger)) << tail;
    }
    const engine::Node& panel = *player.Find(seen);
    std::vector<const engine::Node*> shown;
    for (const auto* button : panel.GetAllInChildren<engine::ui::Button>()) shown.push_back(&button->GetNode());
    for (const auto* cell : panel.GetAllInChildren<ItemGrid>()) shown.push_back(&cell->GetNode());
    for (const engine::Node* node : shown) {
      if (!node->IsActiveInScene()) continue;
      const engine::Box2 box = engine::Intersection(node->Require<engine::ui::Rect>().ScreenBox(), screen);
      if (box.Size().x <= 0 || box.Size().y <= 0) continue;
      EXPECT_FALSE(covers(tip, box)) << node->Name();
    }
  }
}

/// A drag in the pocket only scrolls it, so the hand asks for a tap on the axe, stays on it, and then asks for one on
/// the button that takes it in hand.
TEST_F(AxeStepTest, TheHandTapsTheAxeAndThenTheButtonThatTakesItInHand) {
  Follower follower(player);
  for (int turn = 0; !player.IsActive("KnapsackPanel/pocketList") || !player.IsActive("Guidance/finger"); ++turn) {
    ASSERT_LT(turn, 200);
    follower.Act();
  }
  player.Wait(0.5);
  const auto isPointedAt = [&](const engine::Node& node) {
    return node.Require<engine::ui::Rect>().ContainsScreenPoint(player.Find("finger/tip")->Position());
  };
  const engine::Node* axe = nullptr;
  for (const ItemGrid* cell : player.Find("KnapsackPanel/pocketList")->GetAllInChildren<ItemGrid>()) {
    if (const auto item = cell->GetPropData(); item && item->propID == W_Rock_Axe) axe = &cell->GetNode();
  }
  ASSERT_NE(axe, nullptr);
  for (int look = 0; look < 6; ++look) {
    EXPECT_TRUE(isPointedAt(*axe)) << "at " << look * 0.5 << " s";
    player.Wait(0.5);
  }
  player.TapAt(engine::Vec2(axe->Position()));
  player.Wait(0.5);
  EXPECT_TRUE(isPointedAt(*player.Find("KnapsackPanel/use_bt")));
  player.Tap("KnapsackPanel/use_bt");
  player.Wait(0.5);
  EXPECT_EQ(Progress().saveWeapon->propID, W_Rock_Axe);
  EXPECT_TRUE(isPointedAt(*player.Find("CoreSystemPanel/close_bt")));
}

/// A step of the lesson that makes its product by hand, with all that any of them takes in the pocket.
class HandMadeStepTest : public ProgressionTest, public testing::WithParamInterface<int> {
 protected:
  HandMadeStepTest() : ProgressionTest(GetParam()) {
    for (const PropID id : {M_Wood, M_Rock, M_Branch}) Inventory().AddProp(Pocket(), id, 8, false, PropGetType::Null);
  }

  bool IsPointedAt(std::string_view path) { return IsFingerOn(player, path); }
};

/// Once the product's tab is open, a press of the make button makes the product when it is the one selected, as the
/// first of a tab is; while another is selected, the press makes nothing and is told what to choose, and a tap on the
/// product's cell leads on to the make button.
TEST_P(HandMadeStepTest, APressOfTheMakeButtonMakesTheSelectedProductOrSaysWhatToChoose) {
  const int step = GetParam();
  const PropID product = TutorialStep::ProductOf(step);
  player.Tap("GamePanel/make_bt");
  player.Wait(1);
  player.Tap(step == TutorialStep::kMakeWorkbench ? "tab_buildings" : "tab_weapons");
  player.Wait(1.5);
  const KnapsackList& recipes = player.Find("MakePanel/recipeList")->Require<KnapsackList>();
  ASSERT_TRUE(recipes.SelectedEntry());
  const engine::Vec2 make = playtest::CenterOf(*player.Find("MakePanel/make_bt"));
  // The pickaxe is the second of its tab.
  if (recipes.SelectedEntry()->propID != product) {
    EXPECT_EQ(step, TutorialStep::kMakePickaxe);
    EXPECT_FALSE(IsPointedAt("MakePanel/make_bt"));
    player.TapAt(make);
    player.Wait(0.3);
    EXPECT_THAT(Toasts(), testing::Contains(fmt::format("请先选中{}，再点击制作", PropDisplayName(product))));
    EXPECT_FALSE(player.IsActive("PopUpPanel"));
    for (const ItemGrid* cell : recipes.group->GetAllInChildren<ItemGrid>()) {
      if (const auto entry = cell->GetPropData(); entry && entry->propID == product)
        player.TapAt(cell->GetNode().Position());
    }
    player.Wait(1.5);
  }
  EXPECT_TRUE(IsPointedAt("MakePanel/make_bt"));
  EXPECT_EQ(Director().currentStep, TutorialStep::kAtMakeButton);
  player.TapAt(make);
  player.Wait(1);
  ASSERT_TRUE(player.IsActive("PopUpPanel")) << "nothing was made";
  player.Tap("PopUpPanel/ok_bt");
  player.Wait(0.5);
  EXPECT_TRUE(KnapsackManager::IsContainProp(Pocket(), product));
}

/// The tip box points its tail only at what the finger shows: standing further off, beyond a row of tabs, its tail
/// would point at those.
TEST_P(HandMadeStepTest, TheTipBoxsTailPointsOnlyAtWhatTheFingerShows) {
  const int step = GetParam();
  player.Tap("GamePanel/make_bt");
  player.Wait(1);
  for (const std::string_view tab : {"", step == TutorialStep::kMakeWorkbench ? "tab_buildings" : "tab_weapons"}) {
    SCOPED_TRACE(tab);
    if (!tab.empty()) player.Tap(tab);
    player.Wait(1.5);
    ASSERT_TRUE(player.IsActive("Guidance/tipBox"));
    const engine::Node* shown = engine::ui::NodeAt(engine::Vec2(player.Find("finger/tip")->Position()));
    ASSERT_TRUE(shown);
    const engine::Box2 target = shown->Require<engine::ui::Rect>().ScreenBox();
    const engine::Box2 box = player.Find("Guidance/tipBox")->Require<engine::ui::Rect>().ScreenBox();
    const float gap = std::max(
        {target.min.x - box.max.x, box.min.x - target.max.x, box.min.y - target.max.y, target.min.y - box.max.y});
    const bool hasTail = player.IsActive("Guidance/tipBox/tail") || player.IsActive("Guidance/tipBox/sideTail");
    if (hasTail) {
      EXPECT_LE(gap, 48) << "the tail points across " << gap << " px at " << shown->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, HandMadeStepTest,
                         testing::Values(TutorialStep::kMakeAxe, TutorialStep::kMakePickaxe,
                                         TutorialStep::kMakeWorkbench));

TEST_F(AxeStepTest, ClaimingTheNextMissionBeforeTheScreenIsClosedLeavesNoStepBehind) {
  player.Tap("GamePanel/make_bt");
  MissionManager::instance->ClaimFromHud(2);
  player.Wait(0.5);
  EXPECT_EQ(Progress().guideStep, 2);
  MissionManager::instance->ClaimFromHud(3);
  EXPECT_EQ(SavedProgress().guideStep, 4);
}

TEST_F(AxeStepTest, ALostAxeKeepsTheStepUntilANewOneIsMadeAndTheScreenClosed) {
  Follower follower(player);
  while (Progress().everyDayMissionList.at(2) != RewardState::kClaimed) follower.Act();
  SendStoryAway();
  player.Tap("CoreSystemPanel/selection_game/KnapsackPanel");
  player.Tap("pocketList/content/#0");
  player.Tap("delete_bt");
  player.Tap("PopUpPanel/ok_bt");
  player.Tap("CoreSystemPanel/close_bt");
  player.Wait(2);
  EXPECT_EQ(SavedProgress().guideStep, 2);
  EXPECT_FALSE(TutorialStep::HoldsItsTool(2));

  // The marker leads to the axe's materials again, and the step ends once a new axe is made and the screen closed.
  ASSERT_FALSE(UI().traceUIList.empty());
  EXPECT_THAT(UI().traceUIList.back().target->Name(), testing::AnyOf("D_Bush", "D_Rock_S"));
  follower.ReachStep(3);
  EXPECT_TRUE(TutorialStep::HoldsItsTool(2));
  EXPECT_FALSE(player.IsActive("CoreSystemPanel"));
}

TEST_F(AxeStepTest, TheTutorialFollowsAClaimOnTheMissionScreen) {
  // The step hands over the axe, so it is made first.
  Inventory().AddProp(Pocket(), W_Rock_Axe, 1, false, PropGetType::Make);
  MissionManager::instance->Claim(2);
  player.Wait(0.1);
  EXPECT_EQ(Progress().guideStep, 3);
}

TEST_F(AxeStepTest, GuidanceIsRefusedAndHooksAreIdleOutsideTheScene) {
  Director().MissonGuide(PropData::missionData[8]);
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);

  engine::World::Current().LoadScene("MenuScene");
  EXPECT_EQ(GuidanceMananger::AtStep(2), nullptr);
  Enter(player, "continueBt");
  EXPECT_NE(GuidanceMananger::AtStep(2), nullptr);
}

TEST_F(AxeStepTest, TheFingerSitsBelowAWideButtonAndLeavesTheHoleAlone) {
  OpenTheMask();
  engine::Material& mask = *Director().GetNode().Require<engine::ui::Image>().material;
  const engine::Vec4 hole = mask.GetVector("_Center");

  engine::Node& button = engine::Node::Create("wide", &UI().Canvas());
  auto& rect = button.Add<engine::ui::Rect>();
  rect.SetSize({200, 40});
  rect.SetAnchoredPosition({300, -200});
  Director().ShowFinger(&button.Add<engine::ui::Image>());
  player.Step();

  // A quarter of the diagonal is the finger's radius, and its place is half of that to the right and below the middle:
  // the fingertip goes towards it, and stops just inside the button's lower edge.
  const float offset = std::hypot(200.0F, 40.0F) / 8;
  const engine::Vec3 fingertip = player.Find("Guidance/finger")->LocalPosition();
  EXPECT_NEAR(fingertip.x, 300 + offset, 0.1);
  EXPECT_NEAR(fingertip.y, -200 - 20 + 12, 0.1);
  EXPECT_EQ(mask.GetVector("_Center"), hole);
}

TEST_F(AxeStepTest, TheHandStaysOnTheScreenAndOffTheButtonsAndLabelsBesideItsTarget) {
  struct Case {
    std::string_view opens, target;
    std::vector<std::string_view> clear;
  };
  // Every button that a step's hand comes to rest on, on the screen that it is on.
  const std::vector<Case> cases{
      // The delete button lies under the use button.
      {"GamePanel/knapsack_bt", "KnapsackPanel/use_bt", {"KnapsackPanel/delete_bt", "KnapsackPanel/separate_bt"}},
      // A cell of the pocket beside and above others, empty as they are.
      {"GamePanel/knapsack_bt",
       "KnapsackPanel/pocketList/content/#5",
       {"KnapsackPanel/pocketList/content/#6", "KnapsackPanel/pocketList/content/#10"}},
      // The knapsack's button and label lie beside the make button.
      {"", "GamePanel/make_bt", {"GamePanel/knapsack_bt"}},
      {"", "GamePanel/knapsack_bt", {"GamePanel/make_bt"}},
      // The buttons that come up when the player stands at something, beside their neighbours.
      {"", "GamePanel/pickup_bt", {"GamePanel/atk_bt"}},
      {"", "GamePanel/interactive_bt", {"GamePanel/pickup_bt", "GamePanel/moveBuilding_bt"}},
      {"", "GamePanel/tame_bt", {"GamePanel/pickup_bt"}},
      // In the screen's corner.
      {"", "GamePanel/atk_bt", {"GamePanel/roll_bt"}},
      {"GamePanel/make_bt", "MakePanel/tab_weapons", {"MakePanel/tab_materials", "MakePanel/tab_buildings"}},
      {"", "MakePanel/tab_buildings", {"MakePanel/tab_weapons"}},
      {"", "MakePanel/make_bt", {}},
      {"", "CoreSystemPanel/close_bt", {}},
      // The tab at the screen's left edge.
      {"", "CoreSystemPanel/selection_game/KnapsackPanel", {}},
  };
  for (const engine::IVec2& shape : {engine::IVec2{1024, 768}, engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", shape.x, shape.y, c.target));
      if (!c.opens.empty()) player.Tap(c.opens);
      player.Wait(1);
      engine::Node& target = *player.Find(c.target);
      // Those that come up by themselves are brought up, with their neighbours.
      for (const std::string_view shown : c.clear) player.Find(shown)->SetActive(true);
      target.SetActive(true);
      player.Step();
      Director().ShowFinger(target.Get<engine::ui::Image>());
      player.Step();
      player.Step();
      ExpectHandClear(player, c.target, c.clear);
      ExpectHandOnScreenAsItBeats(player);
      if (c.opens == "GamePanel/knapsack_bt") player.Tap("CoreSystemPanel/close_bt");
    }
    UI().HideCoreSystemPanel();
  }
}

/// Making the pickaxe, with what it takes in the pocket.
class PickaxeStepTest : public ProgressionTest {
 protected:
  PickaxeStepTest() : ProgressionTest(TutorialStep::kMakePickaxe) {
    for (const PropID id : {M_Wood, M_Rock}) Inventory().AddProp(Pocket(), id, 8, false, PropGetType::Null);
  }
};

/// The pickaxe's step ends at its claim, with the crafting screen still open; the mining step leads out of that
/// screen, and leaves one that the player opens again to himself.
TEST_F(PickaxeStepTest, TheMiningStepLeadsOutOfTheScreenThatThePickaxeWasMadeIn) {
  Follower follower(player);
  for (int turn = 0; Progress().guideStep == TutorialStep::kMakePickaxe; ++turn) {
    ASSERT_LT(turn, 200);
    follower.Act();
  }
  SendStoryAway();
  player.Wait(1);
  ASSERT_TRUE(player.IsActive("MakePanel"));
  EXPECT_TRUE(IsFingerOn(player, "CoreSystemPanel/close_bt"));
  player.Tap("CoreSystemPanel/close_bt");
  player.Wait(1);
  EXPECT_FALSE(player.IsActive("Guidance/finger"));
  player.Tap("GamePanel/make_bt");
  player.Wait(1);
  EXPECT_FALSE(player.IsActive("Guidance/finger"));
}

/// Felling trees, with the axe in the pocket.
class TreeStepTest : public ProgressionTest {
 protected:
  TreeStepTest() : ProgressionTest(3) { Inventory().AddProp(Pocket(), W_Rock_Axe, 1, false, PropGetType::Make); }
};

/// A screen that the player opens himself while the step's goal lies out in the world, as to eat on the way to the
/// trees or to the bats, gets no finger.
void ExpectNoFingerOnScreensOfHisOwn(playtest::Player& player) {
  for (const std::string_view button : {"GamePanel/knapsack_bt", "GamePanel/make_bt"}) {
    player.Tap(button);
    player.Wait(1);
    EXPECT_FALSE(player.IsActive("Guidance/finger")) << button;
    player.Tap("CoreSystemPanel/close_bt");
  }
}

TEST_F(TreeStepTest, AScreenThatThePlayerOpensHimselfGetsNoFinger) { ExpectNoFingerOnScreensOfHisOwn(player); }

class HuntStepTest : public ProgressionTest {
 protected:
  HuntStepTest() : ProgressionTest(TutorialStep::kHuntBat) {}
};

TEST_F(HuntStepTest, AScreenThatThePlayerOpensHimselfGetsNoFinger) { ExpectNoFingerOnScreensOfHisOwn(player); }

class CampfireStepTest : public ProgressionTest {
 protected:
  CampfireStepTest() : ProgressionTest(11) {
    for (const PropID id : {M_Wood, M_Rock}) Inventory().AddProp(Pocket(), id, 5, false, PropGetType::Null);
  }
};

TEST_F(CampfireStepTest, TheWorkbenchKeepsItsTraceUntilTheCampfireIsToBePlaced) {
  engine::Node& workbench = engine::Node::Create("B_WorkBench", &engine::RequireNode("Buildings"));
  struct Case {
    int currentStep;
    bool isCampfireInPocket;
    bool hasTrace;
  };
  for (const Case& c : {Case{2, true, true}, Case{6, false, false}}) {
    SCOPED_TRACE(c.currentStep);
    Director().currentStep = c.currentStep;
    if (c.isCampfireInPocket) Inventory().AddProp(Pocket(), B_CampingFrame, 1, false, PropGetType::Null);
    if (!c.isCampfireInPocket) Inventory().DeductKnapsackProp({B_CampingFrame}, {1});
    player.Step();
    EXPECT_EQ(UI().HasUITrace(workbench), c.hasTrace);
  }
}

class TameStepTest : public ProgressionTest {
 protected:
  TameStepTest() : ProgressionTest(TutorialStep::kTameBat) {
    Inventory().AddProp(Pocket(), C_Berry, 5, false, PropGetType::Null);
  }

  /// A bat of a spawner of its own beside the player, which gets up again where it lies.
  EnemyAI& BatBeside() {
    const std::string spawner = "{extends: Creatures/Spawner, with: {radius: 6, rows: [{propID: Z_Bat, maxCount: 1}]}}";
    const Vec3 beside = ThePlayer().GetNode().Position() + Vec3(4, 0, 0);
    engine::Template::FromYaml("spawner", spawner)->Instantiate(beside, engine::kNoRotation);
    player.Wait(0.2);
    const auto ours =
        std::ranges::find_if(GameScene::instance->bigMapEnemyList, [&](const engine::Handle<engine::Node>& node) {
          const auto* bat = node->Get<EnemyAI>();
          return bat && bat->prop == Z_Bat && glm::distance(node->Position(), beside) <= 6;
        });
    EXPECT_NE(ours, GameScene::instance->bigMapEnemyList.end());
    auto& bat = (*ours)->Require<EnemyAI>();
    bat.GetNode().SetActive(true);
    return bat;
  }
};

// Felled, the bat keeps the marker, and so it does once it was hit too often and must get up again to be felled anew.
TEST_F(TameStepTest, TheMarkerStaysOnTheFelledBat) {
  EnemyAI& bat = BatBeside();
  bat.SetHp(-bat.hp);
  ASSERT_TRUE(bat.isDying);
  player.Wait(0.2);
  EXPECT_TRUE(UI().HasUITrace(bat.GetNode()));
  bat.SetHp(-1);
  ASSERT_FALSE(bat.isDying);
  player.Wait(0.2);
  EXPECT_TRUE(UI().HasUITrace(bat.GetNode()));
}

// With the berries in the pocket's top right cell, beside the taming screen's close button, a hand that ended against
// that button would read as pointing at it: the hand keeps a berth from it, at any shape of the screen.
TEST_F(TameStepTest, TheHandOnTheFoodKeepsWellOffTheCloseButton) {
  for (const PropID item : {M_Wood, M_Rock, M_Fiber, M_Branch})
    Inventory().AddProp(Pocket(), item, 1, false, PropGetType::Null);
  std::swap(Pocket().propDataList[0], Pocket().propDataList[4]);
  EnemyAI& bat = BatBeside();
  bat.navMeshAgent->Warp(ThePlayer().GetNode().Position() + Vec3(1.5F, 0, 0));
  bat.SetHp(-bat.hp);
  ASSERT_TRUE(bat.isDying);
  player.Wait(0.5);
  player.Tap("GamePanel/tame_bt");
  for (const engine::IVec2& shape : {engine::IVec2{1280, 720}, engine::IVec2{1920, 1080}, engine::IVec2{2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
    engine::Platform::Current().SetScreenSize(shape);
    player.Wait(1);
    const engine::Node* berries = nullptr;
    for (const auto* cell : player.Find("TameZooPanel")->GetAllInChildren<ItemGrid>()) {
      if (const auto entry = cell->GetItemGridData(); entry && entry->propID == C_Berry) berries = &cell->GetNode();
    }
    ASSERT_NE(berries, nullptr);
    EXPECT_TRUE(berries->Require<engine::ui::Rect>().ContainsScreenPoint(player.Find("finger/tip")->Position()));
    const engine::Box2 close = player.Find("TameZooPanel/close_bt")->Require<engine::ui::Rect>().ScreenBox();
    // Twelve units of a screen 720 high, in pixels.
    const engine::Vec2 berth{12.0F * static_cast<float>(shape.y) / 720};
    for (const engine::Vec2& point : PointsOnHand(player)) {
      EXPECT_FALSE((engine::Box2{close.min - berth, close.max + berth}.Contains(point))) << point.x << "," << point.y;
    }
  }
}

// The story before the fight names the state in which the bat can be tamed and the one in which it no longer can,
// in the words over its head; the taming step names the first again.
TEST_F(TameStepTest, TheStorySpeaksOfTheBatInTheWordsOverItsHead) {
  const auto says = [](int step, std::string_view words) {
    const MissionData& mission = PropData::missionData.at(step);
    return mission.message.find(words) != std::string::npos ||
           std::ranges::any_of(mission.startDialog,
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
  };
  EXPECT_TRUE(says(TutorialStep::kHuntBat, HeadHPPanel::kFaintedState));
  EXPECT_TRUE(says(TutorialStep::kHuntBat, HeadHPPanel::kFinishedState));
  EXPECT_TRUE(says(TutorialStep::kTameBat, HeadHPPanel::kFaintedState));
}

/// Mining, with the pickaxe in the pocket.
class MineStepTest : public ProgressionTest {
 protected:
  MineStepTest() : ProgressionTest(5) { Inventory().AddProp(Pocket(), W_Rock_PickAxe, 1, false, PropGetType::Make); }
};

// The story tells what a new player does not guess: the pickaxe need not be taken in hand first, and the button to
// press is the one that names mining at a rock. Both hold in the game.
TEST_F(MineStepTest, TheStoryTellsHowThePickaxeIsTakenInHand) {
  player.WalkTo("D_Rock_M");
  ASSERT_TRUE(player.IsActive("GamePanel/pickup_bt"));
  const std::string label = player.Find("GamePanel/pickup_bt")->GetInChildren<engine::ui::Text>()->GetText();
  const auto& lines = PropData::missionData.at(TutorialStep::kMineRock).startDialog;
  EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
    return line.find(fmt::format("‘{}’", label)) != std::string::npos && line.find("背包") != std::string::npos;
  })) << label;
  player.Tap("GamePanel/pickup_bt");
  player.Wait(0.3);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Rock_PickAxe);
}

class LastStepTest : public ProgressionTest {
 protected:
  LastStepTest() : ProgressionTest(12) {}
};

TEST_F(LastStepTest, NeedsNoCampfireToRunAndLeavesNothingBehind) {
  for (const PropID id : {C_Raw, M_Branch}) Inventory().AddProp(Pocket(), id, 1, false, PropGetType::Null);
  player.Step();
  EXPECT_THAT(UI().traceUIList, testing::IsEmpty());
  engine::Node& campfire = engine::Node::Create("B_CampingFrame", &engine::RequireNode("Buildings"));
  player.Step();
  EXPECT_TRUE(UI().HasUITrace(campfire));

  MissionManager::instance->ClaimFromHud(12);
  player.Step();
  EXPECT_FALSE(UI().HasUITrace(campfire));
  EXPECT_FALSE(player.IsActive("Guidance/finger"));

  // A mark that a mission's guidance puts there afterwards stays; with the herbs, honey and water for its three
  // potions in the pocket, that guidance leads to the fire.
  for (const auto& [id, count] : {std::pair{C_HemostasisGrass, 9}, {C_Honey, 3}, {C_Water, 3}}) {
    Inventory().AddProp(Pocket(), id, count, false, PropGetType::Null);
  }
  Director().MissonGuide(PropData::missionData[38]);
  player.Wait(0.1);
  EXPECT_TRUE(UI().HasUITrace(campfire));
}

// After the lesson nothing points the way by itself: its last words tell the player where his tasks are and that the
// mission screen shows the way to each.
TEST_F(LastStepTest, ItsLastWordsTellWhereTheTasksAreAndHowToBeShownTheWay) {
  Reach(PropData::missionData[12]);
  player.WaitFor("RewardPanel");
  player.Tap("RewardPanel/single_bt");
  player.WaitFor("DialogPanel");
  std::string read;
  for (int page = 0; page < 10; ++page) {
    player.Wait(0.5);
    if (!player.IsActive("DialogPanel")) break;
    for (const auto* label : player.Find("DialogPanel")->GetAllInChildren<engine::ui::Text>()) read += label->GetText();
    player.Tap("DialogPanel");
  }
  EXPECT_THAT(read, testing::HasSubstr("左上角的卷轴"));
  EXPECT_THAT(read, testing::HasSubstr("前往"));
}

}  // namespace
}  // namespace game
