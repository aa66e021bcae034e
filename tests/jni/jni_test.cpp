/*
 * Runs the advert gateway against a real Java machine in the test process. A call goes through the
 * JNI host to a test activity, which notes it. The report comes back as a host message that the
 * listener receives in a later frame. What the machine prints is collected on the side, so that
 * misuse of JNI fails a test even when the call itself worked.
 */
#include <cstdarg>

#include <jni.h>

#include "adbridge/gateway/ad_manager.h"
#include "app/components.h"
#include "engine/platform/jni_host.h"
#include "support/engine_test.h"

// The Java machine handles its own segmentation faults, and keeps its memory to the end.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }  // NOLINT

namespace game {
namespace {

using engine::HostError;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kActivity = "org.bramblekeep.MainActivity";

/// What the Java machine prints, which under -Xcheck:jni is its complaints.
std::string complaints;

// Takes the place of the machine's vfprintf. A longer message is cut to the buffer, but the full
// length is returned, as vfprintf would.
jint JNICALL NoteComplaint(FILE*, const char* format, va_list arguments) {
  char line[1024];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  complaints += line;
  return length;
}

/// A process can start only one.
JavaVM* JavaMachine() {
  static JavaVM* const machine = [] {
    std::string check = "-Xcheck:jni";
    std::string hook = "vfprintf";
    // The jar is looked for beside the test program, so the working directory does not matter.
    std::string classes =
        "-Djava.class.path=" +
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_activity.jar").string();
    JavaVMOption options[] = {
        {check.data(), nullptr}, {classes.data(), nullptr}, {hook.data(), reinterpret_cast<void*>(&NoteComplaint)}};
    // The last value makes the machine refuse options that it does not know, so a check that
    // cannot be switched on stops the tests.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* made = nullptr;
    void* java = nullptr;
    if (JNI_CreateJavaVM(&made, &java, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
    return made;
  }();
  return machine;
}

struct Listener : engine::Component, engine::HostMessageReceiver {
  void OnHostMessage(std::string_view, const std::optional<std::string>& text) override { heard = text; }

  std::optional<std::string> heard;
};

class JniTest : public engine::EngineTest {
 protected:
  // The base class's runtime has to go before another is made. The activity becomes current before
  // the new runtime starts, since calls on an instance need one.
  JniTest() {
    runtime.reset();
    auto device = engine::MakeScriptedDevice(dataFolder.Path());
    device.host = engine::MakeJniHost(JavaMachine());
    device.host->CallStatic(kActivity, "becomeCurrent", {});
    runtime = std::make_unique<engine::Runtime>(std::move(device), 1);
    RegisterGameComponents();
    listener = &engine::Node::Create("Listener").Add<Listener>();
  }
  // The text is collected over the whole process, so a warning from one test also fails those that
  // run after it.
  ~JniTest() override { EXPECT_THAT(complaints, Not(HasSubstr("WARNING"))); }

  static engine::HostLink& Host() { return engine::Platform::Current().Host(); }

  // The answer is delivered with the next frame. The listener keeps its last text, so a method
  // that sends no message would return the previous answer.
  std::optional<std::string> Ask(std::string_view method) {
    Host().CallStatic(kActivity, method, {});
    RunFrames(1);
    return listener->heard;
  }

  Listener* listener = nullptr;
};

TEST_F(JniTest, EveryCallOfTheGatewayFindsItsJavaMethod) {
  engine::Instantiate("ADManager").SetName("ADManager");
  ADManager& ads = *ADManager::_instance;
  EXPECT_EQ(ads.ggtype, 2);
  EXPECT_EQ(Host().QueryActivity("getLanguageType"), 1);
  ads.isMi = true;
  ads.showInsert();
  ads.showInsertId("183950");
  ads.showInsertCloseSize(50);
  ads.showFullScreenVideo();
  ads.showNative(30, 10, -40);
  ads.showNative(7);
  ads.hideNative();
  ads.hideNativeAd();
  ads.showNativeBanner();
  ads.showNativeImage({});
  ads.showNativeImageId({}, "183953");
  ads.nativeImageBtnClicked();
  // The emoji lies outside the sixteen-bit range, where JNI's own form of UTF-8 differs from the
  // usual one, so it shows whether text is converted.
  ads.androidToast("背包已满😀");
  ads.yizc();
  ads.more();
  ads.showslts(16, std::nullopt);
  ads.exitGame();
  ads.enterVivoGameCenter({});
  // Names and arguments must match the Java side letter for letter, including spellings that
  // differ from the gateway's own. A missing value arrives as null.
  EXPECT_EQ(Ask("report"),
            "showInsert[] showInsertId[183950] showInsertSzie[50] FullScreenVideo[] showNative[30, 10, -40] "
            "showSmallNative[7] hideNative[] hideSmallNative[] showNativeBanner[] showNativeImage_self[] "
            "showNativeImage_selfId[183953] nativeImageBtnClicked_self[] androidToast[背包已满😀] yszc[] more[] "
            "slts[16, null] showInsert[] exitGame[] enterVivoGameCenter[]");

  int rewards = 0;
  ads.showVideo({&ads, [&] { ++rewards; }});
  EXPECT_EQ(rewards, 0) << "an answer from another thread waits for the next frame";
  RunFrames(1);
  EXPECT_EQ(rewards, 1);
  // Holds only the calls since the last report.
  EXPECT_EQ(Ask("report"), "onEvent[enterGame] showVideo[] androidToast[成功获得奖励]");
  // A Java null arrives as no text, not as an empty one.
  EXPECT_EQ(Ask("sendNothing"), std::nullopt);
}

TEST_F(JniTest, WhatGoesWrongInJavaIsAnErrorThatLeavesTheLinkWorking) {
  const auto failsWith = [](const char* text) { return ThrowsMessage<HostError>(HasSubstr(text)); };
  // Often enough that leaked references would draw a complaint.
  for (int i = 0; i < 100; ++i) {
    EXPECT_THAT([] { Host().CallStatic(kActivity, "fail", {}); }, failsWith("没有广告"));
    // Java methods are found by name and signature together, so an extra argument means no such
    // method.
    EXPECT_THAT([] { Host().CallStatic(kActivity, "showInsert", {"too many"}); }, failsWith("NoSuchMethodError"));
    EXPECT_THAT([] { Host().CallStatic("org.bramblekeep.Nobody", "more", {}); }, failsWith("NoClassDefFoundError"));
    EXPECT_THAT([] { Host().QueryActivity("getNothing"); }, failsWith("NoSuchMethodError"));
  }
  // Without a current activity only calls on an instance fail; static ones still go through.
  Host().CallStatic(kActivity, "resign", {});
  EXPECT_THAT([] { Host().QueryActivity("getGGtype"); }, failsWith("no current activity"));
  Host().CallStatic(kActivity, "more", {});
  EXPECT_EQ(Ask("report"), "more[]");
}

}  // namespace
}  // namespace game
