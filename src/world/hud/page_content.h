#pragma once

#include "engine/scene/component.h"

namespace game {

/// Three bars that show hit points, hunger and thirst as they were when the page last became active.
class PageContent_2 : public engine::Component {
 public:
  static void Describe(engine::Fields<PageContent_2>& fields);

  void OnEnable() override;

 private:
  /// Each has the children "value" and "progress".
  engine::Handle<engine::Node> hpProgress, foodProgress, moistrueProgress;
};

}  // namespace game
