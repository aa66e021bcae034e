#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace game {

struct KnapsackData;

/// The contents of a treasure chest. They are drawn when it is first opened and are never saved.
class MainBoxAssets : public engine::Component {
 public:
  MainBoxAssets();

  /// Fills the chest with two to five prizes.
  void InitMainBoxData();

  /// Never null. It has no slots until the chest is filled, and the chest's reset takes them away again.
  std::shared_ptr<KnapsackData> knapsackData;
};

}  // namespace game
