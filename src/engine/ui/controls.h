#pragma once

#include <optional>
#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Sinks a little under the finger and dims its own image while it is not interactable.
/// A finger that slides on it drags nothing above it but a scroll view.
class Button : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  bool IsHeld() const { return finger && underFinger; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { underFinger = false; }
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { LetGo(); }

  bool interactable = true;
  bool sinks = true;
  Signal<> onClick;
  /// Every press is followed by one release: when that finger lifts, wherever it is, or the button is hidden.
  Signal<> onPress;
  Signal<> onRelease;

 private:
  void LetGo();

  std::optional<int> finger;
  bool underFinger = false;
};

/// Of the toggles below its node, exactly one stays on.
class ToggleGroup : public Component {};

class Toggle : public Component, public ClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return isOn; }
  /// A change tells `onChanged`, after the rest of its group has been switched off.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnLoaded() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;

  bool interactable = true;
  /// Active exactly while the toggle is on; may be empty.
  Handle<Node> onLook;
  /// Takes `onColor` or `offColor`; may be empty.
  Handle<Graphic> label;
  Color onColor = kWhite;
  Color offColor = kWhite;
  Signal<bool> onChanged;

 private:
  /// The other toggles of its group that are on.
  std::vector<Handle<Toggle>> Rivals() const;
  bool IsLastOfGroupOn() const;
  void Become(bool on, bool tell);
  void ShowState();

  bool isOn = false;
};

class Slider : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  float GetValue() const { return value; }
  /// Held within the range; a change tells `onChanged`.
  void SetValue(float value);
  float Min() const { return min; }
  float Max() const { return max; }
  void SetRange(float min, float max);

  void OnLoaded() override;
  void OnAfterFrame() override { ShowValue(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  bool wholeNumbers = false;
  Handle<Image> fill;
  Handle<Rect> knob;
  Signal<float> onChanged;

 private:
  float Allowed(float wanted) const;
  /// Where the knob's centre can go within `box`.
  Box2 Travel(Box2 box) const;
  void ShowValue();

  float value = 0;
  float min = 0;
  float max = 1;
};

/// One line of typed text.
class TextField : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TextField>& fields);
  /// Whether keys are going into a text field, and so should not steer the game.
  static bool IsAnyFocused();

  const std::string& GetText() const { return text; }
  /// A change tells `onChanged`.
  void SetText(std::string text);

  void OnLoaded() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

  Handle<Text> label;
  /// Active while the field is empty and not being typed into; may be empty.
  Handle<Node> placeholder;
  int maxLength = 64;
  bool digitsOnly = false;
  Signal<std::string> onChanged;

 private:
  bool IsFocused() const;
  void TakeKeys();
  void ShowText();

  std::string text;
};

/// Lets `content` be dragged within this node's rectangle, with inertia. A cell that handles drags itself
/// can pass them on by calling the drag handlers.
class ScrollView : public Component, public DragHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  /// 1 at the top, 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// 0 at the left, 1 at the right.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnAfterFrame() override;
  void OnDisable() override;

  Handle<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  /// Shows the vertical position, while there is anything to scroll; may be empty.
  Handle<Rect> thumb;

 private:
  struct Grip {
    int fingerId = 0;
    /// From the finger to the content's pivot.
    Vec2 offset{0};
  };

  /// The local positions at which the content leaves no gap in the view.
  Box2 Range() const;
  /// 0 at the range's least end along `axis`, 1 at the other.
  float Share(int axis, float whenFixed) const;
  void SetShare(int axis, float share);
  Vec2 ContentPosition() const;
  void MoveContent(Vec2 position);
  void Glide(float seconds);
  void ShowThumb();

  std::optional<Grip> grip;
  Vec2 velocity{0};
  Vec2 lastPosition{0};
};

}  // namespace engine::ui
