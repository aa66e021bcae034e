/*
 * These tests look at the interface as the player meets it: they open panels, tap by name or
 * position, let time pass and read the labels that are left. Waiting is part of most checks,
 * because toasts, popups and the splash change over time. Tests that depend on the market call
 * Start with other settings first and make their nodes afterwards, so that the components begin
 * under those settings.
 */
#include "engine/ui/controls.h"
#include "framework/framework_test.h"
#include "framework/panels/core_system_panel.h"
#include "framework/util/text_space.h"

namespace game {
namespace {

using engine::ui::Text;
using testing::ElementsAre;
using Shell = FrameworkTest;

// A is on screen when the others arrive. B and C wait, the later one first, while the strict toast
// is dropped because others are ahead of it. Labels are read in the order of the tree, which gives
// A, C, B.
TEST_F(Shell, WaitingToastsComeNewestFirstAndStrictOnesAreDropped) {
  for (const char* text : {"A", "B", "C"}) UI().ShowToast(text, false);
  UI().ShowToast("strict", true);
  player->Wait(1);
  std::vector<std::string> shown;
  for (const Text* label : UI().Canvas().GetAllInChildren<Text>()) shown.push_back(label->GetText());
  EXPECT_THAT(shown, ElementsAre("A", "C", "B"));
  player->Wait(2.5);
  EXPECT_EQ(UI().Canvas().GetInChildren<Text>(), nullptr);
}

TEST_F(Shell, AClosingPopupIgnoresTapsAndOneReopenedMeanwhileStays) {
  int accepted = 0;
  const auto ask = [&] { UI().ShowPopUpPanel(PopUpType::HINT, "?", {}, {&UI(), [&] { ++accepted; }}); };
  ask();
  player->Wait(0.5);
  const auto ok = playtest::CenterOf(*player->Find("PopUpPanel/ok_bt"));
  player->TapAt(ok);
  // The button is looked up again because the popup may have moved while closing. It can still be
  // found, yet the second tap must not count.
  player->TapAt(playtest::CenterOf(*player->Find("PopUpPanel/ok_bt")));
  EXPECT_EQ(accepted, 1);

  // Opened again while the last closing is still under way, whose end must not hide the new popup.
  // It has to be there and take a tap a second later.
  ask();
  player->Wait(1);
  player->Tap("PopUpPanel/ok_bt");
  player->Wait(0.5);
  EXPECT_EQ(accepted, 2);
  EXPECT_FALSE(player->IsActive("PopUpPanel"));
}

TEST_F(Shell, TheFrameHostsOneScreenAndNeverMakesASecondCopy) {
  // Looks both directly under the canvas and in the frame's holder, since a screen may be kept in
  // either place.
  const auto copies = [](std::string_view name) {
    const Node& holder = UI().Canvas().Require("CoreSystemPanel/panels");
    return std::ranges::count(UI().Canvas().Children(), name, &Node::Name) +
           std::ranges::count(holder.Children(), name, &Node::Name);
  };
  for (const char* name : {"MailPanel", "ShopPanel", "ShopPanel", "MailPanel"}) UI().ShowCoreSystemPanel(name, "");
  // Of the two screens one is in the holder and the other has moved out, and repeated requests
  // reuse them, so the copies add up to 2.
  EXPECT_EQ(player->Find("CoreSystemPanel/panels")->ChildCount(), 1);
  EXPECT_EQ(copies("MailPanel") + copies("ShopPanel"), 2);

  const Node& packs = UI().ShowCoreSystemPanel("TopUpPanel", "");
  EXPECT_TRUE(packs.LastChild().IsActiveInScene()) << "without a page name the last page stays";
  player->Tap("CoreSystemPanel/close_bt");
  EXPECT_FALSE(player->IsActive("CoreSystemPanel"));
}

TEST_F(Shell, TheNoNetworkBadgeComesAndGoesAndTakesNoTouches) {
  player->Network().reachable = false;
  const Node& badge = player->WaitFor("NotNetworkPanel", 0.1);
  // The centre of each graphic must hit nothing, or the badge would block the buttons below it.
  for (const auto* graphic : badge.GetAllInChildren<engine::ui::Graphic>()) {
    EXPECT_EQ(engine::ui::NodeAt(playtest::CenterOf(graphic->GetNode())), nullptr);
  }
  player->Network().reachable = true;
  player->Wait(0.1);
  EXPECT_EQ(player->Find("NotNetworkPanel"), nullptr);
}

TEST_F(Shell, TheDebugPanelAddsOnlyRealItems) {
  UI().ShowUIPanel("DebugPanel");
  // Only the first pair is valid. A word as id, a negative count, an id without an item and a
  // missing count add nothing, so the wood stays at 5.
  for (const auto& [id, count] : {std::pair("1001", "5"), {"wood", "5"}, {"1001", "-2"}, {"7001", "1"}, {"1001", ""}}) {
    player->Find("DebugPanel/propID")->Require<engine::ui::TextField>().SetText(id);
    player->Find("DebugPanel/propCount")->Require<engine::ui::TextField>().SetText(count);
    player->Tap("DebugPanel/add_bt");
  }
  EXPECT_EQ(KnapsackManager::GetPropCount(Pocket(), M_Wood), 5);
  EXPECT_EQ(KnapsackManager::GetKnapsackEmpty(Pocket()), 1);
}

TEST_F(Shell, LabelsFollowTheMarket) {
  for (const auto& [settings, word, chineseShown] :
       {std::tuple("", "音乐", true), {"Locale_area: EN", "Music", false}}) {
    Start(settings);
    const Node& label = Make("{Text: {text: 音乐}, ItemTransalte: {transstr: Music}}", &UI().Canvas());
    const Node& domestic = Make("Chinese_show: {}");
    player->Step();
    EXPECT_EQ(label.Require<Text>().GetText(), word);
    EXPECT_EQ(domestic.IsActiveSelf(), chineseShown);
  }
}

// Translation covers inactive children, and a text without a row is left alone. When a label is
// switched on again, only TranslateObject_enable translates anew, so a text set in between stays
// Chinese on the other.
TEST_F(Shell, TheTableTranslatesHiddenLabelsTooAndItsFirstMatchCounts) {
  Start("Locale_area: EN");
  Node& once = Make("{Text: {text: 简单}, TranslateObject: {}, children: {hat: {active: false, Text: {text: 帽子}}}}");
  Node& always = Make("{Text: {text: 没有这一行}, TranslateObject_enable: {}}");
  player->Step();
  EXPECT_EQ(once.Require<Text>().GetText(), "Easy Room");
  EXPECT_EQ(once.Require<Text>("hat").GetText(), "Work Hat");
  EXPECT_EQ(always.Require<Text>().GetText(), "没有这一行");

  for (Node* label : {&once, &always}) {
    label->SetActive(false);
    label->Require<Text>().SetText("女战士");
    label->SetActive(true);
  }
  player->Step();
  EXPECT_EQ(once.Require<Text>().GetText(), "女战士");
  EXPECT_EQ(always.Require<Text>().GetText(), "Soldier Woman");
}

TEST_F(Shell, TheDomesticSplashShowsOnceARunForTwoSeconds) {
  const auto showsSplash = [&](bool isDomestic) {
    const Node& holder =
        Make("{guoneishow: {loading: splash}, children: {splash: {active: false, loadingEnable: {}}}}");
    // The two waits enclose the two seconds: the splash may still show at 1.8 and must be gone at
    // 2.2.
    player->Wait(1.8);
    const bool shown = holder.Child(0).IsActiveSelf();
    player->Wait(0.4);
    EXPECT_FALSE(holder.Child(0).IsActiveSelf());
    EXPECT_EQ(holder.IsActiveSelf(), isDomestic);
    return shown;
  };
  EXPECT_TRUE(showsSplash(true));
  // The second holder in the same run shows no splash but stays active, as the market is still
  // domestic.
  EXPECT_FALSE(showsSplash(true));
  Start("Locale_area: EN");
  EXPECT_FALSE(showsSplash(false));
}

TEST_F(Shell, LetterSpacingGrowsWithEachCharacter) {
  auto& spacing = Make("{Text: {text: abc}, TextSpace: {_textSpacing: 3}}", &UI().Canvas()).Require<TextSpace>();
  // Three characters of four corners each, all at zero, so that a position afterwards equals its
  // shift: 0 for the first character, 3 for the second and 6 for the third.
  std::vector<engine::QuadVertex> quads(12);
  spacing.ModifyQuads(quads);
  EXPECT_EQ(quads[3].position, engine::kZero);
  EXPECT_EQ(quads[4].position, engine::Vec3(3, 0, 0));
  EXPECT_EQ(quads[11].position, engine::Vec3(6, 0, 0));
}

}  // namespace
}  // namespace game
