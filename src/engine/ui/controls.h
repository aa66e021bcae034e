#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// Sinks a little under the finger and dims its own image while it is not interactable.
class Button : public Component, public PressHandler, public ClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  void OnPointerClick(const PointerEvent& event) override;

  bool interactable = true;
  Signal<> onClick;
};

/// Of the toggles below its node, exactly one stays on.
class ToggleGroup : public Component {};

class Toggle : public Component, public ClickHandler {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const;
  /// A change tells `onChanged`, after the rest of its group has been switched off.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  bool interactable = true;
  /// Active exactly while the toggle is on; may be empty.
  Handle<Node> onLook;
  Signal<bool> onChanged;
};

class Slider : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  float GetValue() const;
  /// Held within the range; a change tells `onChanged`.
  void SetValue(float value);
  float Min() const;
  float Max() const;
  void SetRange(float min, float max);

  bool wholeNumbers = false;
  Handle<Image> fill;
  Handle<Rect> knob;
  Signal<float> onChanged;
};

/// One line of typed text.
class TextField : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TextField>& fields);
  /// Whether keys are going into a text field, and so should not steer the game.
  static bool IsAnyFocused();

  const std::string& GetText() const;
  /// A change tells `onChanged`.
  void SetText(std::string text);

  void OnPointerClick(const PointerEvent& event) override;

  Handle<Text> label;
  Signal<std::string> onChanged;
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

  Handle<Rect> content;
  bool horizontal = false;
  bool vertical = true;
};

}  // namespace engine::ui
