#include <algorithm>

#include "creatures/ai/enemy_ai.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "framework/assets/assets_manager.h"
#include "framework/config/prop_data.h"
#include "framework/save/data_manager.h"
#include "framework/scene_fixtures.h"
#include "framework/ui/ui_ctrl.h"
#include "progression/rewards/reward_type.h"
#include "world/camera/camera_controls.h"
#include "world/hud/game_panel.h"
#include "world/player/move_joystick.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Box2;
using engine::Node;

class PanelOrder : public IslandTest {
 protected:
  /// The modal panels on the screen, from the bottom up.
  static std::vector<std::string> Modals() {
    std::vector<std::string> names;
    for (const Node* panel : UI().Canvas().Children()) {
      const auto* ctrl = panel->IsActiveSelf() ? panel->Get<UI_Ctrl>() : nullptr;
      if (ctrl && ctrl->modal) names.push_back(panel->Name());
    }
    return names;
  }
  /// Waits for the only modal panel, and answers its name.
  std::string NextModal() {
    player.WaitUntil([] { return !Modals().empty(); }, 3);
    player.Wait(0.5);
    const std::vector<std::string> shown = Modals();
    return shown.size() == 1 ? shown[0] : fmt::format("{} panels", shown.size());
  }
  static Box2 BoxOf(const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); }
  static bool Overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  std::vector<const Node*> ShownToasts() const {
    std::vector<const Node*> shown;
    for (const Toast* toast : UI().Canvas().GetAllInChildren<Toast>()) {
      if (toast->GetNode().IsActiveInScene()) shown.push_back(&toast->GetNode());
    }
    return shown;
  }
};

TEST_F(PanelOrder, WhatComesByItselfWaitsForTheModalPanelAndComesInTheOrderAsked) {
  UI().ShowDialogPanel({"first"});
  UI().ShowRewardPanel({PropID::M_Wood}, {3}, nullptr, false, true);
  player.Step();  // A reward is asked for once its delay is over, on the next frame at the earliest.
  UI().ShowZooMsgPanel(PropID::Z_Bat, true);
  UI().ShowDialogPanel({"last"});

  EXPECT_EQ(NextModal(), "DialogPanel");
  player.Tap("DialogPanel");
  EXPECT_EQ(NextModal(), "RewardPanel");
  player.Tap("RewardPanel/ok_bt");
  EXPECT_EQ(NextModal(), "ZooMsgPanel");
  player.Tap("ZooMsgPanel/close_bt");
  EXPECT_EQ(NextModal(), "DialogPanel");
  EXPECT_EQ(TextAt("DialogPanel/msg"), "last");
}

TEST_F(PanelOrder, TheTimedGiftBagWaitsUntilNoPanelIsLeftOpen) {
  UI().ShowCoreSystemPanel("KnapsackPanel");
  UI().ShowDialogPanel({"story"});
  UI().ShowUIPanel("SigninPanel");
  UI().HidePnael("SigninPanel");
  GameScene::instance->goldInsertTime = 1;
  player.Wait(2);
  EXPECT_THAT(Modals(), testing::ElementsAre("DialogPanel")) << "another panel's closing leaves the story open";

  player.Tap("DialogPanel");
  player.Wait(2);
  EXPECT_FALSE(player.IsActive("GiftBagPanel")) << "the knapsack is still open";
  player.Tap("CoreSystemPanel/close_bt");
  player.Wait(UIManager::kCalmSeconds);
  EXPECT_EQ(NextModal(), "GiftBagPanel");
}

TEST_F(PanelOrder, ATimedBagThatATouchMeetsAsItOpensMakesWayForItAndComesAgainWhenCalm) {
  const auto touch = [&](std::string_view path) {
    const engine::Vec2 at = BoxOf(*player.Find(path)).Center();
    player.Touch(engine::TouchPhase::Began, 0, at);
    player.Touch(engine::TouchPhase::Ended, 0, at);
  };
  GameScene::instance->goldInsertTime = 1;
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("GiftBagPanel"); }, UIManager::kCalmSeconds + 3));
  // Aimed at the knapsack button as the bag opened: the bag goes unused and the knapsack opens.
  touch("GamePanel/knapsack_bt");
  player.Wait(0.5);
  EXPECT_FALSE(player.IsActive("GiftBagPanel"));
  EXPECT_TRUE(player.IsActive("CoreSystemPanel"));

  player.Tap("CoreSystemPanel/close_bt");
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("GiftBagPanel"); }, UIManager::kCalmSeconds + 3))
      << "the bag was lost";
  // Once it has been up for a moment, a touch is the player's answer to it, and nothing beneath takes it.
  player.Wait(UI_Ctrl::kAnimSeconds + UIManager::kTouchesHeldAfterPanel + 0.1);
  touch("GamePanel/knapsack_bt");
  player.Wait(0.5);
  EXPECT_TRUE(player.IsActive("GiftBagPanel"));
  EXPECT_FALSE(player.IsActive("CoreSystemPanel"));
}

TEST_F(PanelOrder, EveryToastOfABurstStaysReadableForItsWholeTime) {
  for (int i = 0; i < 8; ++i) UI().ShowToast(fmt::format("toast {}", i), false);
  const Box2 screen{engine::Vec2(0), engine::ScreenSize()};
  // Once it has faded in and glided to its line, a toast is on the screen, opaque and clear of the others, until it
  // hides.
  constexpr double kSettling = 0.2;
  std::map<std::string, double> firstSeen;
  const auto hasSettled = [&](const Node& toast) {
    const std::string& text = toast.Require<engine::ui::Text>("Text").GetText();
    return engine::GameTime() - firstSeen.emplace(text, engine::GameTime()).first->second > kSettling;
  };
  // The lines clear of the HUD's buttons are fewer than the toasts, so the last ones wait their turn.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    player.Step();
    const auto shown = ShownToasts();
    for (const Node* toast : shown) {
      const std::string& text = toast->Require<engine::ui::Text>("Text").GetText();
      const Box2 box = BoxOf(*toast);
      ASSERT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << text << " has left the screen";
      if (!hasSettled(*toast)) continue;
      ASSERT_EQ(toast->Require<engine::ui::Group>().alpha, 1) << text << " has faded";
      for (const Node* other : shown) {
        ASSERT_TRUE(other == toast || !hasSettled(*other) || !Overlap(BoxOf(*other), box)) << text << " is covered";
      }
    }
  }
  EXPECT_EQ(firstSeen.size(), 8U);
}

TEST_F(PanelOrder, ToastsKeepOffTheTitleAndButtonsOfTheModalPanel) {
  UI().ShowToast("before", false);
  UI().ShowRewardPanel({PropID::M_Wood}, {3}, nullptr, true, true);
  player.Wait(1.2);
  UI().ShowToast("after", false);
  player.Wait(0.5);
  const std::vector<const Node*> parts = {player.Find("RewardPanel/ribbon"), player.Find("RewardPanel/single_bt"),
                                          player.Find("RewardPanel/double_bt")};
  ASSERT_THAT(parts, testing::Not(testing::Contains(nullptr)));
  const auto shown = ShownToasts();
  ASSERT_EQ(shown.size(), 2U);
  for (const Node* toast : shown) {
    for (const Node* part : parts) EXPECT_FALSE(Overlap(BoxOf(*toast), BoxOf(*part))) << part->Name();
  }
}

TEST_F(PanelOrder, AToastStaysOverAPanelThatOpensWhileItIsRead) {
  UI().ShowToast("成功获得奖励", true);
  player.Step();
  UI().ShowUIPanel("TaskPanel");
  player.Step();
  const Node* toast = ShownToasts().front();
  EXPECT_GT(toast->SiblingIndex(), player.Find("TaskPanel")->SiblingIndex());
}

TEST_F(PanelOrder, ToastsStepAsideAtOnceFromAModalPanelThatOpensUnderThem) {
  for (int i = 0; i < 3; ++i) UI().ShowToast(fmt::format("toast {}", i), false);
  player.Wait(0.7);
  // Those that find no line clear of the HUD's buttons wait.
  ASSERT_GE(ShownToasts().size(), 2U);
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  std::set<std::string> seen;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    player.Step();
    std::vector<const Node*> parts = {player.Find("GoldGiftBag/title"), player.Find("GoldGiftBag/getButton"),
                                      player.Find("GoldGiftBag/close_bt")};
    ASSERT_THAT(parts, testing::Not(testing::Contains(nullptr)));
    for (const Node* toast : ShownToasts()) {
      for (const Node* part : parts) ASSERT_FALSE(Overlap(BoxOf(*toast), BoxOf(*part))) << part->Name();
      seen.insert(toast->Require<engine::ui::Text>("Text").GetText());
    }
  }
  EXPECT_EQ(seen.size(), 3U) << "a toast that had no room is lost";
}

TEST_F(PanelOrder, ToastsKeepOffTheKnapsacksRibbonAndButtonsAtEveryShape) {
  engine::Platform& platform = engine::Platform::Current();
  const engine::IVec2 usual = platform.ScreenSize();
  UI().ShowCoreSystemPanel("KnapsackPanel");
  player.Wait(0.5);
  // A chosen item shows the buttons of what can be done with it.
  player.Tap("pocketList/content/#0");
  for (const engine::IVec2& shape : {engine::IVec2(1280, 720), engine::IVec2(1680, 720)}) {
    platform.SetScreenSize(shape);
    player.Step();
    for (int i = 0; i < 4; ++i) UI().ShowToast(fmt::format("{} toast {}", shape.x, i), false);
    std::vector<const Node*> parts;
    for (const auto* button : player.Find("CoreSystemPanel")->GetAllInChildren<engine::ui::Button>()) {
      if (button->GetNode().IsActiveInScene()) parts.push_back(&button->GetNode());
    }
    parts.push_back(player.Find("CoreSystemPanel/heading"));
    ASSERT_THAT(parts, testing::Not(testing::Contains(nullptr)));
    ASSERT_GE(parts.size(), 8U);
    std::set<std::string> seen;
    // Those that find no line clear of the knapsack wait their turn, which may come one by one; none is lost.
    for (int frame = 0; frame < 60 * 12; ++frame) {
      player.Step();
      for (const Node* toast : ShownToasts()) {
        const std::string& text = toast->Require<engine::ui::Text>("Text").GetText();
        if (text.starts_with(std::to_string(shape.x))) seen.insert(text);
        for (const Node* part : parts) {
          ASSERT_FALSE(Overlap(BoxOf(*toast), BoxOf(*part))) << shape.x << ": " << part->Path();
        }
      }
    }
    EXPECT_EQ(seen.size(), 4U) << shape.x;
  }
  platform.SetScreenSize(usual);
}

// A screen that fills the window leaves no room above or below it: the toasts find the room that it leaves by its
// title, or the part that shows nothing, and never lie on the bag's cells, the mail's header or the bench's words.
TEST_F(PanelOrder, ToastsKeepOffWhatAFullScreenWindowShowsAtEveryShape) {
  engine::Platform& platform = engine::Platform::Current();
  const engine::IVec2 usual = platform.ScreenSize();
  for (const char* screen : {"KnapsackPanel", "MakePanel", "MailPanel"}) {
    UI().ShowCoreSystemPanel(screen);
    player.Wait(0.5);
    for (const engine::IVec2& shape : {engine::IVec2(1280, 720), engine::IVec2(2520, 1080)}) {
      const std::string name = fmt::format("{} at {}x{}", screen, shape.x, shape.y);
      platform.SetScreenSize(shape);
      player.Step();
      // What is read there: its words, and the cells of its lists.
      std::vector<std::pair<std::string, Box2>> shown;
      const Node& hosted = *player.Find(fmt::format("CoreSystemPanel/{}", screen));
      for (const auto* text : hosted.GetAllInChildren<engine::ui::Text>()) {
        if (!text->GetNode().IsActiveInScene() || text->GetText().empty()) continue;
        shown.emplace_back(text->GetText(), text->ScreenInk().value_or(BoxOf(text->GetNode())));
      }
      for (const auto* rect : hosted.GetAllInChildren<engine::ui::Rect>()) {
        const Node* list = rect->GetNode().Parent();
        if (list && list->Name() == "content" && rect->GetNode().IsActiveInScene()) {
          shown.emplace_back(rect->GetNode().Path(), rect->ScreenBox());
        }
      }
      ASSERT_GE(shown.size(), 3U) << name;
      // The words that those screens bring up.
      const std::set<std::string> words = {"成功获得奖励", "背包已满！"};
      for (const std::string& said : words) UI().ShowToast(said, false);
      std::set<std::string> seen;
      for (int frame = 0; frame < 60 * 6; ++frame) {
        player.Step();
        for (const Node* toast : ShownToasts()) {
          seen.insert(toast->Require<engine::ui::Text>("Text").GetText());
          const Box2 box = BoxOf(*toast);
          ASSERT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= shape.x && box.max.y <= shape.y) << name;
          for (const auto& [what, part] : shown) ASSERT_FALSE(Overlap(box, part)) << name << ": " << what;
        }
      }
      EXPECT_EQ(seen, words) << name << ": a toast was lost";
    }
    platform.SetScreenSize(usual);
    UI().HidePnael("CoreSystemPanel");
    player.Wait(3);
  }
}

// Where the margin beside the title has room, the toast stands there, off the screen's board, however far its list is
// scrolled: the cards that the list has moved out of sight under the margin are not there to be read or tapped.
TEST_F(PanelOrder, AToastStandsInTheMarginBesideTheTitleHoweverTheListIsScrolled) {
  UI().ShowCoreSystemPanel("ShopPanel");
  player.Wait(0.5);
  auto& list = player.Find("ShopPanel/well/list")->Require<engine::ui::ScrollView>();
  const Box2 board = BoxOf(*player.Find("CoreSystemPanel/panels"));
  for (const float scrolled : {1.0F, 0.5F, 0.0F}) {
    SCOPED_TRACE(scrolled);
    list.SetVerticalPosition(scrolled);
    player.Step();
    UI().ShowToast("金币不足！", false);
    player.Wait(0.5);
    const auto shown = ShownToasts();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_FALSE(Overlap(BoxOf(*shown.front()), board));
    player.Wait(3);
  }
}

TEST_F(PanelOrder, ToastsKeepOffTheHudsButtonsAndSpeechBubbleAtEveryShape) {
  engine::Platform& platform = engine::Platform::Current();
  const engine::IVec2 usual = platform.ScreenSize();
  const GamePanel& hud = *GameScene::instance->gamePanel;
  struct Case {
    std::string_view what;
    std::function<void()> begin, end;
  };
  const Case cases[] = {
      {"the HUD alone", [] {}, [] {}},
      // The bubble stands where the toasts usually begin.
      {"the speech bubble", [] { UI().ShowDialog("我们先去砍几棵树，做一把石斧吧！"); },
       [&] { hud.dialog->SetActive(false); }},
      // A list granted into the mail box: the mail toast comes with the panel that shows the list.
      {"a granted list",
       [this] {
         UI().ShowRewardPanel({PropID::M_Wood, PropID::M_Rock}, {30, 30}, nullptr, false, true);
         player.Wait(0.5);
       },
       [] { UI().HidePnael("RewardPanel"); }},
  };
  for (const engine::IVec2& shape : {engine::IVec2(1280, 720), engine::IVec2(1680, 720)}) {
    platform.SetScreenSize(shape);
    player.Step();
    for (const Case& one : cases) {
      const std::string name = fmt::format("{} at {}", one.what, shape.x);
      one.begin();
      for (int i = 0; i < 4; ++i) UI().ShowToast(fmt::format("{} toast {}", name, i), false);
      std::set<std::string> seen;
      for (int frame = 0; frame < 60 * 8; ++frame) {
        player.Step();
        std::vector<const Node*> parts;
        for (const auto* button : hud.GetNode().GetAllInChildren<engine::ui::Button>()) {
          if (!button->GetNode().IsActiveInScene()) continue;
          parts.push_back(&button->GetNode());
          for (const Node* label : button->GetNode().Children()) {
            if (label->IsActiveInScene() && label->Get<engine::ui::Text>()) parts.push_back(label);
          }
        }
        if (hud.dialog->IsActiveInScene()) parts.push_back(hud.dialog.Get());
        ASSERT_GE(parts.size(), 10U) << name;
        for (const Node* toast : ShownToasts()) {
          const std::string& text = toast->Require<engine::ui::Text>("Text").GetText();
          if (text.starts_with(name)) seen.insert(text);
          for (const Node* part : parts)
            ASSERT_FALSE(Overlap(BoxOf(*toast), BoxOf(*part))) << name << ": " << part->Path();
        }
      }
      EXPECT_EQ(seen.size(), 4U) << name << ": a toast was lost";
      one.end();
      player.Wait(3);
    }
  }
  platform.SetScreenSize(usual);
}

TEST_F(PanelOrder, ADeathGoesBeforeWhatWaitsAndAnOfferWaitsForACalmMoment) {
  UI().ShowDialogPanel({"story"});
  const auto open = [](std::string_view name) {
    return UIManager::EventCallBack{&UI().Canvas(), [name] { UI().ShowUIPanel(name); }};
  };
  UI().OpenInTurn(open("GiftBagPanel"), {}, UIManager::Turn::WhenCalm);
  UI().OpenInTurn(open("ZooMsgPanel"));
  UI().OpenInTurn(open("ResurgencePanel"), {}, UIManager::Turn::First);
  EXPECT_EQ(NextModal(), "DialogPanel");
  player.Tap("DialogPanel");
  EXPECT_EQ(NextModal(), "ResurgencePanel");
  UI().HidePnael("ResurgencePanel");
  EXPECT_EQ(NextModal(), "ZooMsgPanel");
  player.Tap("ZooMsgPanel/close_bt");

  // The offer waits while the player walks, and a while after.
  auto& stick = player.Find("Joystick")->Require<MoveJoystick>();
  for (double walked = 0; walked < 4; walked += 0.5) {
    stick.dis = 1;
    player.Wait(0.5);
    ASSERT_TRUE(Modals().empty()) << "the offer stops a walk after " << walked << " s";
  }
  stick.dis = 0;
  player.Wait(UIManager::kCalmSeconds - 0.5);
  EXPECT_TRUE(Modals().empty()) << "the offer follows hard on the walk";
  EXPECT_EQ(NextModal(), "GiftBagPanel");
}

TEST_F(PanelOrder, TheTimedBagWaitsUntilThePlayerHasBeenAtNothingForAWhileAndComesOnce) {
  engine::Handle<EnemyAI> creature;
  const auto nearThePlayer = [&](AIState state) {
    const engine::Vec3 beside = ThePlayer().GetNode().Position() + engine::Vec3(3, 0, 0);
    if (!creature) creature = &Assets().GetEnemy(PropName(PropID::Z_Bat), beside, nullptr).Require<EnemyAI>();
    creature->GetNode().SetPosition(beside);
    creature->AIState = state;
  };
  const auto sendAway = [&] {
    creature->AIState = AIState::Idle;
    creature->GetNode().SetPosition(ThePlayer().GetNode().Position() + engine::Vec3(0, 0, 40));
  };
  const engine::Vec2 sky = engine::ScreenSize() * engine::Vec2(0.5F, 0.85F);
  bool fingerDown = false;
  Node& pickButton = *GameScene::instance->gamePanel->pickUpButton;
  struct Stir {
    std::string_view what;
    std::function<void()> keep, end;
  };
  const Stir stirs[] = {
      {"a finger resting on the screen",
       [&] {
         if (!std::exchange(fingerDown, true)) player.Touch(engine::TouchPhase::Began, 0, sky);
       },
       [&] { player.Touch(engine::TouchPhase::Ended, 0, sky); }},
      {"the knapsack open", [] { UI().ShowCoreSystemPanel("KnapsackPanel"); }, [] { UI().HideCoreSystemPanel(); }},
      {"the pick button offering a thing at hand", [&] { pickButton.SetActive(true); },
       [&] { pickButton.SetActive(false); }},
      {"a creature fighting beside him", [&] { nearThePlayer(AIState::Chase); }, sendAway},
      {"a creature lying fainted beside him", [&] { nearThePlayer(AIState::Die); }, sendAway},
      {"blows that he strikes", [] { ThePlayer().NoteBlow(); }, [] {}},
      {"a building that he carries to put down",
       [] {
         if (ThePlayer().currentViewState != ViewState::BulidingHalf)
           ThePlayer().cameraContrlos->SwitchCameraView(ViewState::BulidingHalf);
       },
       [] { ThePlayer().cameraContrlos->SwitchCameraView(ViewState::Overall); }},
  };
  for (const Stir& stir : stirs) {
    for (double stirred = 0; stirred < 4; stirred += 0.5) {
      // The bag falls due again and again meanwhile.
      GameScene::instance->goldInsertTime = 1;
      stir.keep();
      player.Wait(0.5);
      ASSERT_TRUE(Modals().empty()) << "the bag comes during " << stir.what;
    }
    stir.end();
    player.Wait(UIManager::kCalmSeconds - 0.5);
    EXPECT_TRUE(Modals().empty()) << "the bag follows hard on " << stir.what;
    EXPECT_EQ(NextModal(), "GiftBagPanel") << stir.what;
    UI().HidePnael("GiftBagPanel");
    player.Wait(UIManager::kCalmSeconds + 1);
    EXPECT_TRUE(Modals().empty()) << "a second bag waited through " << stir.what;
  }
}

/// However the player stirs by his own hand, with a finger on the stick, with the keys, with clicks whose press and
/// release come in one frame or with a finger turning the view, the timed bag opens a calm moment after his last stir,
/// never sooner.
// The bags come a whole period apart as the player sees them: one that waited long for a calm moment is not followed
// by the next soon after.
TEST_F(PanelOrder, TheNextTimedBagComesAWholePeriodAfterTheOneThatWaitedForCalm) {
  const engine::Vec2 sky = engine::ScreenSize() * engine::Vec2(0.5F, 0.85F);
  GameScene::instance->goldInsertTime = 1;
  player.Touch(engine::TouchPhase::Began, 0, sky);
  player.Wait(200);
  ASSERT_TRUE(Modals().empty());
  player.Touch(engine::TouchPhase::Ended, 0, sky);
  player.Wait(UIManager::kCalmSeconds);
  ASSERT_EQ(NextModal(), "GiftBagPanel");
  UI().HidePnael("GiftBagPanel");
  player.Wait(GameScene::kGiftBagSeconds - 30);
  EXPECT_TRUE(Modals().empty()) << "the next bag comes less than a period after this one";
  player.Wait(30 + UIManager::kCalmSeconds);
  EXPECT_EQ(NextModal(), "GiftBagPanel");
}

TEST_F(PanelOrder, TheTimedBagOpensACalmMomentAfterTheLastStirOfTheHandNeverSooner) {
  using engine::TouchPhase;
  using engine::Vec2;
  const Vec2 stick = playtest::CenterOf(playtest::PressedNodeOf(player.Find("Joystick")->Require<MoveJoystick>()));
  const Vec2 sky = engine::ScreenSize() * Vec2(0.7F, 0.6F);
  // To and fro, so that a walk ends where it began, away from what might call the player's attention.
  const auto toAndFro = [](int beat) { return beat % 2 == 0 ? 1.0F : -1.0F; };
  const auto click = [&] {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      engine::Platform::Current().GetInput().Push(engine::TouchEvent{phase, 0, sky});
    }
    player.Step();
  };
  struct Stir {
    std::string_view what;
    std::function<void(int beat)> keep;
    std::function<void()> end;
  };
  const Stir stirs[] = {
      {"a finger walking with the stick",
       [&](int beat) {
         if (beat == 0) player.Touch(TouchPhase::Began, 0, stick);
         player.Touch(TouchPhase::Moved, 0, stick + Vec2(0, 60 * toAndFro(beat)));
       },
       [&] { player.Touch(TouchPhase::Ended, 0, stick + Vec2(0, -60)); }},
      {"the keys walking",
       [&](int beat) {
         player.Key(engine::Key::W, toAndFro(beat) > 0);
         player.Key(engine::Key::S, toAndFro(beat) < 0);
       },
       [&] { player.Key(engine::Key::S, false); }},
      {"clicks whose press and release share a frame", [&](int /*beat*/) { click(); }, click},
      {"a finger turning the view",
       [&](int beat) {
         if (beat == 0) player.Touch(TouchPhase::Began, 0, sky);
         player.Touch(TouchPhase::Moved, 0, sky + Vec2(40 * toAndFro(beat), 0));
       },
       [&] { player.Touch(TouchPhase::Ended, 0, sky); }},
  };
  constexpr double kOneFrame = 1.0 / 60;
  for (const Stir& stir : stirs) {
    SCOPED_TRACE(stir.what);
    for (int beat = 0; beat < 8; ++beat) {
      // The bag falls due again and again meanwhile.
      GameScene::instance->goldInsertTime = 1;
      stir.keep(beat);
      player.Wait(0.5);
      ASSERT_TRUE(Modals().empty()) << "the bag comes during " << stir.what;
    }
    stir.end();
    const double ended = engine::GameTime();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("GiftBagPanel"); }, UIManager::kCalmSeconds + 2));
    EXPECT_GE(engine::GameTime() - ended, UIManager::kCalmSeconds - kOneFrame);
    UI().HidePnael("GiftBagPanel");
    player.Wait(0.5);
  }
}

TEST_F(PanelOrder, AnOfferOpensToTheFrameACalmMomentAfterTheLastCreatureLeftThePlayer) {
  const engine::Vec3 away = ThePlayer().GetNode().Position() + engine::Vec3(0, 0, 40);
  Node& creature = Assets().GetEnemy(PropName(PropID::Z_Bat), away, nullptr);
  auto& ai = creature.Require<EnemyAI>();
  // The player comes to rest after the start.
  player.Wait(2);
  const auto offer = [] {
    UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowGiftBag(RewardType::GoldGiftBag); }}, {}, UIManager::Turn::WhenCalm);
  };
  constexpr double kTwoFrames = 2.0 / 60;
  // How long after the creature left the player the offer is made: while it was still at him, within the calm
  // moment that follows, and after that moment.
  for (const double askedAfter : {-1.0, 0.0, 2.0, 2.6, UIManager::kCalmSeconds + 1}) {
    // It lies fainted beside him.
    const auto lie = [&](double seconds) {
      for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        creature.SetPosition(ThePlayer().GetNode().Position() + engine::Vec3(3, 0, 0));
        ai.AIState = AIState::Die;
        player.Step();
      }
    };
    lie(1.5);
    if (askedAfter < 0) offer();
    lie(0.1);
    ai.AIState = AIState::Idle;
    creature.SetPosition(ThePlayer().GetNode().Position() + engine::Vec3(0, 0, 40));
    const double left = engine::GameTime();
    if (askedAfter >= 0) {
      player.Wait(askedAfter);
      offer();
    }
    const double asked = std::max(left, left + askedAfter);
    ASSERT_TRUE(player.WaitUntil([this] { return player.IsActive("GiftBagPanel"); }, 10)) << askedAfter;
    const double expected = std::max(left + UIManager::kCalmSeconds, asked);
    EXPECT_NEAR(engine::GameTime(), expected, kTwoFrames) << "asked " << askedAfter << " s after the creature left";
    UI().HidePnael("GiftBagPanel");
    player.Wait(0.5);
  }
}

TEST_F(PanelOrder, AWindowThatOpensByItselfTakesNoTapAimedAtWhatWasThereBeforeButItsCloseButtonWorksOnceSeen) {
  const auto offer = [] { UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowGiftBag(RewardType::GoldGiftBag); }}); };
  offer();
  player.Wait(0.5);
  if (Node* advert = player.Find("ADManager/Canvas_AD")) advert->SetActive(false);
  const engine::Vec2 close = playtest::CenterOf(*player.Find("GoldGiftBag/close_bt"));
  const engine::Vec2 get = playtest::CenterOf(*player.Find("GoldGiftBag/getButton"));
  UI().HidePnael("GiftBagPanel");
  player.Wait(1);

  offer();
  ASSERT_TRUE(player.IsActive("GiftBagPanel"));
  // Half grown, its buttons already stand where the taps land.
  player.Wait(UI_Ctrl::kAnimSeconds / 2);
  player.TapHastilyAt(get);
  player.Wait(0.1);
  EXPECT_TRUE(player.IsActive("GiftBagPanel")) << "a tap begun as the window came took its button";
  player.TapHastilyAt(close);
  EXPECT_TRUE(player.WaitUntil([this] { return !player.IsActive("GiftBagPanel"); }, 1))
      << "its close button, which the player sees, did not close it";
}

TEST_F(PanelOrder, ACardThatComesInAFightWaitsForItsEndAndADeathDoesNot) {
  engine::Handle<EnemyAI> creature;
  const auto near = [&](AIState state, float metres) {
    const engine::Vec3 beside = ThePlayer().GetNode().Position() + engine::Vec3(metres, 0, 0);
    if (!creature) creature = &Assets().GetEnemy(PropName(PropID::Z_CubsWolf), beside, nullptr).Require<EnemyAI>();
    creature->GetNode().SetPosition(beside);
    creature->AIState = state;
  };
  const auto sendAway = [&] { near(AIState::Idle, 40); };
  const struct {
    std::string_view what;
    std::function<void()> keep;
    /// How long the fight goes on after the last `keep`.
    double lingers;
  } fights[] = {
      {"a cub making for him", [&] { near(AIState::Chase, 4); }, 0},
      {"a cub biting him", [&] { near(AIState::Attack, 1); }, 0},
      {"a cub that he struck, a few steps off",
       [&] {
         near(AIState::Hurt, UIManager::kCreatureAtHandMetres + 1);
         ThePlayer().NoteBlow();
       },
       PlayerCtrl::kFightLingersSeconds},
  };
  for (const auto& [what, keep, lingers] : fights) {
    for (double fought = 0; fought < 3; fought += 0.5) {
      keep();
      if (fought == 1) UI().ShowZooMsgPanel(PropID::Z_Bat, true);
      player.Wait(0.5);
      ASSERT_TRUE(Modals().empty()) << "the card came amid " << what;
      EXPECT_FALSE(UI().HoldsThePlayer()) << "the card that waits keeps the player from " << what;
    }
    sendAway();
    if (lingers > 0) {
      // Half a second has passed since the last blow.
      player.Wait(lingers - 1);
      EXPECT_TRUE(Modals().empty()) << "the card came hard on " << what;
    }
    EXPECT_EQ(NextModal(), "ZooMsgPanel") << "after " << what;
    UI().HidePnael("ZooMsgPanel");
    player.Wait(0.5);
  }

  // The player's death is not put off by the fight that brought it.
  near(AIState::Attack, 1);
  UI().ShowZooMsgPanel(PropID::Z_Bat, true);
  UI().OpenInTurn({&UI().Canvas(), [] { UI().ShowUIPanel("ResurgencePanel"); }}, {}, UIManager::Turn::First);
  EXPECT_EQ(NextModal(), "ResurgencePanel");
}

TEST_F(PanelOrder, TheRevivalPanelAndTheGoldOfferWaitForTheStoryLikeAllElse) {
  UI().ShowDialogPanel({"story"});
  ASSERT_FALSE(DataManager::instance->UpdateGold(-1'000'000));
  ThePlayer().SetHp(-1'000, false);
  player.Wait(5);
  EXPECT_THAT(Modals(), testing::ElementsAre("DialogPanel"));
  player.Tap("DialogPanel");
  EXPECT_EQ(NextModal(), "ResurgencePanel") << "a death goes before an offer";
}

TEST_F(PanelOrder, OnlyWhatCameByItselfHoldsThePlayer) {
  UI().ShowPopUpPanel(PopUpType::HINT, "asked for", nullptr, nullptr);
  player.Wait(0.5);
  EXPECT_FALSE(UI().HoldsThePlayer()) << "the player opened the question himself";
  UI().ShowDialogPanel({"story"});
  EXPECT_TRUE(UI().HoldsThePlayer()) << "the story waits for the question";
  player.Tap("PopUpPanel/ok_bt");
  EXPECT_EQ(NextModal(), "DialogPanel");
  EXPECT_TRUE(UI().HoldsThePlayer());
  player.Tap("DialogPanel");
  player.Wait(0.5);
  EXPECT_FALSE(UI().HoldsThePlayer());
}

TEST_F(PanelOrder, AButtonOfAGrowingWindowTakesATapAtItsFinalPlace) {
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  player.Wait(0.5);
  if (Node* advert = player.Find("ADManager/Canvas_AD")) advert->SetActive(false);
  const Node& button = *player.Find("GoldGiftBag/getButton");
  const engine::Vec2 finalPlace = playtest::CenterOf(button);
  const engine::Vec2 edge = BoxOf(button).max - engine::Vec2(4);
  UI().HidePnael("GiftBagPanel");
  player.Step();
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  for (int frame = 1; frame < 18; ++frame) {
    player.Step();
    // Until the window has a size there is nothing to see or touch.
    if (player.Find("GoldGiftBag")->LocalScale().x == 0) continue;
    for (const engine::Vec2& pixel : {finalPlace, edge}) {
      const Node* touched = engine::ui::NodeAt(pixel);
      ASSERT_TRUE(touched && (touched->IsUnder(button))) << "frame " << frame;
    }
  }
}

TEST_F(PanelOrder, ATapHardOnTheHeelsOfOneThatClosedAPanelAtOnceReachesNothingBeneathIt) {
  Node& mission = *player.Find("GamePanel/task_bt");
  int clicks = 0;
  mission.Require<engine::ui::Button>().onClick.Add({&mission, [&] { ++clicks; }});
  UI().ShowGiftBag(RewardType::GoldGiftBag);
  player.Wait(0.5);
  // The bag's close button, which hides it at once, laid over the mission button.
  Node& close = *player.Find("GoldGiftBag/close_bt");
  const engine::Vec2 pixel = playtest::CenterOf(mission);
  close.SetPosition(close.Position() + engine::Vec3(pixel - playtest::CenterOf(close), 0));
  if (Node* advert = player.Find("ADManager/Canvas_AD")) advert->SetActive(false);
  ASSERT_EQ(player.WhyUntouchable("GoldGiftBag/close_bt"), std::nullopt);

  player.TapAt(pixel);
  ASSERT_FALSE(player.IsActive("GiftBagPanel"));
  player.Wait(0.1);
  player.TapHastilyAt(pixel);
  EXPECT_EQ(clicks, 0);
  player.Wait(0.3);
  player.TapAt(pixel);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelOrder, ATapInTheBeatOfTheStorysPagesReachesNothingOnceItsLastPageHasGone) {
  Node& mission = *player.Find("GamePanel/task_bt");
  int clicks = 0;
  mission.Require<engine::ui::Button>().onClick.Add({&mission, [&] { ++clicks; }});
  const engine::Vec2 pixel = playtest::CenterOf(mission);
  // The button opens the missions screen, which goes again at once.
  const auto clicked = [&] {
    if (player.IsActive("TaskPanel")) UI().HidePnael("TaskPanel");
    player.Wait(0.5);
    return std::exchange(clicks, 0);
  };
  // A slow reader's pause, a quick beat, one kept at a slower pace, and a reader's pace, whose next tap is meant for
  // the button.
  for (const double beat : {2.0, 0.4, 0.8, 1.3}) {
    UI().ShowDialogPanel({"one", "two", "three"});
    player.Wait(1);
    // The mission's opening lines may follow the story's own.
    for (int page = 0; page < 20 && player.IsActive("DialogPanel"); ++page) {
      player.TapHastilyAt(pixel);
      player.Wait(beat);
    }
    ASSERT_FALSE(player.IsActive("DialogPanel"));
    // As a finger does, which does not wait for the game.
    player.TapHastilyAt(pixel);
    EXPECT_EQ(clicked(), beat > 1 ? 1 : 0) << "a tap " << beat << " s after the last page";
    player.Wait(1);
    player.TapAt(pixel);
    EXPECT_EQ(clicked(), 1) << "the button is dead a while after a story paged every " << beat << " s";
  }
}

/// The next mission's lines, which follow a story in a window grown anew, are not closed unread by the tap that a quick
/// player begins for the screen beneath as the story goes, and are closed by a tap once they can have been read.
TEST_F(PanelOrder, TheLinesThatFollowAStoryAreNotClosedUnreadByTheTapAfterIt) {
  // A mission that the story's window has not told of yet.
  const int kNext = std::ranges::max(Progress().currentMissionList) + 3;
  Progress().currentMissionList.push_back(kNext);
  const std::vector<std::string>& lines = PropData::missionData.at(kNext).startDialog;
  ASSERT_FALSE(lines.empty());
  if (Node* advert = player.Find("ADManager/Canvas_AD")) advert->SetActive(false);
  UI().ShowDialogPanel({"done"});
  player.Wait(1);
  const engine::Vec2 window = playtest::CenterOf(*player.Find("DialogPanel/window"));
  player.TapAt(window);
  player.Wait(0.1);
  ASSERT_TRUE(player.IsActive("DialogPanel"));
  EXPECT_EQ(player.Find("DialogPanel/window/msg")->Require<engine::ui::Text>().GetText(), lines.front());
  player.Wait(2);
  player.TapHastilyAt(window);
  player.Wait(0.5);
  EXPECT_TRUE(player.IsActive("DialogPanel")) << "closed unread";
  for (std::size_t page = 0; page < lines.size(); ++page) {
    EXPECT_TRUE(player.IsActive("DialogPanel"));
    player.TapAt(window);
    player.Wait(1);
  }
  EXPECT_FALSE(player.IsActive("DialogPanel"));
}

}  // namespace
}  // namespace game
