#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// Where a place in the world lies on a map picture, whose width and height each stand for 1000 m.
engine::Vec2 OnMap(engine::Vec3 place, engine::Vec2 pictureSize);
/// Turns an upward arrow on a map the way the player, or his mount, faces.
void PointLikePlayer(engine::Node& arrow);
/// Puts a copy of the template "UI/landmark" on a map for the camp and for each teleport pad.
/// `origin` is where the world's origin lies, from the picture's pivot.
void MarkLandmarks(engine::ui::Rect& picture, engine::Vec2 origin);

/// The same for each spawner, with the picture of its chief kind of creature.
void MarkHabitats(engine::ui::Rect& picture, engine::Vec2 origin);

/// The mini-map. Its picture scrolls under a fixed centre, where the player's arrow turns.
class SmallMap : public engine::Component {
 public:
  static void Describe(engine::Fields<SmallMap>& fields);

  /// In the space of `map_img`.
  engine::Vec3 PlaceOnPicture(engine::Vec3 place) const;
  void ShowMap();
  void CloseMap();

  void OnFirstFrame() override;
  void OnAfterFrame() override;

  engine::Handle<engine::ui::Rect> map_img;
  /// The parent of the player's arrow and of the edge arrows.
  engine::Handle<engine::Node> center;

 private:
  void ShowArea();

  engine::Handle<engine::Node> player_img;
  /// The sketch that stands for any boss area, with a child "boss".
  engine::Handle<engine::Node> areaPlan;
};

/// An arrow at the mini-map's edge that points to an icon too far away to be on it.
class NavMark : public engine::Component {
 public:
  void OnAfterFrame() override;

  engine::Handle<engine::Node> target;
};

}  // namespace game
