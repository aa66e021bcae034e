/*
 * Checks the parts of the engine that meet the outside world: files, locks, settings, the command
 * line, input, clocks, HTTP and sound. Files live in the fixture's data folder, where pipes,
 * links, devices and a size limit cause the trouble that a real system can. Several tests rest on
 * two calls: ReplaceFile gives back an error, which is false on success, and ReadFile gives the
 * text, nothing for a missing file, or throws a DataError.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/audio/mixer.h"
#include "engine/platform/command_line.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
  const auto folder = dataFolder.Path() / "saves";
  std::filesystem::create_directory(folder);
  const auto file = folder / "save.json";
  ASSERT_FALSE(ReplaceFile(file, "old"));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // The soft limit alone is lowered and the hard one kept, so that the process may raise it again
  // below.
  const rlimit tight{10, before.rlim_max};
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const auto error = ReplaceFile(file, std::string(100, 'x'));
  // Put back before the checks, as the limit holds for whatever the process writes.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_TRUE(error);
  EXPECT_EQ(ReadFile(file), "old");
  // The folder holds save.json alone, so no half-written temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(PlatformTest, AWriteGoesToAFileOfItsOwnWhateverHasTakenTheTemporaryName) {
  const auto file = dataFolder.Path() / "save.json";
  const auto temporary = dataFolder.Path() / "save.json.tmp";
  const auto elsewhere = dataFolder.Path() / "elsewhere";
  ASSERT_FALSE(ReplaceFile(elsewhere, "kept"));
  // Opening a pipe to write waits until somebody reads, so going through this name could hang;
  // going through the link below would overwrite elsewhere.
  ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
  EXPECT_FALSE(ReplaceFile(file, "one")) << "a pipe in its way";
  std::filesystem::create_symlink(elsewhere, temporary);
  EXPECT_FALSE(ReplaceFile(file, "two")) << "a link in its way";
  EXPECT_EQ(ReadFile(file), "two");
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
  EXPECT_EQ(ReadFile(elsewhere), "kept");
  std::filesystem::create_directory(temporary);
  // A folder in the way is an error, and the file keeps its last good text.
  EXPECT_TRUE(ReplaceFile(file, "three"));
  EXPECT_EQ(ReadFile(file), "two");
}

// tests/app/data_folder_test.sh starts the game twice on one folder.
TEST_F(PlatformTest, TheDataFolderStaysLockedWhileTheGameRuns) {
  const auto lockFile = dataFolder.Path() / Platform::kLockFile;
  EXPECT_FALSE(FileLock(lockFile).IsHeld());
  // The runtime holds the lock until it is destroyed.
  runtime.reset();
  {
    const FileLock lock(lockFile);
    EXPECT_TRUE(lock.IsHeld());
    // The second lock is refused even within the same process, so holding it once does not entitle
    // the process to it again.
    EXPECT_FALSE(FileLock(lockFile).IsHeld());
  }
  EXPECT_TRUE(FileLock(lockFile).IsHeld());
  std::filesystem::remove(lockFile);
  ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0);
  EXPECT_TRUE(FileLock(lockFile).IsHeld()) << "a pipe in its place cannot make it wait";
  runtime = std::make_unique<Runtime>(MakeScriptedDevice(dataFolder.Path()), 1);
}

TEST_F(PlatformTest, FilesAreReadOnlyWhenTheyAreSmallRegularFiles) {
  const auto folder = dataFolder.Path();
  ASSERT_FALSE(ReplaceFile(folder / "small", "text"));
  // Exactly the limit of 4194304 bytes is still read, and one byte more is refused.
  ASSERT_FALSE(ReplaceFile(folder / "largest", std::string(kMostFileBytes, 'x')));
  ASSERT_FALSE(ReplaceFile(folder / "huge", std::string(kMostFileBytes + 1, 'x')));
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  std::filesystem::create_symlink(folder / "small", folder / "link");
  std::filesystem::create_symlink(folder / "gone", folder / "dangling");

  EXPECT_EQ(ReadFile(folder / "small"), "text");
  EXPECT_EQ(ReadFile(folder / "link"), "text");
  EXPECT_EQ(ReadFile(folder / "largest")->size(), kMostFileBytes);
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "dangling"), std::nullopt);
  for (const auto& [name, reason] : {std::pair("huge", "it holds 4194305 bytes, more than the 4194304"),
                                     {"pipe", "it is a named pipe, not a file"},
                                     {"zero", "it is a device, not a file"},
                                     {"", "it is a folder, not a file"}}) {
    // An empty name leaves the path of the folder itself.
    const auto path = folder / name;
    EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<DataError>(HasSubstr(reason))) << name;
  }
}

TEST_F(PlatformTest, TheStoreOutlivesItsOwnerAndSetsADamagedFileAside) {
  const auto file = dataFolder.Path() / "kv.json";
  // The store is a temporary that is gone at the end of the statement, so the next line reads what
  // went into the file.
  KeyValueStore(file).SetInt("礼包", 3);
  EXPECT_EQ(KeyValueStore(file).GetInt("礼包"), 3);

  ASSERT_FALSE(ReplaceFile(file, "{\"cut"));
  EXPECT_FALSE(KeyValueStore(file).Has("礼包"));
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"cut");
}

TEST_F(PlatformTest, SettingsAreReplacedOneByOneAndAnUnknownOneIsRefused) {
  const auto file = dataFolder.Path() / "mine.yaml";
  ASSERT_FALSE(ReplaceFile(file, "timePage: http://127.0.0.1/"));
  EXPECT_EQ(LoadSettings(file).At("timePage").AsString(), "http://127.0.0.1/");
  // The file replaces timePage alone, and the number of settings stays that of the defaults.
  EXPECT_EQ(LoadSettings(file).Members().size(), LoadSettings().Members().size());
  // The error names the line where the quotation mark was opened, though the text runs on. In
  // 'it''s the doubled mark stands for one within the text, so the value is still open.
  for (const auto& [text, error] :
       {std::pair("\ntimepage: x", "mine.yaml:2: there is no setting"),
        {"isMi: true\ntimePage: \"http://127.0.0.1/\nisOPPO: true\n", "mine.yaml:2: the quotation mark here is never"},
        {"isMi: true\ntimePage: 'it''s\nisOPPO: true\n", "mine.yaml:2: the quotation mark here is never closed"},
        {"isMi: true\n---\nisOPPO: true\n", "mine.yaml:2: a second document begins here"}}) {
    ASSERT_FALSE(ReplaceFile(file, text));
    EXPECT_THAT([&] { LoadSettings(file); }, ThrowsMessage<DataError>(HasSubstr(error))) << text;
  }
  ASSERT_FALSE(ReplaceFile(file, "timePage: \"a \\\" and a ' in 'quotes'\"\nisMi: 'it''s'\n...\n"));
  EXPECT_EQ(LoadSettings(file).At("timePage").AsString(), "a \" and a ' in 'quotes'");
  EXPECT_TRUE(LoadSettings(file).At("isMi").IsString());
  EXPECT_THAT([&] { LoadSettings(dataFolder.Path() / "none.yaml"); },
              ThrowsMessage<DataError>(HasSubstr("none.yaml: there is no such file")));
}

TEST_F(PlatformTest, AFlagThatIsEmptyOrRepeatedIsNamedAsSuch) {
  // Returns the message of the refusal, or an empty string if there is none. Finish comes last,
  // since an unknown option is one that the calls before it left untaken.
  const auto refusal = [](std::vector<std::string> arguments) {
    CommandLine commandLine(std::move(arguments));
    try {
      commandLine.Take("--data-dir");
      commandLine.TakeSwitch("--quiet");
      commandLine.Finish();
    } catch (const UsageError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(refusal({"--data-dir", ""}), "--data-dir needs a value, and was given an empty argument");
  EXPECT_EQ(refusal({"--data-dir", "a", "--data-dir", "b"}), "--data-dir is given more than once");
  EXPECT_EQ(refusal({"--quiet", "--quiet"}), "--quiet is given more than once");
  EXPECT_EQ(refusal({"--data-dir", "a", "--dat-dir", "b"}), "unknown option --dat-dir");
  EXPECT_EQ(refusal({"--quiet", "--data-dir", "a"}), "");
}

TEST_F(PlatformTest, APressAndItsReleaseCanShareAFrame) {
  Input& input = Platform::Current().GetInput();
  input.Push(TouchEvent{TouchPhase::Began, 0, {5, 5}});
  // Put down at x 5 and lifted at 25 before a frame runs, the finger still shows for one frame,
  // with a delta of 20.
  input.Push(TouchEvent{TouchPhase::Ended, 0, {25, 5}});
  input.Push(TouchEvent{TouchPhase::Moved, 3, {1, 1}});
  input.Push(KeyEvent{Key::J, true});
  input.Push(KeyEvent{Key::J, false});
  RunFrames(1);
  EXPECT_TRUE(input.WasPointerPressed() && input.WasPointerReleased() && input.WasKeyPressed(Key::J));
  ASSERT_EQ(input.Touches().size(), 1U) << "a finger that never came down cannot move";
  EXPECT_EQ(input.Touches()[0].delta.x, 20);
  RunFrames(1);
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_FALSE(input.WasKeyPressed(Key::J));
}

TEST_F(PlatformTest, DatesAreValidatedAndTheSteppedClockRunsWithTheFrames) {
  for (const char* text : {"2026-02-29", "2026-1-31", "2026-01-31T24:00:00", "yesterday!", ""}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
  // From one second before the end of a leap day, 1.5 s of frames lead into 1 March, and the text
  // drops the half second.
  const SteppedCalendar calendar(*DateTime::ParseIso("2028-02-29T23:59:59"), std::chrono::hours(8));
  RunSeconds(1.5F);
  EXPECT_EQ(calendar.LocalNow().IsoDateTime(), "2028-03-01T00:00:00");
}

HttpResponse Fetch(const std::string& url) {
  const auto network = MakeDeviceNetwork();
  // The callback writes here while the loop polls. If no answer comes, the check fails and an
  // empty response is returned.
  std::optional<HttpResponse> answer;
  network->Get(url, Callback<const HttpResponse&>::Unowned([&](const HttpResponse& response) { answer = response; }));
  EXPECT_TRUE(AwaitNetwork([&] { network->Poll(); }, [&] { return answer.has_value(); }));
  return answer.value_or(HttpResponse{});
}

TEST_F(PlatformTest, HttpGivesHeadersAndBodyAndRefusesTheRest) {
  // The server is a temporary that lives until the whole statement ends, and so for as long as
  // Fetch waits.
  const HttpResponse response = Fetch(LoopbackServer("200 OK\r\nDate: today\r\n", "hello").Url());
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.Header("DATE"), "today");
  EXPECT_EQ(response.body, "hello");

  EXPECT_FALSE(Fetch(LoopbackServer("404 Not Found\r\n", "").Url()).Succeeded());
  EXPECT_FALSE(Fetch(LoopbackServer("200 OK\r\n", std::string(5 << 20, 'x')).Url()).Succeeded());
  EXPECT_FALSE(Fetch(LoopbackServer("302 Found\r\nLocation: file:///etc/hosts\r\n", "").Url()).Succeeded());
  EXPECT_FALSE(Fetch("file:///etc/hosts").Succeeded());
}

TEST_F(PlatformTest, ResumingMusicRestartsItOnlyWhenTheClipChanged) {
  std::vector<std::string> started;
  // Set before the source is made, because that starts to play as soon as it is enabled.
  Mixer::Current().onPlay = [&](const AudioClip& clip, float) { started.push_back(clip.name); };
  auto& source =
      Make("music", "AudioSource: {clip: Audio/menuScene, loop: true, playOnEnable: true}").Require<AudioSource>();
  source.Pause();
  source.Resume();
  source.Pause();
  source.clip = Load<AudioClip>("Audio/music_bossScene");
  source.Resume();
  EXPECT_THAT(started, ElementsAre("menuScene", "music_bossScene"));
}

}  // namespace
}  // namespace engine
