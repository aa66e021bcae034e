#include <deque>

#include "crafting/items/knapsack_list.h"
#include "crafting/production/make_panel.h"
#include "progression/missions/misson_guide.h"
#include "progression/progression_test.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using testing::ElementsAre;

const MissionData& Main(int id) { return PropData::missionData.at(id); }

using MissionsTest = ProgressionTest;

TEST_F(MissionsTest, OnlyCurrentMissionsAreMarkedAndAClaimMakesRoomForTheNext) {
  ASSERT_THAT(Progress().currentMissionList, ElementsAre(13, 14, 15));
  Reach(Main(17));
  Reach(Main(14));
  EXPECT_EQ(SavedProgress().everyDayMissionList[14], RewardState::kWaiting);
  EXPECT_EQ(Progress().everyDayMissionList[17], RewardState::kOpen);

  player.Tap("RewardPanel/single_bt");
  EXPECT_THAT(SavedProgress().currentMissionList, ElementsAre(13, 15, 16));
  EXPECT_EQ(Progress().guideStep, 14);
}

TEST_F(MissionsTest, AMissionPaysOnceHoweverOftenItIsReachedOrClaimed) {
  Reach(Main(13));
  player.Wait(0.9);
  Reach(Main(13));
  player.WaitFor("RewardPanel");
  Click("RewardPanel/double_bt");
  Click("RewardPanel/single_bt");
  Click("RewardPanel/single_bt");
  CompleteVideo();
  player.Wait(3);
  EXPECT_FALSE(player.IsActive("RewardPanel"));
  EXPECT_EQ(Progress().gold, GoldOf(Main(13)));
  EXPECT_EQ(Progress().guideStep, 14);
}

TEST_F(MissionsTest, AClaimOnTheMissionScreenCallsOffTheDialog) {
  player.Tap("GamePanel/task_bt");
  Reach(Main(13));
  player.Tap("achievementToggle");
  player.Tap("everyDayToggle");
  player.Tap("everyDayItems/13/single_bt");
  player.Wait(2);
  EXPECT_FALSE(player.IsActive("RewardPanel"));
  EXPECT_EQ(Progress().gold, GoldOf(Main(13)));
  EXPECT_EQ(Progress().guideStep, 13);
}

TEST_F(MissionsTest, AVideoPaysTheMissionItWasAskedForAndOnlyWhileThatIsUnclaimed) {
  Reach(Main(13));
  UI().ShowUIPanel("TaskPanel");
  Click("everyDayItems/13/double_bt");
  Click("everyDayItems/13/single_bt");
  ASSERT_EQ(player.Find("everyDayItems/content/#0")->Name(), "14");
  CompleteVideo();
  EXPECT_EQ(Progress().gold, GoldOf(Main(13)));
  EXPECT_THAT(Progress().currentMissionList, ElementsAre(14, 15, 16));
}

TEST_F(MissionsTest, EachAchievementShowsItsOwnState) {
  const auto& achievements = PropData::achievementData;
  Reach(achievements[1]);
  EXPECT_EQ(MissionManager::IsContainDoneMission(SavedProgress().achievementMissionList), 2);
  Progress().achievementMissionList[0] = RewardState::kClaimed;

  player.Tap("GamePanel/task_bt");
  player.Tap("achievementToggle");
  for (const auto& [entry, done, claimable] : {std::tuple{0, true, false}, {1, false, true}, {2, false, false}}) {
    EXPECT_EQ(player.IsActive(fmt::format("achievementDayItems/content/#{}/done", entry)), done) << entry;
    EXPECT_EQ(player.IsActive(fmt::format("achievementDayItems/content/#{}/bts", entry)), claimable) << entry;
  }
  EXPECT_EQ(Label("achievementToggle/redPoint/Text"), "1");
}

TEST_F(MissionsTest, TheMainPageSurvivesHavingNoMission) {
  const auto entriesShown = [&] {
    UI().HidePnael("TaskPanel");
    UI().ShowUIPanel("TaskPanel");
    player.Step();
    return std::ranges::count_if(player.Find("everyDayItems/content")->Children(),
                                 [](const engine::Node* node) { return node->IsActiveSelf() && node->Find("title"); });
  };
  EXPECT_EQ(entriesShown(), 3);
  Progress().currentMissionList.clear();
  EXPECT_EQ(entriesShown(), 0);
  Progress().currentMissionList = {20};
  EXPECT_EQ(entriesShown(), 1);
  EXPECT_TRUE(player.IsActive("everyDayItems/note"));
}

class GoToTest : public ProgressionTest {
 protected:
  static MissonGuide& Guide() { return *GuidanceMananger::instance->missonGuide; }

  void Start(PropID item, PropGetType way) {
    auto& mission = missions.emplace_back();
    mission.missionPropID = item;
    mission.propGetType = way;
    Guide().StartGuide(mission);
    player.Wait(0.1);
  }
  static engine::Handle<engine::Node> Target() { return Guide().GuideTarget(); }
  PropID SelectedRecipe() {
    return player.WaitFor("panels/MakePanel").Require<MakePanel>().knapsackList->SelectedEntry()->propID;
  }

  std::deque<MissionData> missions;
};

TEST_F(GoToTest, MarksWhereEachKindOfGoalIsToBeHad) {
  Start(C_Berry, PropGetType::Gether);
  EXPECT_EQ(Target()->Require<Prop3D>().propID, D_Berry_Tree);
  Start(B_Rail, PropGetType::Build);
  EXPECT_EQ(Target()->Name(), "B_Rail_Upgrade");
  Start(B_Cropland, PropGetType::Build);
  EXPECT_EQ(Guide().GuideTarget(), &GameScene::instance->croplands->Child(0));
  Start(Z_Shadow, PropGetType::Hunting);
  EXPECT_TRUE(Target()->IsUnder(*GameScene::instance->enemyBornPointList));
  EXPECT_EQ(UI().traceUIList.size(), 1U);
}

TEST_F(GoToTest, OpensTheRecipeOrThatOfTheMissingBuilding) {
  for (const auto& [product, recipe] : {std::pair{W_Wood_Spear, W_Wood_Spear}, {W_Bone_Knife, B_WorkBench}}) {
    Start(product, PropGetType::Make);
    EXPECT_EQ(SelectedRecipe(), recipe);
    EXPECT_EQ(MissonGuide::Guiding(), nullptr);
    EXPECT_EQ(Guide().makeProp, Null);
    player.Tap("CoreSystemPanel/close_bt");
  }
}

TEST_F(GoToTest, AGoalWithNoPlaceToBeHadRunsOnUnmarkedUntilItIsReached) {
  for (const auto& [item, way] : {std::pair{C_Berry, PropGetType::Null}, {C_Gold, PropGetType::Award}}) {
    SCOPED_TRACE(PropName(item));
    Start(item, way);
    player.Wait(0.5);
    EXPECT_EQ(MissonGuide::Guiding(), &Guide());
    EXPECT_FALSE(Target());
    EXPECT_THAT(UI().traceUIList, testing::IsEmpty());
    EXPECT_THAT(Toasts(), testing::Not(testing::Contains("资源还未刷新，再等等吧！")));
  }
  Guide().ExitGuide();
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);
}

TEST_F(GoToTest, AGuidanceThatEndsOrIsReplacedLeavesNothingBehind) {
  Start(C_Pumpkin, PropGetType::Make);
  ASSERT_EQ(Guide().makeProp, B_Cropland);
  Start(C_Berry, PropGetType::Gether);
  EXPECT_EQ(Guide().makeProp, Null);

  for (Prop3D* object : GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true)) {
    if (object->propID == D_Berry_Tree) object->HideProp();
  }
  player.Wait(0.1);
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);
  EXPECT_THAT(UI().traceUIList, testing::IsEmpty());
}

}  // namespace
}  // namespace game
