/*
 * Sends touches, keys and text through the platform's input queue and checks which control reacts.
 * Buttons under watch append words to one string, and Heard returns and empties it, so an
 * expectation covers what happened since the last call. Push leaves an event for the next frame,
 * which lets a test put several events into one. Later tests cover holds, which keep new touches
 * from the UI for a while, and the stick, which fingers and keys share.
 */
#include "engine/ui/touch_stick.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using enum TouchPhase;

constexpr Vec2 kMiddle{640, 360};

class UiTouch : public UiTest {
 protected:
  /// Notes what the node's button tells.
  void Watch(Node& node) {
    // The node is named as the owner of its listeners. The order of the words in the string is the
    // order in which the button told them.
    auto& button = node.Require<Button>();
    button.onPress.Add({&node, [this] { heard += "press "; }});
    button.onRelease.Add({&node, [this] { heard += "release "; }});
    button.onClick.Add({&node, [this] { heard += "click "; }});
  }
  Node& AddButton() {
    Node& node = Add("{Rect: {size: 100}, Button: {}, children: {icon: {Image: {}}}}");
    Watch(node);
    return node;
  }
  std::string Heard() { return std::exchange(heard, ""); }
  static void Push(InputEvent event) { Platform::Current().GetInput().Push(std::move(event)); }

  std::string heard;
};

// Takes touches right of the screen's middle and lets the others through to what lies beneath.
class Hole : public Component, public TouchFilter {
 public:
  bool TakesTouch(Vec2 pixel) const override { return pixel.x > kMiddle.x; }
};

TEST_F(UiTouch, AClickIsAPressAndAReleaseOnTheButtonEvenInOneFrame) {
  AddButton();
  // Queued without running a frame, so that the press and the release are handled together.
  Push(TouchEvent{Began, 0, kMiddle});
  Touch(Ended, kMiddle);
  EXPECT_EQ(Heard(), "press release click ");

  // Lifting the finger elsewhere still releases the button, but it is no click.
  Touch(Began, kMiddle);
  Touch(Ended, {0, 0});
  EXPECT_EQ(Heard(), "press release ");
}

TEST_F(UiTouch, AButtonThatGoesUnderTheFingerIsReleasedButNotClicked) {
  Node& button = AddButton();
  Touch(Began, kMiddle);
  // The release is told when the button goes, and the finger lifting later must not tell it again.
  button.SetActive(false);
  Touch(Ended, kMiddle);
  EXPECT_EQ(Heard(), "press release ");

  button.SetActive(true);
  Touch(Began, kMiddle);
  button.Destroy();
  Touch(Moved, kMiddle + 20.0F);
  // A new button in the same place must not get a click from a press that began on the old one.
  AddButton();
  Touch(Ended, kMiddle);
  EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(UiTouch, WhatLiesOnTopDecidesWhetherATouchGetsThrough) {
  AddButton();
  // The flag says whether the tap reaches the button beneath. A cover without a rectangle of its
  // own fills the canvas. The clipped picture is scaled far across the middle, but its clip stands
  // at the left edge, and a part that is cut off takes no touch.
  const std::pair<const char*, bool> covers[] = {
      {"Image: {}", false},
      {"Image: {blocksTouches: false}", true},
      {"Image: {enabled: false}", true},
      {"Text: {text: a}", true},
      {"{Image: {}, scale: 0}", true},
      {"{Group: {blocksTouches: false}, children: {a: {Image: {}}}}", true},
      {"{Rect: {anchor: Left}, Clip: {}, children: {a: {Image: {}, scale: 50}}}", true},
      {"{Canvas: {order: -1}, Image: {}}", true},
      {"{Canvas: {order: 1}, Image: {}}", false},
  };
  for (const auto& [yaml, passes] : covers) {
    Node& cover = Add(yaml);
    TapAt(kMiddle);
    EXPECT_EQ(Heard().ends_with("click "), passes) << yaml;
    // Covers must not pile up, or an earlier one would decide the next case.
    cover.DestroyNow();
  }

  Add("Image: {}").Add<Hole>();
  TapAt(kMiddle + 5.0F);
  EXPECT_EQ(Heard(), "");
  TapAt(kMiddle - 5.0F);
  EXPECT_EQ(Heard(), "press release click ");
}

TEST_F(UiTouch, AListTakesADragFromItsButtonGlidesOnAndStopsAtItsEnd) {
  Node& list = Add(R"(
    Rect: {size: 200}
    ScrollView: {content: content}
    children:
      content: {Rect: {anchor: FillTop, size: 400}, Image: {}, Button: {}})");
  Watch(list.Child(0));
  const auto& view = list.Require<ScrollView>();
  Touch(Began, kMiddle);
  // Six pixels are too few for a drag, so this is still a click.
  Touch(Ended, kMiddle + Vec2(0, 6));
  EXPECT_EQ(Heard(), "press release click ");

  Touch(Began, kMiddle);
  Touch(Moved, kMiddle + Vec2(0, 25));
  Touch(Moved, kMiddle + Vec2(0, 50));
  // The content is 200 pixels taller than the list and the position counts down from 1 at the top:
  // 50 of 200 pixels give 0.75. The whole way from the first touch counts.
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.75F);
  // Once the list has taken over the drag, the button gets its release but no click.
  Touch(Ended, kMiddle + Vec2(0, 50));
  EXPECT_EQ(Heard(), "press release ");
  RunSeconds(2);
  // The content's bottom rests on the list's bottom at 260, so the glide did not run past the end.
  EXPECT_THAT(Edges(list.Child(0)), AreAt(540, 260, 740, 660));
}

TEST_F(UiTouch, OneToggleOfAGroupStaysOn) {
  Node& group = Add(R"(
    ToggleGroup: {}
    children:
      a: {Rect: {anchor: Left}, Image: {}, Toggle: {isOn: true}}
      b: {Rect: {}, Image: {}, Toggle: {onLook: mark}, children: {mark: {tag: Mark}}})");
  for (Node* node : group.Children()) {
    node->Require<Toggle>().onChanged.Add({node, [this, node](bool on) { heard += node->Name() + (on ? "+" : "-"); }});
  }
  EXPECT_FALSE(group.Require("b/mark").IsActiveSelf());
  // The first tap turns a off before b goes on. The second falls on the toggle that is already on
  // and changes nothing, so nothing more is heard.
  TapAt(kMiddle);
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "a-b+");
  EXPECT_TRUE(group.Require("b/mark").IsActiveSelf());
}

TEST_F(UiTouch, ASliderFollowsTheFingerWithinItsRange) {
  Node& node = Add(R"(
    Rect: {size: [220, 40]}
    Image: {}
    Slider: {min: 1, max: 11, wholeNumbers: true, knob: knob}
    children: {knob: {Rect: {size: 20}}})");
  // The knob is 20 wide, so its middle travels 200 pixels, from 540 to 740. The finger at 683 is
  // 0.715 of the way, which gives 8.15 and rounds to 8; the knob then snaps to 680, the place of
  // 8.
  Touch(Began, kMiddle + Vec2(43, 0));
  EXPECT_EQ(node.Require<Slider>().GetValue(), 8);
  EXPECT_THAT(Edges(node.Child(0)), AreAt(670, 350, 690, 370));
  // The slider keeps the finger after it has left the rectangle, and the value stops at the
  // minimum.
  Touch(Moved, {0, 0});
  EXPECT_EQ(node.Require<Slider>().GetValue(), 1);
}

TEST_F(UiTouch, ATextFieldTakesKeysOnlyWhileFocused) {
  const auto& field = Add("{Rect: {}, Image: {}, TextField: {maxLength: 3}}").Require<TextField>();
  TapAt(kMiddle);
  // The limit counts characters, not bytes: a木材 fits and b is dropped. Backspace then removes 材
  // whole, which leaves room for the c below, so what keeps c out is the lost focus.
  Push(TextEvent{"a木材b"});
  RunFrames(1);
  Push(KeyEvent{Key::Backspace, true});
  RunFrames(1);
  EXPECT_TRUE(TextField::IsAnyFocused());
  TapAt({0, 0});
  Push(TextEvent{"c"});
  RunFrames(1);
  EXPECT_EQ(field.GetText(), "a木");
}

TEST_F(UiTouch, AStickKeepsItsFingerWhileAnotherTaps) {
  Node& area = Add(R"(
    children:
      area: {Rect: {anchor: FillLeft, size: 400}, Image: {}}
      stick: {Rect: {anchor: BottomLeft}, Image: {}, TouchStick: {touchArea: area}})");
  const auto& stick = area.Require<TouchStick>("stick");
  AddButton();
  RunFrames(1);
  EXPECT_FALSE(stick.IsVisible());

  Touch(Began, {200, 200}, 1);
  // The stick has moved its middle to where the finger began, and the thumb's offset is rounded
  // down to whole pixels: 3.7 becomes 3 and -2.5 becomes -3.
  Touch(Moved, {203.7F, 197.5F}, 1);
  EXPECT_EQ(stick.thumbPosition, Vec2(3, -3));
  EXPECT_THAT(Edges(stick.GetNode()), AreAt(150, 150, 250, 250));
  TapAt(kMiddle);
  // A second finger inside the touch area must not take the stick from the first.
  TapAt({100, 500});
  Touch(Moved, {900, 200}, 1);
  EXPECT_EQ(Heard(), "press release click ");
  EXPECT_FLOAT_EQ(stick.axisX.axisValue, 1);

  // The area vanishes before the finger is lifted; the stick must still let go and return to its
  // own place.
  area.Child(0).SetActive(false);
  Touch(Ended, {900, 200}, 1);
  RunFrames(1);
  EXPECT_EQ(stick.axisX.axisValue, 0);
  EXPECT_THAT(Edges(stick.GetNode()), AreAt(0, 0, 100, 100));
}

TEST_F(UiTouch, ATouchThatBeginsWhileTouchesAreHeldReachesNothingEvenAFilterUntilItEnds) {
  Node& button = AddButton();
  auto& filter = Add("{Rect: {anchor: Fill}, Image: {}}");
  int asked = 0;
  // Lies over the whole screen, counts how often it is asked and lets the touch through. The count
  // is kept outside because TakesTouch is const.
  class Counter : public Component, public TouchFilter {
   public:
    int* asked = nullptr;
    bool TakesTouch(Vec2 /*pixel*/) const override { return ++*asked, false; }
  };
  filter.Add<Counter>().asked = &asked;

  Touch(Began, kMiddle, 1);
  UiSystem::Current().HoldTouches(0.25);
  EXPECT_TRUE(UiSystem::Current().AreTouchesHeld());
  Push(TouchEvent{Began, 0, kMiddle});
  Touch(Ended, kMiddle);
  Touch(Ended, kMiddle, 1);
  EXPECT_EQ(Heard(), "press release click ") << "a touch that began before the hold goes on";
  asked = 0;
  Touch(Began, kMiddle);
  // Twenty frames outlast the hold. The finger that began during it is still down, and its later
  // move and end must reach nothing either.
  RunFrames(20);
  EXPECT_FALSE(UiSystem::Current().AreTouchesHeld());
  Touch(Moved, kMiddle + 5.0F);
  Touch(Ended, kMiddle);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(asked, 0);

  // On a slow frame the touches that come with the next one may have begun long before it.
  UiSystem::Current().HoldTouches(0);
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "");
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "press release click ");
  EXPECT_TRUE(UiSystem::Current().WasLiftedOver(button, 0.1));
  // A touch that ends elsewhere just after does not undo the one on the button.
  TapAt(kMiddle + 200.0F);
  EXPECT_TRUE(UiSystem::Current().WasLiftedOver(button, 0.1));
  RunFrames(10);
  EXPECT_FALSE(UiSystem::Current().WasLiftedOver(button, 0.1));
}

TEST_F(UiTouch, AHoldLeavesOpenTheNodeItNamesUntilItEnds) {
  Node& open = AddButton();
  Watch(Add("{Rect: {size: 100, at: [200, 0]}, Button: {}, Image: {}}"));
  const Vec2 onShut = kMiddle + Vec2(200, 0);
  // Proves that the second button works at all before the hold shuts it.
  TapAt(onShut);
  ASSERT_EQ(Heard(), "press release click ");

  UiSystem::Current().HoldTouches(0.25, open);
  TapAt(onShut);
  EXPECT_EQ(Heard(), "") << "the hold kept nothing out";
  // The finger lands on the button's icon: children of the named node stay open with it.
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "press release click ") << "a touch on what lies on the node left open";

  // A later hold, while the first still runs, keeps it open; a hold after the first has ended does not.
  UiSystem::Current().HoldTouches(0.25);
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "press release click ");
  RunFrames(20);
  ASSERT_FALSE(UiSystem::Current().AreTouchesHeld());
  UiSystem::Current().HoldTouches(0.25);
  TapAt(kMiddle);
  EXPECT_EQ(Heard(), "");
}

// On a slow frame a quick second tap arrives with the one that closed the panel above, after it in the same frame.
TEST_F(UiTouch, ATouchAfterOneThatHeldTheTouchesInTheSameFrameReachesNothing) {
  AddButton();
  Node& panel = Add("{Rect: {anchor: Fill}, Button: {}, Image: {}}");
  // Closing the panel uncovers the button, so without the hold the second finger would press it
  // within the same frame.
  panel.Require<Button>().onClick.Add({&panel, [&panel] {
                                         panel.SetActive(false);
                                         UiSystem::Current().HoldTouches(0.25);
                                       }});
  Push(TouchEvent{Began, 0, kMiddle});
  Push(TouchEvent{Ended, 0, kMiddle});
  Push(TouchEvent{Began, 1, kMiddle});
  Touch(Ended, kMiddle, 1);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiTouch, KeysMoveAStickThatNoFingerHolds) {
  const auto& stick = Add("{Rect: {}, Image: {}, TouchStick: {radius: 50}}").Require<TouchStick>();
  Push(KeyEvent{Key::W, true});
  Push(KeyEvent{Key::Left, true});
  RunFrames(1);
  // Two keys at once do not push further than one: the diagonal has the length of the radius, 50 /
  // √2 = 35.36 along either axis.
  EXPECT_THAT(stick.thumbPosition, IsNear(Vec2(-35.36F, 35.36F), 0.01F));
  Push(KeyEvent{Key::W, false});
  Push(KeyEvent{Key::Left, false});
  RunFrames(1);
  EXPECT_EQ(stick.thumbPosition, Vec2(0));
}

TEST_F(UiTouch, KeysDriveAStickOnlyWhereAFingerWouldReachIt) {
  Node& area = Add(R"(
    children:
      area: {Rect: {anchor: FillLeft, size: 400}, Image: {}}
      stick: {Rect: {anchor: BottomLeft}, Image: {}, TouchStick: {touchArea: area}})");
  const auto& stick = area.Require<TouchStick>("stick");
  // The flag says whether the keys still move the stick. A cover that blocks touches over the
  // touch area stops them; one at the right edge does not.
  const std::pair<const char*, bool> covers[] = {
      {"Image: {}", false},
      {"Image: {blocksTouches: false}", true},
      {"{Rect: {anchor: Right, size: 200}, Image: {}}", true},
  };
  for (const auto& [yaml, drives] : covers) {
    Node& cover = Add(yaml);
    Push(KeyEvent{Key::D, true});
    RunFrames(1);
    EXPECT_EQ(stick.axisX.axisValue, drives ? 1 : 0) << yaml;
    EXPECT_EQ(stick.IsVisible(), drives) << yaml;
    // The key is let go before the next case, which has to start with the thumb at rest.
    Push(KeyEvent{Key::D, false});
    RunFrames(1);
    cover.DestroyNow();
  }

  // A panel that opens while a key is held lets go of the thumb at once, and closing it gives the keys it back.
  Push(KeyEvent{Key::W, true});
  RunFrames(1);
  EXPECT_EQ(stick.axisY.axisValue, 1);
  Node& panel = Add("Image: {}");
  RunFrames(1);
  EXPECT_EQ(stick.axisY.axisValue, 0);
  EXPECT_EQ(stick.thumbPosition, Vec2(0));
  panel.DestroyNow();
  RunFrames(1);
  EXPECT_EQ(stick.axisY.axisValue, 1);
}

}  // namespace
}  // namespace engine::ui
