#pragma once

#include "engine/render/landscape/landscape.h"
#include "engine/scene/component.h"

namespace engine {

/// An unseen wall along the outlines of a landscape's place. Its node is the landscape's origin.
class Boundary : public Component {
 public:
  static void Describe(Fields<Boundary>& fields);

  void OnLoaded() override;
  void OnCreate() override;

 private:
  Asset<Landscape> landscape;
  Value place;
  /// The heights of its foot and its top.
  Vec2 height{-10, 50};
};

}  // namespace engine
