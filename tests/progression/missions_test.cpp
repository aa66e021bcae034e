/*
 * Drives the running game through its screens to check missions and the guidance that leads a
 * player to a goal. The mission tests count a goal as obtained with Reach, claim it by dialog,
 * mission screen or video, and compare the gold, the mission states and the current list. The
 * guidance tests set the pocket with Hold, hand a mission to the guide with Start, then look at
 * the node it marks or the recipe it opens. Hold comes before Start because the pocket decides
 * between the two: a missing material gives a marker, a full set the recipe.
 */
#include <deque>

#include "crafting/items/knapsack_list.h"
#include "crafting/production/make_panel.h"
#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "progression/missions/misson_guide.h"
#include "progression/progression_test.h"
#include "progression/tutorial/guidance_mananger.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using testing::ElementsAre;

const MissionData& Main(int id) { return PropData::missionData.at(id); }

using MissionsTest = ProgressionTest;

// Missions 13 to 15 are current because the fixture saves the thirteen before them, 0 to 12, as
// claimed. Reaching 17 leaves it open since it is not in the list, while 14 goes to waiting.
// Claiming 14 takes it out and lets 16 in at the end, which gives 13, 15, 16.
TEST_F(MissionsTest, OnlyCurrentMissionsAreMarkedAndAClaimMakesRoomForTheNext) {
  ASSERT_THAT(Progress().currentMissionList, ElementsAre(13, 14, 15));
  Reach(Main(17));
  Reach(Main(14));
  EXPECT_EQ(SavedProgress().everyDayMissionList[14], RewardState::kWaiting);
  EXPECT_EQ(Progress().everyDayMissionList[17], RewardState::kOpen);

  // A claim in the dialog also moves the guide step, from 13 to 14. The same claim made on the
  // mission screen leaves it at 13, as a later test expects.
  player.Tap("RewardPanel/single_bt");
  EXPECT_THAT(SavedProgress().currentMissionList, ElementsAre(13, 15, 16));
  EXPECT_EQ(Progress().guideStep, 14);
}

// The purse starts empty, so gold equal to a single award proves that the second Reach, the
// repeated click and the video added nothing.
TEST_F(MissionsTest, AMissionPaysOnceHoweverOftenItIsReachedOrClaimed) {
  Reach(Main(13));
  player.Wait(0.9);
  Reach(Main(13));
  player.WaitFor("RewardPanel");
  // This click asks for a video and leaves the mission unclaimed until the answer comes, so the
  // single button can still pay. The next click and the video's end then find the mission already
  // claimed.
  Click("RewardPanel/double_bt");
  Click("RewardPanel/single_bt");
  Click("RewardPanel/single_bt");
  CompleteVideo();
  // Leaves time for a second dialog to come up, so that its absence afterwards means something.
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
  // The dialog for a reached mission comes after a delay. The claim was made before that, and the
  // wait lets the delay run out.
  player.Wait(2);
  EXPECT_FALSE(player.IsActive("RewardPanel"));
  EXPECT_EQ(Progress().gold, GoldOf(Main(13)));
  EXPECT_EQ(Progress().guideStep, 13);
}

// Once 13 is claimed singly, entry #0 belongs to 14. A video that paid by position would pay 14
// and drop it from the list, so the request has to remember mission 13, and has to pay nothing
// when it finds that one claimed.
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
  // One Reach leaves two achievements waiting. Marking entry 0 as claimed by hand takes one away,
  // which is why the red point shows 1 at the end.
  EXPECT_EQ(MissionManager::IsContainDoneMission(SavedProgress().achievementMissionList), 2);
  Progress().achievementMissionList[0] = RewardState::kClaimed;

  player.Tap("GamePanel/task_bt");
  player.Tap("achievementToggle");
  // Each tuple holds the entry's index, whether its done mark shows and whether its claim buttons
  // show. A claimed entry has the mark, a waiting one the buttons, and an open one neither.
  for (const auto& [entry, done, claimable] : {std::tuple{0, true, false}, {1, false, true}, {2, false, false}}) {
    EXPECT_EQ(player.IsActive(fmt::format("achievementDayItems/content/#{}/done", entry)), done) << entry;
    EXPECT_EQ(player.IsActive(fmt::format("achievementDayItems/content/#{}/bts", entry)), claimable) << entry;
  }
  EXPECT_EQ(Label("achievementToggle/redPoint/Text"), "1");
}

TEST_F(MissionsTest, TheMainPageSurvivesHavingNoMission) {
  const auto entriesShown = [&] {
    // Hiding and showing the panel makes it read the mission list again, so each call counts the
    // entries for the list as it stands.
    UI().HidePnael("TaskPanel");
    UI().ShowUIPanel("TaskPanel");
    player.Step();
    return std::ranges::count_if(player.Find("everyDayItems/content")->Children(),
                                 [](const engine::Node* node) { return node->IsActiveSelf() && node->Find("title"); });
  };
  EXPECT_EQ(entriesShown(), 3);
  Progress().currentMissionList.clear();
  EXPECT_EQ(entriesShown(), 0);
  // A list of one must give one entry and the note, without reaching for a second or third
  // mission.
  Progress().currentMissionList = {20};
  EXPECT_EQ(entriesShown(), 1);
  EXPECT_TRUE(player.IsActive("everyDayItems/note"));
}

class GoToTest : public ProgressionTest {
 protected:
  static MissonGuide& Guide() { return *GuidanceMananger::instance->missonGuide; }

  // Makes up a mission, so a test can ask for a goal that the mission table may not have, and lets
  // the game run briefly so that the guide has acted before the test looks.
  void Start(PropID item, PropGetType way, int count = 1) {
    auto& mission = missions.emplace_back();
    mission.missionPropID = item;
    mission.propGetType = way;
    mission.count = count;
    Guide().StartGuide(mission);
    player.Wait(0.1);
  }
  static engine::Handle<engine::Node> Target() { return Guide().GuideTarget(); }
  /// Empties the pocket and puts these in it.
  static void Hold(const std::vector<PropTable>& items) {
    // Overwriting every slot first makes a case's list exactly what is held, with nothing left
    // from the case before.
    for (int i = 0; i < Pocket().SlotCount(); ++i) *Pocket().Slot(i) = ItemGridData(Null, 0, i, 0, i);
    for (const auto& [id, count] : items) Inventory().AddProp(Pocket(), id, count, false, PropGetType::Null);
  }
  PropID SelectedRecipe() {
    return player.WaitFor("panels/MakePanel").Require<MakePanel>().knapsackList->SelectedEntry()->propID;
  }

  // Adding at the end of a deque leaves the earlier elements where they are, so a mission already
  // given to the guide keeps its address when the next Start adds another. A vector could move it.
  std::deque<MissionData> missions;
};

/// Whether the player can have the material there: a world object of it or that drops it, a creature whose loot
/// holds it, or a spawner of such creatures.
bool Gives(const engine::Node& place, PropID material) {
  const auto holds = [&](const std::vector<PropID>& ids) { return std::ranges::find(ids, material) != ids.end(); };
  // A node with a Prop3D is judged by that alone: the object is the material itself, or its asset
  // row lists the material among its drops.
  if (const auto* object = place.Get<Prop3D>()) {
    return object->propID == material || holds(object->mapAssetsGoData->propArr);
  }
  if (const auto* creature = place.Get<EnemyAI>()) return holds(creature->propArr);
  const auto* spawner = place.Get<EnemyBorn>();
  return spawner && std::ranges::any_of(spawner->enemyBorn, [&](const EnemyCount& entry) {
           // A spawner is judged by the table rows of the creatures it brings, as there may be
           // none alive to look at. An entry without a row gives nothing.
           const MapAssetsZooData* row = PropData::GetZooData(entry.propID);
           return row && holds(row->propArr);
         });
}

// Ingredients are checked in recipe order and each takes its share of the pocket. A shirt needs 12
// fibre and a rope: with 11 fibre the shirt's own fibre is short, while with 12 all of it is used
// up and the rope still lacks its 3. Both lead to fibre. Two bandages need 4 fibre and 4 herbs, so
// 2 herbs are too few.
TEST_F(GoToTest, AMakingMissionShortOfAMaterialLeadsToWhereTheFirstMissingOneIsHad) {
  struct Case {
    PropID product;
    std::vector<PropTable> pocket;
    PropID fetched;
    int count = 1;
  };
  // A bandage takes fibre and herbs; a shirt fibre and rope; a spear wood and rope; rope is made of three fibre.
  const Case cases[] = {
      {C_Bandage, {}, M_Fiber},
      {C_Bandage, {{M_Fiber, 2}}, C_HemostasisGrass},
      {E_Cloth_Clothing, {{M_Fiber, 11}, {M_Rope, 1}}, M_Fiber},
      // The shirt's twelve fibre are not for its rope as well.
      {E_Cloth_Clothing, {{M_Fiber, 12}}, M_Fiber},
      {W_Wood_Spear, {{M_Wood, 4}}, M_Fiber},
      // A mission for two bandages wants the herbs for both.
      {C_Bandage, {{M_Fiber, 4}, {C_HemostasisGrass, 2}}, C_HemostasisGrass, 2},
  };
  for (const auto& [product, pocket, fetched, count] : cases) {
    SCOPED_TRACE(PropName(product));
    Hold(pocket);
    Start(product, PropGetType::Make, count);
    ASSERT_TRUE(Target());
    EXPECT_TRUE(Gives(*Target(), fetched)) << Target()->Name();
    EXPECT_EQ(MissonGuide::Guiding(), &Guide());
    // The cases follow each other without ending the guidance, so one marker here also shows that
    // each Start removed the marker of the last.
    EXPECT_EQ(UI().traceUIList.size(), 1U);
    EXPECT_FALSE(player.IsActive("panels/MakePanel"));
  }
}

TEST_F(GoToTest, TheWayToAMissingMaterialGoesToTheNearestPlaceThatGivesIt) {
  std::vector<Prop3D*> herbs;
  for (Prop3D* object : GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true)) {
    if (object->IsAvailable() && Gives(object->GetNode(), C_HemostasisGrass)) herbs.push_back(object);
  }
  // With a single herb source, front and back would be the same object and the move between them
  // would prove nothing.
  ASSERT_GE(herbs.size(), 2U);
  Hold({{M_Fiber, 2}});
  Start(C_Bandage, PropGetType::Make);
  // Start ran only once, before this loop. The guide therefore has to choose its target anew as
  // the player moves.
  for (const Prop3D* herb : {herbs.front(), herbs.back()}) {
    ThePlayer().SetPlayerPosition(herb->GetNode().Position() + engine::kRight, engine::kZero);
    player.Wait(0.1);
    EXPECT_EQ(Target(), &herb->GetNode());
  }
}

TEST_F(GoToTest, TheWayToAMissingMaterialWeighsTheWalkAgainstWhatTheSourceGives) {
  // A grass clump gives four fibre and a bush one, so the clump is worth a walk up to four times as long. All other
  // fibre is taken, and the two are set out on open ground ahead of the player.
  Prop3D* bush = nullptr;
  Prop3D* grass = nullptr;
  for (Prop3D* object : GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true)) {
    if (!object->IsAvailable() || !Gives(object->GetNode(), M_Fiber)) continue;
    // Keeps the first bush and the first clump found and hides every other available source of
    // fibre, since one lying nearer would win the comparison.
    if (!bush && object->propID == D_Bush) {
      bush = object;
    } else if (!grass && object->propID == D_Grasscluster) {
      grass = object;
    } else {
      object->HideProp();
    }
  }
  ASSERT_TRUE(bush && grass);
  const engine::Vec3 start = ThePlayer().GetNode().Position();
  // With the bush at 3 m the limit for the clump is 4 x 3 = 12 m, so at 10 m it is chosen and at
  // 14 m it is not.
  const struct {
    float grassMetres;
    bool isGrass;
  } cases[] = {{10, true}, {14, false}};
  for (const auto& [grassMetres, isGrass] : cases) {
    SCOPED_TRACE(fmt::format("grass {} m away, the bush 3 m", grassMetres));
    ThePlayer().SetPlayerPosition(start, engine::kZero);
    bush->GetNode().SetPosition(start + engine::kRight * 3.0F);
    grass->GetNode().SetPosition(start - engine::kRight * grassMetres);
    Hold({});
    Start(C_Bandage, PropGetType::Make);
    ASSERT_TRUE(Target());
    EXPECT_EQ(Target() == &grass->GetNode(), isGrass) << Target()->Name();
  }
  // Once marked, the clump keeps the marker against a bush that is only a little better, as one passed on the way.
  const struct {
    float bushMetres;
    bool isGrass;
  } walk[] = {{2, true}, {1, false}};
  for (const auto& [bushMetres, isGrass] : walk) {
    SCOPED_TRACE(fmt::format("the bush {} m away, the marked grass 10 m", bushMetres));
    ThePlayer().SetPlayerPosition(start, engine::kZero);
    // The bush starts far off so that the clump is sure to be marked first. It is then moved
    // without a new Start, because a fresh choice would not show whether the marker is kept.
    bush->GetNode().SetPosition(start + engine::kRight * 30.0F);
    grass->GetNode().SetPosition(start - engine::kRight * 10.0F);
    Start(C_Bandage, PropGetType::Make);
    ASSERT_EQ(Target(), &grass->GetNode()) << Target()->Name();
    bush->GetNode().SetPosition(start + engine::kRight * bushMetres);
    player.Wait(0.1);
    EXPECT_EQ(Target() == &grass->GetNode(), isGrass) << Target()->Name();
  }
}

TEST_F(GoToTest, TheWayToAMissingMaterialLeadsOnlyToWhatThePlayerCanTakeNow) {
  // A palm gives fibre when it is felled, which takes an axe; the grass and the bushes give it by hand.
  const engine::Vec3 start = ThePlayer().GetNode().Position();
  Prop3D* palm = nullptr;
  for (Prop3D* object : GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true)) {
    // Takes the palm nearest to the start, which needs a look at all of them since the scene's
    // order says nothing about distance.
    if (object->propID == D_Coconut_Tree && (!palm || glm::distance(object->GetNode().Position(), start) <
                                                          glm::distance(palm->GetNode().Position(), start))) {
      palm = object;
    }
  }
  ASSERT_TRUE(palm);
  const struct {
    std::vector<PropTable> pocket;
    bool isFelled;
    bool isPalm;
  } cases[] = {{{}, false, false}, {{{W_Rock_Axe, 1}}, false, true}, {{{W_Rock_Axe, 1}}, true, false}};
  for (const auto& [pocket, isFelled, isPalm] : cases) {
    SCOPED_TRACE(fmt::format("{} things held, felled {}", pocket.size(), isFelled));
    if (isFelled) palm->HideProp();
    Hold(pocket);
    // Standing beside the palm makes it the nearest source, so another target can only mean that
    // the palm was ruled out.
    ThePlayer().SetPlayerPosition(palm->GetNode().Position() + engine::kRight, engine::kZero);
    Start(C_Bandage, PropGetType::Make);
    ASSERT_TRUE(Target());
    EXPECT_TRUE(Gives(*Target(), M_Fiber)) << Target()->Name();
    EXPECT_EQ(Target() == &palm->GetNode(), isPalm) << Target()->Name();
    // The target may also be a creature or a spawner, which has no Prop3D. The check for gathering
    // applies only to world objects.
    const auto* source = Target()->Get<Prop3D>();
    EXPECT_TRUE(!source || ThePlayer().CanGather(*source)) << Target()->Name();
  }
}

TEST_F(GoToTest, OnceTheMaterialsAreInThePocketTheRecipeOpens) {
  Hold({{M_Fiber, 2}});
  Start(C_Bandage, PropGetType::Make);
  ASSERT_TRUE(Target());
  // The herbs arrive while the guide is leading to them, with no new Start. It has to notice the
  // pocket's change, open the recipe, and end itself together with its marker.
  Inventory().AddProp(Pocket(), C_HemostasisGrass, 2, false, PropGetType::Gether);
  EXPECT_EQ(SelectedRecipe(), C_Bandage);
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);
  EXPECT_THAT(UI().traceUIList, testing::IsEmpty());
}

// The kind of goal decides what is marked: the tree for berries, the upgrade spot for a rail, the
// first plot for cropland, and a spawn point for a creature. Four goals in a row still leave one
// marker.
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
  struct Case {
    PropID product;
    std::vector<PropTable> pocket;
    PropID recipe;
  };
  // With the fibre for both, the rope that the shirt takes is made first.
  const Case cases[] = {{W_Wood_Spear, {{M_Wood, 4}, {M_Rope, 1}}, W_Wood_Spear},
                        {E_Cloth_Clothing, {{M_Fiber, 15}}, M_Rope},
                        {W_Bone_Knife, {}, B_WorkBench}};
  for (const auto& [product, pocket, recipe] : cases) {
    SCOPED_TRACE(PropName(product));
    Hold(pocket);
    Start(product, PropGetType::Make);
    EXPECT_EQ(SelectedRecipe(), recipe);
    EXPECT_EQ(MissonGuide::Guiding(), nullptr);
    EXPECT_EQ(Guide().makeProp, Null);
    // An open panel would satisfy the wait in SelectedRecipe at once and hand the next case the
    // old recipe.
    player.Tap("CoreSystemPanel/close_bt");
  }
}

// With none of the creatures alive, the way leads to where they come back; there, with nothing to see, he is told once
// that they are to be waited for, and again when he comes back to it.
TEST_F(GoToTest, AtAnEmptyPlaceOfCreaturesHeIsToldToWaitOnce) {
  for (engine::Node* node : GameScene::instance->enemyList->Children()) {
    if (node->Require<EnemyAI>().prop == Z_CubsWolf) node->Destroy();
  }
  player.Wait(0.1);
  Start(Z_CubsWolf, PropGetType::Hunting);
  ASSERT_TRUE(Target());
  ASSERT_TRUE(Target()->IsUnder(*GameScene::instance->enemyBornPointList));
  const engine::Vec3 spawner = Target()->Position();
  // Counts only the toasts on show at the moment, so the number falls back to 0 when the message
  // has gone.
  const auto toldToWait = [&] { return std::ranges::count(Toasts(), "这里的动物还没回来，再等等吧！"); };
  EXPECT_EQ(toldToWait(), 0);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(fmt::format("visit {}", visit + 1));
    ThePlayer().SetPlayerPosition(spawner + engine::kRight, engine::kZero);
    player.Wait(0.5);
    EXPECT_EQ(toldToWait(), 1);
    // Six seconds outlast the toast. A guide that repeated the message while the player stands
    // there would show a count above 0.
    player.Wait(6);
    EXPECT_EQ(toldToWait(), 0);
    // Walking 20 m off ends the visit, so that the second round must bring the message again.
    ThePlayer().SetPlayerPosition(spawner + engine::kRight * 20.0F, engine::kZero);
    player.Wait(0.5);
  }
}

TEST_F(GoToTest, AGoalWithNoPlaceToBeHadRunsOnUnmarkedUntilItIsReached) {
  for (const auto& [item, way] : {std::pair{C_Berry, PropGetType::Null}, {C_Gold, PropGetType::Award}}) {
    SCOPED_TRACE(PropName(item));
    Start(item, way);
    // Guidance without a target must neither stop by itself nor claim that the resource is yet to
    // come back.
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
  Hold({{M_PumpkinSeed, 1}});
  Start(C_Pumpkin, PropGetType::Make);
  // Must hold before the next Start, or finding Null afterwards would not show that replacing the
  // guidance cleared it.
  ASSERT_EQ(Guide().makeProp, B_Cropland);
  Start(C_Berry, PropGetType::Gether);
  EXPECT_EQ(Guide().makeProp, Null);

  // Taking away all the berry trees leaves the running guidance with no target. Unlike a goal that
  // never had a place, this one ends and removes its marker.
  for (Prop3D* object : GameScene::instance->prop3D->GetAllInChildren<Prop3D>(true)) {
    if (object->propID == D_Berry_Tree) object->HideProp();
  }
  player.Wait(0.1);
  EXPECT_EQ(MissonGuide::Guiding(), nullptr);
  EXPECT_THAT(UI().traceUIList, testing::IsEmpty());
}

}  // namespace
}  // namespace game
