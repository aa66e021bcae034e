#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Rect;
class Text;
}  // namespace engine::ui

namespace game {

/// A marker on the screen over something in the world, with its distance. It stays within the middle of the screen,
/// and points with an arrow while its target is outside that or behind the camera.
class ScreenUITrace : public engine::Component {
 public:
  static void Describe(engine::Fields<ScreenUITrace>& fields);

  void Init(engine::Node& target, engine::Camera& camera);

  void OnAfterFrame() override;

 private:
  /// Shows the arrow unless the marker stands on its target's point `seen`, and turns it that way.
  void PointAt(engine::Vec3 seen, bool isBehind);
  /// Where the story dialog's window and its narrator stand while one is read, in pixels.
  static std::vector<engine::Box2> StoryWindow();

  /// Turns about the marker's middle; its tip is what shows.
  engine::Handle<engine::Node> arrow;
  engine::Handle<engine::ui::Rect> arrowTip;
  engine::Handle<engine::ui::Text> disText;
  engine::Handle<engine::Node> targetSprite3D;
  engine::Handle<engine::Camera> playerCamera;
};

}  // namespace game
