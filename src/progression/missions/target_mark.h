#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game {

class UIMapIcon3D;
enum class TraceType;

/// Shows the player the way to one thing in the world: an icon on the mini-map and a trace on the screen.
class TargetMark {
 public:
  /// Takes the mark off its old target and puts it on `node`, which may be null.
  void MoveTo(engine::Node* node, TraceType trace, std::string_view icon);
  void Clear();
  /// Leaves the icon on the map.
  void RemoveTrace();
  engine::Node* Target() const { return target; }

 private:
  engine::Handle<engine::Node> target;
  engine::Handle<UIMapIcon3D> mapIcon;
};

}  // namespace game
