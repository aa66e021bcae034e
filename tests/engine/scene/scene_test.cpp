/*
 * Checks how nodes and components live in a scene: the order of their callbacks, searches,
 * reparenting, templates, references, tasks, tweens and scene loads. A test component writes each
 * callback into one shared diary, which tests read and empty to see what happened since they last
 * looked. Most effects need time to pass, so tests make a change, run frames or seconds, and only
 * then check. Destruction in particular waits for the end of a frame unless it is asked for at
 * once.
 */
#include <functional>
#include <tuple>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> diary;

/// Writes its callbacks into the diary.
class Diarist : public Component {
 public:
  static void Describe(Fields<Diarist>& fields) {
    // Content uses these names, not those of the members: "friend" is a keyword in C++, so the
    // member behind it is called otherwise.
    fields.Add("friend", &Diarist::partner).Add("onPoke", &Diarist::onPoke).Method("Note", &Diarist::Note);
  }

  void Note(std::string_view what) { diary.push_back(GetNode().Name() + ":" + std::string(what)); }

  Task Count(int times) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(1);
      ++counted;
      // Stops the task from inside its own running coroutine. The default of -1 is never met, as
      // the count only rises from 0.
      if (counted == stopAt) task.Stop();
    }
  }

  Handle<Diarist> partner;
  Signal<> onPoke;
  TaskHandle task;
  int counted = 0;
  int stopAt = -1;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

/// An interface that lies at an offset in the component that has it.
class Listening {
 public:
  virtual ~Listening() = default;
  int heard = 0;
};

class Listener : public Component, public Listening {
 public:
  static void Describe(Fields<Listener>& /*fields*/) {}
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    RegisterComponent<Diarist>("Diarist");
    RegisterComponent<Listener>("Listener");
    diary.clear();
  }

  // Taking the entries also empties the diary, so each check sees only what was written since the
  // one before.
  static std::vector<std::string> Entries() { return std::exchange(diary, {}); }
  static Diarist& MakeDiarist() { return Node::Create("d").Add<Diarist>(); }
};

TEST_F(SceneTest, CallbacksFollowTheLifeOfANode) {
  Node& a = Make("a", "Diarist:\nchildren: {b: {Diarist: {enabled: false}}, c: {active: false, Diarist: {}}}");
  // The disabled component of b is created but not enabled; c's is not even created, as its node
  // is inactive.
  EXPECT_THAT(Entries(), ElementsAre("a:create", "b:create", "a:enable"));
  RunFrames(1);
  EXPECT_THAT(Entries(), ElementsAre("a:first", "a:frame"));

  a.SetActive(false);
  RunFrames(1);
  a.SetActive(true);
  const Handle<Diarist> handle = a.Get<Diarist>();
  a.Destroy();
  EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
  RunFrames(1);
  // The inactive frame leaves no entry, and "first" does not come again on return. The node marked
  // for destruction still gets its frame. Never enabled, b goes without a "disable", and c, never
  // created, says nothing.
  EXPECT_THAT(Entries(), ElementsAre("a:disable", "a:enable", "a:frame", "a:disable", "a:destroy", "b:destroy"));
  EXPECT_FALSE(handle);
}

TEST_F(SceneTest, SearchesOfTheSceneSeeOnlyActiveNodes) {
  Node& a = Make("a", "children: {b: {active: false, children: {c: {}}}}");
  // Although c is active itself, its parent is not. A path followed from a node reaches it all the
  // same.
  EXPECT_EQ(FindNode("c"), nullptr);
  EXPECT_EQ(a.Find("b/c/.."), &a.Child(0));
  a.Child(0).SetActive(true);
  EXPECT_EQ(FindNode("c"), a.Find("b/c"));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  Node& child = Make("child", "{position: [1, 2, 3], rotation: [0, 30, 0]}");
  Node& parent = Make("parent", "{position: [5, 0, 0], rotation: [0, 90, 0], scale: 2}");
  child.SetParent(&parent);
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3), 1e-4));
  EXPECT_THAT(child.Euler(), IsNear(Vec3(0, 30, 0), 1e-3));
  EXPECT_THAT(child.WorldScale(), IsNear(kOne, 1e-4));
  parent.SetPosition({5, 1, 0});
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 3, 3), 1e-4));

  // A scale of 0 cannot be undone by dividing by it, yet the child's local values must still be
  // numbers.
  child.SetParent(&Make("collapsed", "scale: 0"));
  EXPECT_FALSE(glm::any(glm::isnan(child.LocalPosition() + child.LocalScale())));
}

// What is gathered from a branch's shape is kept until its version goes up: a child or component gained, lost or
// moved anywhere below counts, while what only changes the state of its nodes does not.
TEST_F(SceneTest, ABranchCountsChangesOfItsShapeAndOnlyThose) {
  Node& top = Make("top", "children: {a: {children: {b: {}}}, c: {}}");
  Node& other = Make("other", "{}");
  Node& a = top.Child(0);
  Node& b = a.Child(0);
  // The cases run in order and lean on each other: the component destroyed is the one added
  // before, b must be moved back in for the last case, and the child destroyed there is the "new"
  // of the first.
  const std::pair<const char*, std::function<void()>> reshapes[] = {
      {"a child made below", [&] { Node::Create("new", &b); }},
      {"a component added below", [&] { b.Add<Diarist>(); }},
      {"a component destroyed below", [&] { b.Require<Diarist>().Destroy(); }},
      {"children reordered", [&] { top.Child(1).SetSiblingIndex(0); }},
      {"a child moved away", [&] { b.SetParent(&other); }},
      {"a child moved in", [&] { b.SetParent(&a); }},
      {"a child destroyed below", [&] { b.Child(0).Destroy(); }},
  };
  for (const auto& [change, make] : reshapes) {
    SCOPED_TRACE(change);
    const std::uint64_t before = top.ShapeVersion();
    make();
    RunFrames(1);
    EXPECT_GT(top.ShapeVersion(), before);
  }
  const std::uint64_t settled = top.ShapeVersion();
  const std::uint64_t otherSettled = other.ShapeVersion();
  b.SetActive(false);
  b.SetPosition({1, 2, 3});
  b.SetName("renamed");
  Node::Create("elsewhere", &other);
  RunFrames(1);
  EXPECT_EQ(top.ShapeVersion(), settled);
  EXPECT_GT(other.ShapeVersion(), otherSettled);
}

// A node answers which of its components is the first of a type, class or interface, and the answer follows every
// component that it gains or loses, though the same question was asked before.
TEST_F(SceneTest, TheComponentOfATypeFollowsThoseThatTheNodeGainsAndLoses) {
  Node& node = Node::Create("node");
  const auto answers = [&] {
    return std::tuple{node.Get<Diarist>(), node.Get<const Listener>(), node.Get<Listening>(), node.Get<Component>()};
  };
  using Answers = decltype(answers());
  // Asked before anything is added, so that an earlier answer of "none" has to give way too.
  EXPECT_EQ(answers(), (Answers{nullptr, nullptr, nullptr, nullptr}));
  Diarist& diarist = node.Add<Diarist>();
  EXPECT_EQ(answers(), (Answers{&diarist, nullptr, nullptr, &diarist}));
  Listener& listener = node.Add<Listener>();
  EXPECT_EQ(answers(), (Answers{&diarist, &listener, &listener, &diarist}));
  // The interface is a second base with an address of its own inside the listener; the cast gives
  // the shifted pointer that the search must return.
  EXPECT_EQ(&node.Require<Listening>(), static_cast<Listening*>(&listener));
  diarist.Destroy();
  RunFrames(1);
  EXPECT_EQ(answers(), (Answers{nullptr, &listener, &listener, &listener}));
  listener.Destroy();
  RunFrames(1);
  EXPECT_EQ(answers(), (Answers{nullptr, nullptr, nullptr, nullptr}));
}

TEST_F(SceneTest, TemplatesInheritWithParametersPathsAndRemovals) {
  Node& lamp = Make("lamp", R"(
    extends: Test/TallLamp
    with: {kind: gas}
    children:
      post/moth: ~
      post/hook: {repeat: 2}
      sign: {order: 0}
  )");
  EXPECT_EQ(lamp.Tag(), "gas_lamp");
  EXPECT_EQ(lamp.Child(0).Name(), "sign");
  EXPECT_EQ(lamp.Require("post/bulb").Position().y, 5);
  EXPECT_EQ(lamp.Require("post/hook").GetLayer().Name(), "Building");
  EXPECT_EQ(lamp.Find("post/moth"), nullptr);
  // The bulb and two hooks make 3, as the moth was taken out.
  EXPECT_EQ(lamp.Require("post").Clone(&lamp).ChildCount(), 3);
  EXPECT_EQ(Instantiate("Test/Lamp").Name(), "Lamp(Clone)");
}

TEST_F(SceneTest, FieldsReferToTheNearestNodeAndSignalsToTheNearestMethod) {
  Node& root = Make("root", R"(
    Diarist: {}
    children:
      far: {children: {pal: {Diarist: {}}}}
      near:
        children:
          pal: {Diarist: {}}
          me: {Diarist: {friend: pal, onPoke: [{call: Note, on: ..}, {call: Note, with: hi}]}}
  )");
  auto& me = root.Require<Diarist>("near/me");
  // There is a pal under far as well, but the one beside the asking node is nearer.
  EXPECT_EQ(me.partner, &root.Require<Diarist>("near/pal"));
  diary.clear();
  me.onPoke();
  // The first call starts at near, which has no Diarist, and so goes on up to root. Having no
  // "with", it passes the name of the poked node.
  EXPECT_THAT(Entries(), ElementsAre("root:me", "me:hi"));
}

TEST_F(SceneTest, WrongContentNamesItsFileAndLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"tag: a\nDiarrist: {}", "bad:2: \"Diarrist\" is neither"},
      {"Diarist:\n  frend: .", "bad:2: unknown field \"frend\"; expected one of friend, onPoke"},
      {"Diarist:\n  friend: nobody", "bad:2: there is no node \"nobody\""},
      {"Diarist: {onPoke: Shout}", "bad:1: no component here or above has a method \"Shout\""},
      {"\nposition: [1, 2]", "bad:2: expected a list of 3 numbers"},
      {"layer: Attic", "bad:1: no layer is called"},
      {"extends: Test/Nothing", "bad:1: the content has no"},
      {"extends: Test/Lamp\nwith: {hight: 1}", "bad:2: no parameter is called"},
      {"extends: Test/Lamp\nchildren:\n  pole/bulb: {}", "bad:3: there is no node \"pole\""},
      {"extends: Test/Loop", "in a circle"},
      {"AudioSource: {clip: Audio/none}", "bad:1: the content has no"},
      {"a: [1\n", "bad:2: "},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&yaml = yaml] { Make("bad", yaml); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
  // No frame has run since the failures, so the half-made nodes must have gone at once.
  EXPECT_TRUE(World::Current().Roots().empty());
}

TEST_F(SceneTest, TasksEndOrPauseWithTheirNodeWhileCallsGoOn) {
  Diarist& plain = MakeDiarist();
  Diarist& pausing = MakeDiarist();
  int calls = 0;
  plain.StartTask(plain.Count(5));
  pausing.StartPausingTask(pausing.Count(5));
  plain.CallRepeatedly("tick", 1, 1, [&] { ++calls; });
  // The nodes are active for 1.5 seconds, inactive for 1.5 and active again for 1.5. The plain
  // task counts once and ends when its node goes inactive. The pausing one sees only the 3 active
  // seconds and counts 3. The repeated call ignores the state of its node and comes at 1, 2, 3 and
  // 4 seconds.
  for (const bool active : {true, false, true}) {
    plain.GetNode().SetActive(active);
    pausing.GetNode().SetActive(active);
    RunSeconds(1.5F);
  }
  EXPECT_EQ(plain.counted, 1);
  EXPECT_EQ(pausing.counted, 3);
  EXPECT_EQ(calls, 4);

  plain.CancelCalls("tick");
  pausing.CallLater("late", 1, [&] { ++calls; });
  // With time scaled to 0 the call due in one second never comes, however long the frames run.
  World::Current().GetTime().scale = 0;
  RunSeconds(3);
  EXPECT_EQ(pausing.counted, 3);
  EXPECT_EQ(calls, 4);
}

TEST_F(SceneTest, ATaskMayStopItself) {
  Diarist& diarist = MakeDiarist();
  diarist.stopAt = 2;
  diarist.task = diarist.StartTask(diarist.Count(5));
  RunSeconds(5);
  EXPECT_EQ(diarist.counted, 2);
  EXPECT_FALSE(diarist.task.IsRunning());
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCallback) {
  Diarist& diarist = MakeDiarist();
  // The partner was never set, so using it is the one fault expected here; the call after it must
  // still run.
  diarist.CallLater("", 0, [&] { diarist.partner->Note("never"); });
  diarist.CallLater("", 0, [&] { diarist.counted = 1; });
  ++expectedFaults;
  RunFrames(1);
  EXPECT_EQ(diarist.counted, 1);
}

TEST_F(SceneTest, TweensLoopPauseAndFinish) {
  Node& node = Node::Create("n");
  bool done = false;
  Tween tween = TweenLocalPosition(node, kRight, 1);
  tween.SetEase(Ease::Linear).SetLoops(2, TweenLoop::BackAndForth).Then({&node, [&] { done = true; }});
  // Each loop takes 1 second. After 1.25 the node is a quarter of the way back, at 0.75, and the
  // pause holds it there. The last 0.75 seconds complete the second loop at 0.
  RunSeconds(1.25F);
  tween.Pause();
  RunSeconds(5);
  EXPECT_NEAR(node.Position().x, 0.75, 1e-3);
  tween.Resume();
  RunSeconds(0.75F);
  EXPECT_EQ(node.Position().x, 0);
  EXPECT_TRUE(done);
}

TEST_F(SceneTest, ABackgroundLoadWaitsForLeaveAndSparesWhatIsKept) {
  World& world = World::Current();
  const Handle<Node> kept = &Node::Create("kept");
  const Handle<Node> old = &Node::Create("old");
  kept->KeepAcrossScenes();
  bool oldOwnerCalled = false;
  const Callback<> ofOld(old, [&] { oldOwnerCalled = true; });

  const auto load = world.LoadSceneInBackground("TestStreet");
  load->allowActivation = false;
  RunFrames(10);
  // Until activation is allowed the load stops at 0.9 and the old scene stays alive.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9F);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  RunFrames(1);
  // The callback belongs to a node that went with the old scene, so calling it does nothing.
  ofOld();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(world.SceneName(), "TestStreet");
  EXPECT_THAT(world.Roots(), ElementsAre(kept.Get(), FindNode("lamp")));
  EXPECT_FALSE(oldOwnerCalled);
}

// Kept outside the test, so that the preloaders need no capture and do not refer to a local that
// has gone.
std::vector<std::string> offered;

TEST_F(SceneTest, ABackgroundLoadOffersWhatTheSceneNamesToItsPreloaders) {
  offered.clear();
  // For a path that suits both preloaders, the one registered first hears of it first.
  RegisterPreloader("", [](std::string_view path) { offered.push_back("any " + std::string(path)); });
  RegisterPreloader("Test", [](std::string_view path) { offered.push_back("test " + std::string(path)); });
  const auto load = World::Current().LoadSceneInBackground("TestSign");
  load->allowActivation = false;
  RunFrames(10);
  // The picture is no document, but a catch-all preloader still hears of it; the lamp's own template comes after it.
  EXPECT_THAT(offered, ElementsAre("any Scenes/TestSign", "any Test/TallLamp", "test Test/TallLamp",
                                   "any Signs/painted", "any Test/Lamp", "test Test/Lamp"));
}

}  // namespace
}  // namespace engine
