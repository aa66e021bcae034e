#pragma once

#include <string_view>

#include "engine/core/content.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

namespace game {

/// Marks its node on the mini-map, with an arrow at the map's edge while it is far away.
/// Destroying the component takes both off the map.
class UIMapIcon3D : public engine::Component {
 public:
  /// Decides the colour of the edge arrow.
  enum class MapFlgType { Home, Mission, Mission_Vice, Enemy, Symbol };

  static void Describe(engine::Fields<UIMapIcon3D>& fields);

  /// Makes the icon from the picture of an item's name, or "gt" for the tutorial's goal.
  void SetUIMapIcon(std::string_view prop);

  void OnPhysicsStep() override;
  void OnDestroy() override;

  MapFlgType flgType = MapFlgType::Home;
  /// The icon blinks.
  bool isGlint = false;

 private:
  void InstantiateFlg();
  void InstantiateNavMark();
  void PlaceIcon();
  void RemoveMarks();

  engine::Asset<engine::Sprite> sprite;
  engine::Handle<engine::Node> icon;
  engine::Handle<engine::Node> navMark;
};

}  // namespace game
