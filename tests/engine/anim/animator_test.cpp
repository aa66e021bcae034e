/*
 * Drives a puppet through its Animator and checks where bones and nodes end up, which callbacks
 * arrive and which errors a faulty machine raises. Clip events and state hooks both end in
 * Puppeteer's Note, so a single list shows them in the order in which they fired. Puppeteer also
 * places the left foot while a stirrup is set. Poses change only as the world is stepped, so tests
 * run frames between a change and its check. The last two tests build small nodes from YAML
 * instead of using the puppet.
 */
#include "engine/anim/animator.h"

#include "engine/anim/aim_solver.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Puppeteer : public Component, public FootPlacer {
 public:
  // Describing the method under its name is what lets messages and clip events find it; a clip
  // event that names an undescribed method is refused on loading.
  static void Describe(Fields<Puppeteer>& fields) { fields.Method("Note", &Puppeteer::Note); }

  void Note(std::string note) { notes.push_back(std::move(note)); }
  void OnPlaceFeet(Animator& animator) override {
    if (stirrup) animator.PlaceFoot(Foot::Left, *stirrup, kNoRotation);
  }

  std::vector<std::string> notes;
  std::optional<Vec3> stirrup;
};

class Watch : public StateHook {
  void OnStateEnter(Animator& animator, std::string_view) override {
    animator.GetNode().SendMessage("Note", Value("enter"));
  }
  void OnStateLeave(Animator& animator, std::string_view) override {
    animator.GetNode().SendMessage("Note", Value("leave"));
  }
};

class AnimatorTest : public EngineTest {
 protected:
  // Both registrations must come before Instantiate, which looks up the component and the hook by
  // name. The function is static because it runs while the fixture's members are still being
  // initialised.
  static Node& MakePuppet() {
    RegisterComponent<Puppeteer>("Puppeteer");
    RegisterStateHook("Watch", std::make_shared<Watch>());
    return Instantiate("Test/Puppet");
  }

  // The fourth column of a bone's matrix is its translation, which gives the position of the
  // joint.
  Vec3 Joint(std::string_view bone) {
    auto& armature = puppet.Require<Armature>();
    return armature.BoneMatrices()[armature.GetSkeleton().IndexOf(bone)][3];
  }

  // Must stay the first of these members, since the two below are initialised from it in
  // declaration order.
  Node& puppet = MakePuppet();
  Animator& animator = puppet.Require<Animator>();
  Puppeteer& puppeteer = puppet.Require<Puppeteer>();
};

TEST_F(AnimatorTest, AnAttackOnTheUpperBodyBlendsOverARun) {
  animator.SetNumber("speed", 0.5F);
  animator.CrossFade("Strike", 0.1F);
  // Half a second is well past the 0.1 s fade, so the strike has full weight on its layer.
  RunSeconds(0.5F);
  EXPECT_THAT(puppet.Require("sword").Position(), IsNear(Vec3(0.5, 1.3, 0), 0.01));
  EXPECT_NEAR(AngleBetween(Joint("foot_l") - Joint("thigh_l"), kDown), 20, 0.1) << "half a run, and none of the strike";
  animator.SetLayerWeight(1, 0);
  RunFrames(1);
  EXPECT_THAT(puppet.Require("sword").Position(), IsNear(Vec3(0, 1.3, 0.5), 0.01));
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
  animator.SetNumber("speed", 1);
  // The lengths run from a fine step to one that covers the whole 1.1 s at once, which must still
  // deliver five events in order. With 0.4 the steps are 0.4, 0.4 and 0.3.
  for (const float frame : {0.001F, 0.016F, 0.4F, 1.1F}) {
    animator.Restart();
    puppeteer.notes.clear();
    // The last frame is cut short, so that every length ends the same 1.1 s after the start.
    for (float left = 1.1F; left > 0;) {
      const float step = std::min(frame, left);
      World::Current().Step(step);
      left -= step;
    }
    EXPECT_THAT(puppeteer.notes, ElementsAre("left", "right", "left", "right", "left")) << frame;
  }
}

TEST_F(AnimatorTest, AStateRunsItsHooksEvenWhenCutShortAndIsNotRestarted) {
  animator.Play("Strike");
  RunSeconds(0.6F);
  // Strike has already been played, so this must not add a second "enter" or "struck".
  animator.Play("Strike");
  animator.SetFlag("dizzy", true);
  RunSeconds(0.6F);
  EXPECT_EQ(animator.CurrentState(1), "Stand");
  animator.Play("Strike");
  // Deactivating cuts the new strike short before any time passes: its "leave" still comes, but no
  // "struck", and the layer falls back to Empty.
  puppet.SetActive(false);
  EXPECT_THAT(puppeteer.notes, ElementsAre("enter", "struck", "leave", "enter", "leave"));
  EXPECT_EQ(animator.CurrentState(1), "Empty");
}

TEST_F(AnimatorTest, FeetReachTheirGoalsAndTheChestItsTarget) {
  puppeteer.stirrup = Vec3(-0.4, 0.3, 0.1);
  puppet.Require<AimSolver>().SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(Joint("foot_l"), IsNear(*puppeteer.stirrup, 0.005));
  EXPECT_GT(Joint("shin_l").z, 0.2) << "the knee bends forward";
  EXPECT_NEAR(puppet.Require("sword").Euler().y, 45, 0.5);

  // This goal is far out of reach, so the leg hangs straight towards it and the foot stops at
  // height 0.
  puppeteer.stirrup = Vec3(-0.1, -5, 0);
  RunFrames(1);
  EXPECT_THAT(Joint("foot_l"), IsNear(Vec3(-0.1, 0, 0), 0.005)) << "the leg does not stretch";
}

TEST_F(AnimatorTest, PlainNodesChangeFromTheirRestInTheAnimatedChannelsOnly) {
  Node& lid = Make("box", R"(
    Animator: {machine: {clips: {Open: {keys: {0: {}, 1: {lid: {move: [0, 1, 0]}}}}}}}
    children: {lid: {position: [2, 0, 0]}}
  )")
                  .Child(0);
  // The clip only moves the lid, so a scale set by code must survive. The move is added to the
  // rest position: [2, 0, 0] and [0, 1, 0] give [2, 1, 0].
  lid.SetLocalScale(Vec3(3));
  RunSeconds(2);
  EXPECT_THAT(lid.LocalPosition(), IsNear(Vec3(2, 1, 0), 1e-4));
  EXPECT_EQ(lid.LocalScale(), Vec3(3));
}

TEST_F(AnimatorTest, WhatAMachineNamesMustExist) {
  const std::pair<const char*, const char*> cases[] = {
      {"clips: {A: {keys: {0: {tail: 5}}}}", "no bone or node \"tail\""},
      {"clips: {A: {events: {0: Bark}}}", "has a method \"Bark\""},
      {"clips: {A: {keys: {2: {}}}}", "no share of the clip"},
      {"layers: {base: {states: {A: {}}}}", "no clip \"A\""},
      {"clips: {A: {}}, layers: {base: {states: {A: {next: B}}}}", "no state \"B\""},
      {"clips: {A: {}}, layers: {base: {states: {A: {hooks: [Bite]}}}}", "no hook \"Bite\""},
  };
  for (const auto& [machine, message] : cases) {
    // The leading line break puts Animator on the second line, hence "dog:2: " in the expected
    // message. Doubled braces come out of the format as single ones.
    const auto yaml = fmt::format("\nAnimator: {{machine: {{{}}}}}", machine);
    EXPECT_THAT([&] { Make("dog", yaml); }, ThrowsMessage<DataError>(AllOf(HasSubstr("dog:2: "), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace engine
