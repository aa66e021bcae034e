#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;

/// Marks the mesh renderer on its node as one that can be outlined.
class OutlineMarker : public Component {
 public:
  bool hidden = false;
  /// Its own colour, in place of the effect's.
  std::optional<Color> color;
};

/// On a camera: outlines the registered markers that are not hidden, while it is switched on.
class OutlineEffect : public Component {
 public:
  static void Describe(Fields<OutlineEffect>& fields);

  void Register(OutlineMarker& marker);
  void Unregister(OutlineMarker& marker);
  bool IsRegistered(const OutlineMarker& marker) const;

  /// The running renderers to outline.
  std::vector<MeshRenderer*> Outlined() const;
  /// The colour of an outlined renderer's line.
  Color ColorOf(const MeshRenderer& renderer) const;

  Color color = kWhite;
  float widthPixels = 3;

 private:
  std::vector<Handle<OutlineMarker>> markers;
};

}  // namespace engine
