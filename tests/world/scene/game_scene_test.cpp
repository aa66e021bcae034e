/*
 * Plays the real game scene by taps, waits and teleports, then checks the player, the HUD and the
 * saved progress. The fixture's teleport waits out the switch before a test looks at the new area.
 * Tests set live progress or settings directly and let game time pass, and those about areas
 * travel out and back because they check what survives the switch.
 */
#include "creatures/bosses/boss_ai.h"
#include "engine/render/mesh_renderer.h"
#include "framework/config/path_data.h"
#include "framework/save/save_checks.h"
#include "world/scene/boss_area.h"
#include "world/scene/extras.h"
#include "world/world_test.h"

namespace game {
namespace {

class GameSceneTest : public WorldTest {
 protected:
  void GoTo(std::string_view area) {
    Scene().SwitchGameScenePrefabs(std::string(area));
    player.Wait(1.2);
  }
  static float MetresTo(const Node& place) { return glm::length(engine::Flat(PlayerPosition() - place.Position())); }
};

// The starts differ by one so that the two needs begin to cost at different falls. The first fall
// takes moisture to 10 and costs 1 hit point. The wait of 10.5 seconds stops just short of the
// second fall, which costs 2 more, hence 3 in total.
TEST_F(GameSceneTest, EachNeedFallsEveryElevenSecondsAndThenCostsHitPoints) {
  Progress().moistureValue = 11;
  Progress().foodFullValue = 12;
  ASSERT_TRUE(player.WaitUntil([] { return Progress().moistureValue == 10; }, 11));
  player.Wait(10.5);
  EXPECT_EQ(HpLost(), 1);
  player.Wait(1);
  EXPECT_EQ(HpLost(), 3);
  EXPECT_EQ(SavedProgress().moistureValue, 9);
}

TEST_F(GameSceneTest, CountsAtTheirLimitStayThereSoThatTheSaveStillLoads) {
  Progress().survivalTime = kLargestCount;
  Progress().propTypeDataList = {{W_Wood_Spear, kLargestCount, PropGetType::Gether}};
  // Adding to a full count must still succeed; it is the recorded count that may not pass the
  // limit.
  ASSERT_TRUE(Inventory().AddProp(Pocket(), W_Wood_Spear, 1, false, PropGetType::Gether));
  player.Wait(2);
  SaveModuleData saved = SavedProgress();
  EXPECT_NO_THROW(CheckLoaded(saved));
  EXPECT_EQ(saved.survivalTime, kLargestCount);
  EXPECT_EQ(saved.propTypeDataList.at(0).count, kLargestCount);
}

TEST_F(GameSceneTest, TheTimedGiftBagWaitsUntilNoScreenIsOpen) {
  player.Tap("GamePanel/map_bt");
  // The timer runs out while the map is open, so the bag falls due during the wait of 3 seconds
  // and must be held back until the map closes.
  Scene().goldInsertTime = 1;
  player.Wait(3);
  EXPECT_FALSE(player.IsActive("GiftBagPanel"));
  player.Tap("MapPanel/close_bt");
  player.WaitFor("GiftBagPanel", UIManager::kCalmSeconds + 2);
}

TEST_F(GameSceneTest, OnlyANewDayRenewsTheDailyPacks) {
  Settings().payGiftBag = {true, false, true, false};
  SaveSettings();
  Restart();
  // The pack whose flag is true shows that the panel is up, so the absence of the other is down to
  // its flag.
  EXPECT_TRUE(player.IsActive("material_bt"));
  EXPECT_FALSE(player.IsActive("weapon_bt"));
  Restart(std::chrono::hours(24));
  EXPECT_TRUE(player.IsActive("weapon_bt"));
}

TEST_F(GameSceneTest, ARiderComesBackToThePadOfTheAreaHeLeftWhateverWasMadeThere) {
  Ride(Tame(Z_Wolf));
  for (const BossArea& area : kBossAreas) {
    GoTo(area.name);
    EXPECT_LT(MetresTo(Scene().GetNode().Require(area.name).Require("startPos")), 1) << area.name;
    EXPECT_FALSE(Scene().bigScene->IsActiveSelf());
    // Leaves an inactive object behind in the area, which must not disturb the way back to the
    // pad.
    Scene().LoadSceneGameObject(PathData::DoubleBox, false).SetActive(false);

    GoTo(GameScene::kOpenWorld);
    const Node& back = Scene().nativeBuildings->Require(fmt::format("BossScenes/{}/startPoint", area.name));
    EXPECT_LT(MetresTo(back), 1) << area.name;
    EXPECT_LT(MetresTo(ThePlayer().currentMount->GetNode()), 1) << area.name;
  }
}

TEST_F(GameSceneTest, ABossWaitsInItsOwnAreaAsItWasLeft) {
  for (const BossArea& area : kBossAreas) {
    GoTo(area.name);
    // The reference is kept across both switches, so the test relies on the boss being hidden and
    // not destroyed. The boss of the area just entered is taken from the end of the list.
    auto& boss = Scene().bossList.back()->Require<BossAI>();
    boss.SetHp(-10);
    const int wounded = boss.hp;
    GoTo(GameScene::kOpenWorld);
    EXPECT_FALSE(boss.GetNode().IsActiveSelf()) << area.name;

    GoTo(area.name);
    for (const Node* other : Scene().bossList)
      EXPECT_EQ(other->IsActiveInScene(), other == &boss.GetNode()) << area.name;
    EXPECT_EQ(boss.hp, wounded) << area.name;
    // The clock must move on from its value at the return, which shows that the fight is running
    // again and the boss is not merely visible.
    const float clock = boss.fightTime;
    EXPECT_TRUE(player.WaitUntil([&] { return boss.fightTime > clock; }, 2)) << area.name;
    GoTo(GameScene::kOpenWorld);
  }
}

TEST_F(GameSceneTest, ACreatureLeftDownedStillComesBack) {
  EnemyAI& wolf = Spawn(Z_CubsWolf);
  wolf.SetHp(-10000);
  ASSERT_TRUE(wolf.IsFallen());
  const Vec3 lay = wolf.GetNode().Position();
  GoTo("Crystal_Caves");
  GoTo(GameScene::kOpenWorld);
  PutPlayerAt(lay + Vec3(2, 0.5F, 0));
  // Beside it he is at its loot, which the card of a creature seen for the first time waits for him to leave: the
  // waiting card does not hold up its getting up.
  EXPECT_TRUE(player.WaitUntil([&] { return !wolf.IsFallen(); }, 15));
  EXPECT_TRUE(player.WaitUntil([&] { return player.IsActive("ZooMsgPanel"); }, 3));
}

TEST_F(GameSceneTest, TheFourthPieceOfTheIslandRevealsTheLogo) {
  const auto pieces = Scene().bigScene->GetAllInChildren<LogoPiece>();
  ASSERT_EQ(std::ssize(pieces), LogoPiece::kPiecesNeeded);
  const auto& logo = Scene().bigScene->Require("Logo").FindDescendant("logo")->Require<engine::MeshRenderer>();
  for (const LogoPiece* piece : pieces) {
    // Checked before each piece is taken, so the logo must stay hidden until the last one.
    EXPECT_FALSE(logo.IsEnabled());
    PutPlayerAt(piece->GetNode().Position());
    player.Wait(0.1);
    EXPECT_FALSE(piece->GetNode().IsActiveSelf());
  }
  EXPECT_TRUE(logo.IsEnabled());
}

TEST_F(GameSceneTest, AnOrbiterTurnsTenDegreesASecond) {
  const Node& centre = Make("{children: {moon: {position: [0, 0, 2], test: {c: ..}}}}", engine::kZero);
  // Nine seconds make 90 degrees, which carries the moon from (0, 0, 2) to (2, 0, 0).
  player.Wait(9);
  EXPECT_LT(glm::distance(centre.Child(0).LocalPosition(), Vec3(2, 0, 0)), 0.05F);
}

}  // namespace
}  // namespace game
