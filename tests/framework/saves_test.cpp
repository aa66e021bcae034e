/*
 * Checks how the progress, settings and store files are written, read back, refused and kept
 * aside. A test usually puts text in place with engine::ReplaceFile, whose result tests false on
 * success, then loads it, progress through InitGameModuleData(false) and the other two through
 * Start, and compares values in memory with bytes on disk. A refused progress file blocks later
 * saves until InitGameModuleData(true) begins a new game, whereas refused settings are moved aside
 * at Start so that saving can go on. Messages are read from stderr, so capturing has to begin
 * before the load.
 */
#include <csignal>
#include <functional>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "crafting/building/build_data.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "framework/config/prop_data.h"
#include "framework/framework_test.h"
#include "framework/save/save_checks.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Saves = FrameworkTest;

TEST_F(Saves, TheFilesHaveTheirExactForm) {
  const std::string progress = *engine::ReadFile(File());
  EXPECT_THAT(
      progress,
      StartsWith(R"({"gold":0,"saveWeapon":null,"maxHpValue":100,"maxFoodFullValue":100,"maxMoistureValue":100,)"
                 R"("hpValue":90,"foodFullValue":100,"moistureValue":100,"defentValue":10,"moveValue":10,)"
                 R"("atkValue":10,"saveKnapsackSoleID":3,"mountListCount":3,"guideStep":0,"survivalTime":0,)"
                 R"("saveKnapsackDataList":[{"knapsackType":2,"id":1,"name":"\u80CC\u5305","row":)"));
  // An empty slot is written too, with propID and count 0 and its position in index and rawIndex.
  EXPECT_THAT(progress, HasSubstr(R"({"propID":0,"propGetType":0,"count":0,"index":1,"hp":0,"rawIndex":1})"));
  EXPECT_THAT(
      progress,
      HasSubstr(R"("propDataList":[],"container3D":null}],"MountSaveDataList":[],"buildData":[],)"
                R"("CurrentMounts":[],"propTypeDataList":[],"currentMissionList":[0],"everyDayMissionList":[0,)"));
  EXPECT_THAT(progress, HasSubstr(R"("croplandUnlockArr":[false,false,false,false,false,false],)"
                                  R"("nativeBuildList":[{"propID":5014,"count":1}],"zooItemBookList":[0,)"));
  SaveSettings();
  // The whole text is compared, so adding, renaming or reordering a settings field fails here, as
  // does a changed default.
  EXPECT_EQ(
      engine::ReadFile(File("json_saveSystemData.json")),
      R"({"isPlayMusic":true,"isPlaySound":true,"isVibrate":true,"isShowShadow":true,"signinDay":0,"isSignin":false,)"
      R"("lateDay":"","weaponMySteryBoxSecond":"","equipmentMySteryBoxSecond":"","lastTime":"","getfirstGiftBag":false,)"
      R"("payGiftBag":[false,false,false,false],"lastEnterGameTime":"","isAlreadyTwoMinute":false})");
}

TEST_F(Saves, AFileThatCannotBeReadIsNeverOverwritten) {
  const std::string good = *engine::ReadFile(File());
  // The texts cover an empty file, a cut one, a wrong type, an unknown field, a number too big for
  // 32 bits, values out of range, and nesting 50000 deep, which could exhaust the stack of a
  // parser that recurses without a limit.
  for (const std::string& bad :
       {std::string(), good.substr(0, good.size() / 2), std::string(R"({"gold":"many"})"),
        std::string(R"({"silver":1})"), std::string(R"({"gold":99999999999})"), std::string("null"),
        std::string(R"({"maxHpValue":0})"), std::string(R"({"saveKnapsackDataList":[{"maxRow":2000000000}]})"),
        std::string(R"({"survivalTime":1000000001})"), std::string(R"({"saveKnapsackDataList":[{"id":2147483647}]})"),
        std::string(R"({"saveKnapsackDataList":[{"id":-1}]})"), std::string(R"({"saveKnapsackSoleID":1000000001})"),
        std::string(50000, '[')}) {
    SCOPED_TRACE(bad.substr(0, 40));
    ASSERT_FALSE(engine::ReplaceFile(File(), bad));
    EXPECT_FALSE(Data().InitGameModuleData(false));
    // UpdateGold saves by itself, so it would replace the file had the refused load not stopped
    // saving.
    Data().UpdateGold(5);
    EXPECT_EQ(engine::ReadFile(File()), bad);
  }
}

TEST_F(Saves, WhatAFileLacksIsMadeUp) {
  // Three gaps at once: a list shorter than its table, a null building and a mission id that does
  // not survive the load.
  const std::string text = R"({"zooItemBookList":[2],"buildData":[null],"currentMissionList":[999]})";
  ASSERT_FALSE(engine::ReplaceFile(File(), text));
  engine::SetLogEnabled(true);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Data().InitGameModuleData(false));
  const std::string log = testing::internal::GetCapturedStderr();
  engine::SetLogEnabled(false);
  // The size logged is that of the file in bytes, before anything missing is filled in.
  EXPECT_THAT(log, HasSubstr(fmt::format("读档成功！json_saveModuleData.json, {} bytes", text.size())));
  EXPECT_THAT(log, Not(HasSubstr("zooItemBookList"))) << "the log holds no record";
  // A file without gold gives 1000, while a new game starts with 0, so the two paths must not be
  // mixed up.
  EXPECT_EQ(Progress().gold, 1000);
  EXPECT_GT(Pocket().SlotCount(), 0);
  EXPECT_THAT(Progress().currentMissionList, testing::ElementsAre(0));
  EXPECT_EQ(Progress().everyDayMissionList.size(), PropData::missionData.size());
  // The one saved entry stays in front and the list grows to the length of the table.
  EXPECT_EQ(Progress().zooItemBookList.size(), PropData::mapAssetsZooData.size());
  EXPECT_EQ(Progress().zooItemBookList[0], 2);
  EXPECT_TRUE(Progress().buildData.empty());
}

TEST_F(Saves, APocketSavedShortOfItsRowsGetsItsEmptySlotsBack) {
  for (const char* slots : {"", R"({"propID":1001,"count":3,"index":0,"rawIndex":0})"}) {
    SCOPED_TRACE(slots);
    const std::string pocket =
        fmt::format(R"({{"saveKnapsackDataList":[{{"knapsackType":2,"id":1,"name":"\u80CC\u5305","row":2,"maxRow":4,)"
                    R"("lineNum":5,"propDataList":[{}]}}]}})",
                    slots);
    ASSERT_FALSE(engine::ReplaceFile(File(), pocket));
    ASSERT_TRUE(Data().InitGameModuleData(false));
    // Slots come from row times lineNum, 2 * 5 = 10, although the file lists none or one; maxRow 4
    // does not count here.
    ASSERT_EQ(Pocket().SlotCount(), 10);
    EXPECT_EQ(Pocket().Slot(9)->rawIndex, 9);
    // Adding a prop shows that the restored slots can be used, not merely counted.
    EXPECT_NE(Inventory().AddProp(Pocket(), PropID::M_Rock, 2, false, PropGetType::Gether), nullptr);
  }
}

// A load of such a file takes three new ids. From kLargestCount - 3 the counter ends exactly at
// kLargestCount; from kLargestCount - 2 it would end one past it, so the file is refused. The
// highest container id counts just as the saved counter does, hence the two pairs of cases.
TEST_F(Saves, ContainerIdsAtTheLimitLeaveRoomForTheContainersThatALoadAdds) {
  const auto withIDs = [](int counter, int id) {
    return fmt::format(R"({{"saveKnapsackSoleID":{},"saveKnapsackDataList":[{{"id":{}}}]}})", counter, id);
  };
  for (const auto& [text, isAccepted] : {std::pair{withIDs(kLargestCount - 3, 0), true},
                                         {withIDs(0, kLargestCount - 3), true},
                                         {withIDs(kLargestCount - 2, 0), false},
                                         {withIDs(0, kLargestCount - 2), false}}) {
    SCOPED_TRACE(text);
    ASSERT_FALSE(engine::ReplaceFile(File(), text));
    ASSERT_EQ(Data().InitGameModuleData(false), isAccepted);
    if (!isAccepted) continue;
    EXPECT_EQ(Progress().saveKnapsackSoleID, kLargestCount);
    // The counter now stands at the limit, yet the save must load again, since its containers are
    // already there and need no new ids.
    SaveProgress();
    EXPECT_TRUE(Data().InitGameModuleData(false));
  }
}

TEST_F(Saves, AnUnreadableSettingsFileIsKeptAsideUnderANewName) {
  Settings().isPlayMusic = false;
  // The first text is cut short; the second is well-formed JSON but holds a value that is refused.
  const std::vector<std::string> bad = {R"({"isPlayMusic":)", R"({"signinDay":7})"};
  for (const std::string& text : bad) {
    ASSERT_FALSE(engine::ReplaceFile(File("json_saveSystemData.json"), text));
    testing::internal::CaptureStderr();
    Start();
    // On the second pass the name ends in -2, which this substring matches as well; the exact
    // names are checked after the loop.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("It is kept as json_saveSystemData.json.unreadable"));
    EXPECT_TRUE(Settings().isPlayMusic);
    // Puts a good file back under the usual name, which the refused one has left.
    SaveSettings();
  }
  EXPECT_EQ(engine::ReadFile(File("json_saveSystemData.json.unreadable")), bad[0]);
  // The second file gets a number, so the copy kept first is not lost.
  EXPECT_EQ(engine::ReadFile(File("json_saveSystemData.json.unreadable-2")), bad[1]);
  Settings().isPlayMusic = false;
  SaveSettings();
  Start();
  EXPECT_FALSE(Settings().isPlayMusic);
}

TEST_F(Saves, AnUnreadableSettingsFileThatCannotBeKeptAsideIsNeverOverwritten) {
  ASSERT_FALSE(engine::ReplaceFile(File("json_saveSystemData.json"), "{"));
  std::filesystem::create_directory(File("json_saveSystemData.json.unreadable"));
  // Directories take the plain name and the numbers 2 to 100, which leaves no name to move the
  // file to. Saving must then leave the refused file where it is.
  for (int number = 2; number <= 100; ++number) {
    std::filesystem::create_directory(File(fmt::format("json_saveSystemData.json.unreadable-{}", number)));
  }
  Start();
  SaveSettings();
  EXPECT_EQ(engine::ReadFile(File("json_saveSystemData.json")), "{");
}

TEST_F(Saves, ASecondNewGameStartsFromNothing) {
  // This container is given Data().knapsackDataList rather than the list in Progress(), so the new
  // game has to clear both.
  ASSERT_TRUE(Inventory().CreateKnapsack(KnapsackType::Make, "recipes", &Data().knapsackDataList));
  Data().UpdateGold(50);
  std::filesystem::remove(File());
  Data().InitGameModuleData(true);
  EXPECT_EQ(Progress().gold, 0);
  EXPECT_EQ(Progress().saveKnapsackDataList.size(), 3U);
  EXPECT_TRUE(Inventory().CreateKnapsack(KnapsackType::Make, "recipes", &Data().knapsackDataList));
}

TEST_F(Saves, ALostStoreLosesNoSettingsAndAnotherVersionKeepsThemAside) {
  Settings().isPlayMusic = false;
  SaveSettings();
  const auto saved = engine::ReadFile(File("json_saveSystemData.json"));
  // A store that is empty, cut or without saveVersion tells nothing about the version, so the
  // settings are still read.
  for (const char* store : {"", "{\"cut", R"({"other":"1"})"}) {
    SCOPED_TRACE(store);
    ASSERT_FALSE(engine::ReplaceFile(File("store.json"), store));
    Start();
    EXPECT_FALSE(Settings().isPlayMusic);
  }
  std::filesystem::remove(File("store.json"));
  Start();
  EXPECT_FALSE(Settings().isPlayMusic);

  // Here the store does name a version, and one that differs, so the settings are set aside
  // although they are readable.
  ASSERT_FALSE(engine::ReplaceFile(File("store.json"), R"({"saveVersion":"default1.0.0"})"));
  testing::internal::CaptureStderr();
  Start();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr("json_saveSystemData is of the version default1.0.0"),
                    HasSubstr("It is kept as json_saveSystemData.json.unreadable")));
  EXPECT_TRUE(Settings().isPlayMusic);
  SaveSettings();
  EXPECT_EQ(engine::ReadFile(File("json_saveSystemData.json.unreadable")), saved);
  Start();
  EXPECT_TRUE(Settings().isPlayMusic);
}

TEST_F(Saves, ANewGameKeepsTheSaveThatWasRefusedAside) {
  for (const std::string bad : {R"({"gold":)", R"({"silver":1})"}) {
    ASSERT_FALSE(engine::ReplaceFile(File(), bad));
    EXPECT_FALSE(Data().InitGameModuleData(false));
    testing::internal::CaptureStderr();
    Data().InitGameModuleData(true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("It is kept as json_saveModuleData.json.unreadable"));
    // Both passes expect the same name: a refused progress file replaces the copy kept before it,
    // unlike settings, which get numbered names.
    EXPECT_EQ(engine::ReadFile(File("json_saveModuleData.json.unreadable")), bad);
    EXPECT_THAT(engine::ReadFile(File()).value(), StartsWith(R"({"gold":0,)"));
  }
  // A save that was read is the player's to replace.
  ASSERT_TRUE(Data().InitGameModuleData(false));
  Data().UpdateGold(5);
  Data().InitGameModuleData(true);
  // Still the text from the loop's last pass, which shows that the save just replaced was not kept
  // aside.
  EXPECT_EQ(engine::ReadFile(File("json_saveModuleData.json.unreadable")), R"({"silver":1})");
  EXPECT_THAT(engine::ReadFile(File()).value(), StartsWith(R"({"gold":0,)"));
}

TEST_F(Saves, APipeADeviceOrAHugeFileInPlaceOfASaveIsRefusedAndKept) {
  struct Spoiler {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  // One byte over the limit, so the size alone is the reason for refusal.
  const std::string huge(engine::kMostFileBytes + 1, ' ');
  const Spoiler spoilers[] = {
      {"a pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is a named pipe, not a file"},
      {"the endless device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "it is a device, not a file"},
      {"a huge file", [&](const auto& path) { ASSERT_FALSE(engine::ReplaceFile(path, huge)); }, "more than the"}};
  // Where each is kept once the game has gone on and saved.
  const std::pair<std::string, std::string> files[] = {
      {"json_saveModuleData.json", "json_saveModuleData.json"},
      {"json_saveSystemData.json", "json_saveSystemData.json.unreadable"},
      {"store.json", "store.json.damaged"}};
  for (const auto& [file, kept] : files) {
    for (const Spoiler& spoiler : spoilers) {
      SCOPED_TRACE(fmt::format("{} as {}", spoiler.what, file));
      std::filesystem::remove(File(file));
      std::filesystem::remove(File(kept));
      spoiler.make(File(file));
      // symlink_status does not follow the link, so the device case is compared as a link. The
      // kind is noted before the load, which may move the file.
      const auto kind = std::filesystem::symlink_status(File(file)).type();

      testing::internal::CaptureStderr();
      // Progress is read on request, the settings and the store at Start.
      if (file == "json_saveModuleData.json") {
        EXPECT_FALSE(Data().InitGameModuleData(false));
      } else {
        Start();
      }
      EXPECT_THAT(testing::internal::GetCapturedStderr(),
                  AllOf(HasSubstr(File(file).string()), HasSubstr(spoiler.reason)));
      Data().UpdateGold(1);
      SaveSettings();
      EXPECT_EQ(std::filesystem::symlink_status(File(kept)).type(), kind);
      if (kind == std::filesystem::file_type::regular) {
        // A freshly written save would be a regular file too; only the size tells that the huge
        // one was kept.
        EXPECT_EQ(std::filesystem::file_size(File(kept)), huge.size());
      }
    }
  }
}

TEST_F(Saves, ListsLongerThanAnyGameHasAreRefused) {
  const auto listOf = [](int count, std::string_view entry) {
    std::string list;
    for (int i = 0; i < count; ++i) list += fmt::format("{}{}", i == 0 ? "" : ",", entry);
    return "[" + list + "]";
  };
  const auto inContainer = [&](int slots) {
    return fmt::format(R"({{"saveKnapsackDataList":[{{"id":0,"propDataList":{}}}]}})", listOf(slots, "{}"));
  };
  const auto inBox = [&](int slots) {
    return fmt::format(R"({{"buildData":[{{"knapsackData":{{"id":0,"propDataList":{}}}}}]}})", listOf(slots, "{}"));
  };
  const auto inList = [&](std::string_view name, std::string_view entry) {
    // Captures by value because the returned function outlives this call; the views point at
    // string literals, which last.
    return [=](int count) { return fmt::format(R"({{"{}":{}}})", name, listOf(count, entry)); };
  };
  const std::pair<std::function<std::string(int)>, int> lists[] = {
      {inList("buildData", "{}"), kMostBuildings},
      {inList("MountSaveDataList", "{}"), kMostMounts},
      {inList("CurrentMounts", "{}"), kMostMounts},
      {inList("saveKnapsackDataList", R"({"id":0})"), kMostContainers},
      {inContainer, kMostSlots},
      {inBox, kMostSlots},
      {inList("propTypeDataList", "{}"), kMostEntries},
      {inList("zooItemBookList", "0"), kMostEntries}};
  // Each limit is tried from both sides: exactly most entries load, one more is refused.
  for (const auto& [text, most] : lists) {
    SCOPED_TRACE(text(1));
    ASSERT_FALSE(engine::ReplaceFile(File(), text(most)));
    EXPECT_TRUE(Data().InitGameModuleData(false));
    ASSERT_FALSE(engine::ReplaceFile(File(), text(most + 1)));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Data().InitGameModuleData(false));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("holds {} entries, more than the {}", most + 1, most)));
  }
}

TEST_F(Saves, AFailedWriteKeepsTheOldFileAndTellsThePlayerWhatToDo) {
  const auto temporary = File("json_saveModuleData.json.tmp");
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // By default SIGXFSZ ends the process; when ignored, the write past the limit fails with an
  // error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::pair<std::function<void()>, std::string> failures[] = {
      // As on a full disk, the file can grow no further.
      {[&] {
         // Only the soft limit drops to 1000 bytes. The hard one stays, so the old value can be
         // set again afterwards.
         const rlimit tight{1000, before.rlim_max};
         setrlimit(RLIMIT_FSIZE, &tight);
       },
       "存档失败，请检查存储空间"},
      // Whatever else fails, the player cannot mend it by making room.
      {[&] { std::filesystem::create_directory(temporary); }, "存档失败"}};
  for (const auto& [fail, toast] : failures) {
    SCOPED_TRACE(toast);
    Start();
    const auto old = engine::ReadFile(File());
    fail();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Data().UpdateGold(7));
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("The save json_saveModuleData cannot be written to {}: ", File().string())));
    EXPECT_EQ(engine::ReadFile(File()), old);
    EXPECT_EQ(player->WaitFor("toast(Clone)/Text").Require<engine::ui::Text>().GetText(), toast);
  }
  std::filesystem::remove(temporary);
}

TEST_F(Saves, TwoHundredKillsWhileSavingLeaveAFileThatLoads) {
  // Many buildings make the file longer to write, so that more kills land in the middle of a save.
  for (int i = 0; i < 500; ++i) Progress().buildData.push_back(std::make_shared<BuildData>());
  SaveProgress();
  engine::Random random(1);
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = fork();
    // Has to stop the test before the kill below: a failed fork gives -1, and kill with -1 signals
    // every process it may.
    ASSERT_GE(child, 0);
    // The child saves until it is killed.
    if (child == 0) {
      for (;;) Data().UpdateGold(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 8000)));
    ::kill(child, SIGKILL);
    // Once this returns the child is gone, so nothing writes the file while it is loaded.
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(Data().InitGameModuleData(false)) << "after kill " << kill;
    ASSERT_EQ(Progress().buildData.size(), 500U);
  }
}

}  // namespace
}  // namespace game
