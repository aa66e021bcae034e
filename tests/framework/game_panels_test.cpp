/*
 * Plays the panels of a running island: the frame that hosts one screen with its tabs, the revival
 * panel and the speech bubble. Tests open screens through UI() or by tapping, then read names,
 * texts and flags from the scene. Progress() holds the saved state that they set up and check,
 * such as gold and survival time.
 */
#include "engine/ui/controls.h"
#include "framework/scene_fixtures.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using testing::ElementsAre;

class Frame : public IslandTest {
 protected:
  // Names the screens that are children of the frame at this moment; a screen that was swapped out
  // is no longer among them.
  std::vector<std::string> Hosted() {
    std::vector<std::string> names;
    for (const engine::Node* screen : player.Find("CoreSystemPanel/panels")->Children())
      names.push_back(screen->Name());
    return names;
  }
  bool IsMarked(const std::string& tab) { return player.Find(tab)->Require<engine::ui::Toggle>().IsOn(); }
  std::string Background() { return player.Find("CoreSystemPanel")->Require<engine::ui::Image>().sprite->name; }
};

TEST_F(Frame, HostsOneScreenAtATimeAndMakesEachOnce) {
  const engine::Node& knapsack = UI().ShowCoreSystemPanel("KnapsackPanel");
  EXPECT_TRUE(GameScene::instance->otherPanelShow);
  UI().ShowCoreSystemPanel("MountPanel");
  // Opening another screen takes the first out of the frame and switches it off but does not
  // destroy it; the same node comes back below.
  EXPECT_THAT(Hosted(), ElementsAre("MountPanel"));
  EXPECT_TRUE(IsMarked("selection_game/MountPanel"));
  EXPECT_EQ(Background(), "backdrop_blue");
  EXPECT_FALSE(knapsack.IsActiveSelf());

  player.Tap("selection_game/KnapsackPanel");
  EXPECT_THAT(Hosted(), ElementsAre("KnapsackPanel"));
  EXPECT_EQ(Background(), "backdrop_yellow");
  EXPECT_EQ(&UI().ShowCoreSystemPanel("KnapsackPanel"), &knapsack);

  player.Tap("CoreSystemPanel/close_bt");
  EXPECT_EQ(UI().GetExistUIPanel("KnapsackPanel"), &knapsack);
  // Closing also clears the scene's flag that a panel is open.
  EXPECT_FALSE(knapsack.IsActiveSelf() || GameScene::instance->otherPanelShow);
}

TEST_F(Frame, ThePackShopStaysOnItsPageUnlessAnotherIsNamed) {
  const engine::Node& shop = UI().ShowCoreSystemPanel("TopUpPanel", "food");
  player.Tap("selection_system/weapon");
  // A name that fits no page leaves the player's last choice, weapon, and not the page the shop
  // was first opened with.
  for (const char* page : {"", "nonsense"}) {
    UI().HideCoreSystemPanel();
    UI().ShowCoreSystemPanel("TopUpPanel", page);
    EXPECT_EQ(shop.LastChild().Name(), "weapon");
    EXPECT_TRUE(shop.LastChild().IsActiveInScene());
    EXPECT_TRUE(IsMarked("selection_system/weapon"));
  }
  EXPECT_FALSE(player.IsActive("selection_game"));
}

TEST_F(Frame, TabsShowWhatWaits) {
  UI().ShowCoreSystemPanel("KnapsackPanel");
  // Two entries wait, so the tab shows 2.
  Progress().zooItemBookList[0] = Progress().zooItemBookList[3] = RewardState::kWaiting;
  player.Step();
  EXPECT_EQ(TextAt("selection_game/ZooItemBookPanel/redPoint/Text"), "2");
  EXPECT_FALSE(player.IsActive("selection_game/MailPanel/redPoint"));
  Inventory().AddPropInEail(PropID::M_Wood, 5);
  // The badge counts mails, not pieces: five wood in one mail make 1.
  EXPECT_EQ(TextAt("selection_game/MailPanel/redPoint/Text"), "1");
}

using Island = IslandTest;

TEST_F(Island, RevivalCostsGoldOrThePocket) {
  const auto die = [&] {
    // The damage far exceeds any health the tests give, so the player is dead whatever is left.
    ThePlayer().SetHp(-10000, false);
    player.WaitFor("ResurgencePanel");
  };
  Inventory().AddProp(Pocket(), PropID::M_Wood, 5, false, PropGetType::Null);
  Progress().gold = 299;
  // The panel shows whole minutes: 3540 / 60 = 59.
  Progress().survivalTime = 3540;
  die();
  EXPECT_THAT(TextAt("time_text"), testing::HasSubstr(">59<"));
  player.Tap("coin_bt");
  EXPECT_THAT(Toasts(), ElementsAre("金币不足"));
  // The price is 300: with 299 the panel stayed open, with 300 nothing is left. Paying keeps what
  // is in the pocket.
  Progress().gold = 300;
  player.Tap("coin_bt");
  EXPECT_EQ(Progress().gold, 0);
  EXPECT_EQ(Progress().hpValue, 100);
  EXPECT_EQ(KnapsackManager::GetPropCount(Pocket(), PropID::M_Wood), 5);

  player.Wait(5);
  die();
  // Revival has started the survival time again.
  EXPECT_THAT(TextAt("time_text"), testing::HasSubstr(">0<"));
  player.Tap("giveUp_bt");
  EXPECT_GT(Progress().hpValue, 0);
  // Giving up revives the player too, but costs the contents of the pocket.
  EXPECT_EQ(KnapsackManager::GetPropCount(Pocket(), PropID::M_Wood), 0);
}

TEST_F(Island, ANewLineOfSpeechRestartsTheBubble) {
  const engine::Node& bubble = *GameScene::instance->gamePanel->dialog;
  UI().ShowDialog("一二三四五");
  player.Wait(1.5);
  UI().ShowDialog("一二三");
  // The time runs from the second line: the bubble is still there after 1.1 seconds and gone after
  // 1.3, whatever was left of the first line's time.
  player.Wait(1.1);
  EXPECT_TRUE(bubble.IsActiveSelf());
  player.Wait(0.2);
  EXPECT_FALSE(bubble.IsActiveSelf());
}

}  // namespace
}  // namespace game
