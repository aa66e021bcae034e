#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

/// An on-screen stick: its node's image is the base, and a finger drags the thumb.
/// While no finger holds it, WASD and the arrow keys do, where a finger could reach it.
class TouchStick : public Component, public PressHandler, public DragHandler {
 public:
  struct Axis {
    /// -1 to 1.
    float axisValue = 0;
    /// Deflections up to this share of the radius count as none.
    float deadZone = 0;
    bool enabled = true;
  };

  static void Describe(Fields<TouchStick>& fields);

  /// Shows or hides base and thumb together.
  void SetVisible(bool visible);
  bool IsVisible() const { return visible; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  void OnFrame() override;
  /// Lets go of the thumb.
  void OnDisable() override;

  Axis axisX, axisY;
  /// The finger's offset from where it pressed, in canvas units: rounded down and at most `radius` long.
  Vec2 thumbPosition{0};
  float radius = 65;
  Handle<Image> thumb;
  /// When set, the stick is dynamic: a press anywhere on this graphic shows it there, and it hides on release.
  Handle<Graphic> touchArea;

 protected:
  /// Every frame, and once more on release, when the axes have their new values.
  virtual void OnStickUpdated() {}
  virtual void OnReleased() {}
  virtual void OnVisibilityChanged(bool /*visible*/) {}

 private:
  void SetDeadZone(float share) { axisX.deadZone = axisY.deadZone = share; }
  void WatchTouchArea();
  bool CanBeReached();
  void FollowKeys();
  void MoveThumb(Vec2 offset);
  void UpdateAxes();
  void Release();

  std::optional<int> finger;
  /// Where a dynamic stick stood before a press fetched it.
  std::optional<Vec2> restPosition;
  bool heldByKeys = false;
  bool watchesTouchArea = false;
  bool visible = true;
};

}  // namespace engine::ui
