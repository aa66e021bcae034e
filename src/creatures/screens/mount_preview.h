#pragma once

#include "engine/scene/node.h"

namespace game {

/// On a mount's preview rig: scales and centres the model, so that one camera frames every kind as it turns.
class MountPreview : public engine::Component {
 public:
  static void Describe(engine::Fields<MountPreview>& fields);

  void OnLoaded() override;

 private:
  engine::Handle<engine::Node> model;
};

}  // namespace game
