/*
 * Plays the main menu as a user would, by tapping buttons and waiting, and checks the screens, the
 * settings and the loading cover. Saved progress and settings are checked through their files,
 * with restarts to show that they are read back.
 */
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "framework/app/game_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/scene_fixtures.h"

namespace game {
namespace {

using Menu = MenuTest;

TEST_F(Menu, ScreensOfTheSavedGameNeedOneAndLoadItFirst) {
  for (const char* button : {"continueBt", "signin_bt", "knapsack_bt"}) EXPECT_FALSE(player.IsActive(button)) << button;

  WriteText(ProgressFile(), R"({"gold":77,"guideStep":5})");
  for (const auto& [button, screen] : {std::pair{"signin_bt", "SigninPanel"}, {"knapsack_bt", "KnapsackPanel"}}) {
    // A fresh start for each screen, so the second cannot rely on progress that the first loaded.
    player.Restart();
    player.Tap(button);
    player.WaitFor(screen);
    player.Wait(1);
    // A change of zero must leave the saved 77 alone. This catches a screen that opens on new
    // progress and then writes it over the file.
    DataManager::instance->UpdateGold(0);
    EXPECT_EQ(SavedProgress().gold, 77);
    EXPECT_EQ(SavedProgress().guideStep, 5);
    player.Tap(std::string(screen) + "/close_bt");
  }
}

TEST_F(Menu, SwitchesActAtOnceAndOpenAsTheyWereLeft) {
  int buzzes = 0;
  // Called again after the restart, so that buzzes are still counted then.
  const auto listenForBuzzes = [&] { engine::Platform::Current().vibrator = [&] { ++buzzes; }; };
  const std::vector<std::string> switches = {"music/switch", "sound/switch", "vibrate/switch", "shadow/switch"};
  listenForBuzzes();
  player.Tap("setting_bt");
  EXPECT_FALSE(player.IsActive("backHome_bt"));
  for (const std::string& one : switches) player.Tap(one);
  EXPECT_FALSE(Sound().bgMusicAudioSource->IsPlaying());
  EXPECT_FALSE(engine::Renderer::Current().HasShadows());
  player.Tap("close_bt");
  player.Wait(0.4);
  // Only the beginning is compared, which leaves room for further fields. A missing file reads as
  // empty text and fails the match.
  EXPECT_THAT(
      engine::ReadFile(SettingsFile()).value_or(""),
      testing::StartsWith(R"({"isPlayMusic":false,"isPlaySound":false,"isVibrate":false,"isShowShadow":false)"));

  player.Restart();
  listenForBuzzes();
  player.Tap("setting_bt");
  EXPECT_FALSE(Sound().bgMusicAudioSource->IsPlaying());
  for (const std::string& one : switches) EXPECT_FALSE(player.Find(one)->Require<engine::ui::Toggle>().IsOn()) << one;
  // Showing the stored states must not act like tapping the switches. Turning all four back on
  // then gives a single buzz.
  EXPECT_EQ(buzzes, 0);
  for (const std::string& one : switches) player.Tap(one);
  EXPECT_TRUE(Sound().bgMusicAudioSource->IsPlaying());
  EXPECT_EQ(buzzes, 1);
}

TEST_F(Menu, TheHiddenSequenceCountsOnlyTapsInOrder) {
  player.Tap("setting_bt");
  // All four corners have been touched by the fourth tap, yet even six taps do not open the image.
  // The seventh does.
  for (const char* corner : {"bt_2", "bt_1", "bt_3", "bt_4", "bt_2", "bt_3"}) player.Tap(corner);
  EXPECT_FALSE(player.IsActive("bts_panel/img"));
  player.Tap("bt_4");
  EXPECT_TRUE(player.IsActive("bts_panel/img"));
}

TEST_F(Menu, TheGameSceneComesAfter501StepsAndAfterTheCallback) {
  DataManager::instance->InitGameModuleData(true);
  engine::World& world = engine::World::Current();
  const auto start = world.GetTime().frame;
  std::int64_t steps = 0;
  GameManager::instance->LoadScenes("GameScene", engine::Callback<>::Unowned([&] {
                                      // The 1 counts the starting frame too, so a callback 500
                                      // frames later gives 501. The scene must still be the menu
                                      // at that point.
                                      steps = world.GetTime().frame - start + 1;
                                      EXPECT_EQ(world.SceneName(), "MenuScene");
                                    }));
  EXPECT_TRUE(player.WaitUntil([&] { return world.SceneName() == "GameScene"; }, 9));
  EXPECT_EQ(steps, 501);
}

TEST_F(Menu, EachCoverRunsForTwoSecondsFromAnEmptyBar) {
  // The second round shows that the bar returns to 5% after having ended at 100%.
  for (int cover = 0; cover < 2; ++cover) {
    bool isFinished = false;
    GameManager::instance->LoadScenes("Long_Hall", engine::Callback<>::Unowned([&] { isFinished = true; }));
    EXPECT_EQ(TextAt("LoadPanel/progress"), "5%");
    // The waits bracket the timing: the callback comes between 1.65 and 1.85 seconds, and the
    // panel is gone by 2.15.
    player.Wait(1.65);
    EXPECT_FALSE(isFinished);
    player.Wait(0.2);
    EXPECT_TRUE(isFinished);
    EXPECT_EQ(TextAt("LoadPanel/progress"), "100%");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsActive("LoadPanel"));
  }
}

}  // namespace
}  // namespace game
