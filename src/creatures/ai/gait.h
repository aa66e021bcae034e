#pragma once

#include "engine/scene/component.h"

namespace game {

/// The ground speeds at which a body's walk and run keep its feet in place. They follow from the length of its legs
/// and the sweep of its clips, not from how fast its kind moves. In content, on the kind's body:
/// `Gait: {walk: 1.9, run: 7.2}`.
class Gait : public engine::Component {
 public:
  static void Describe(engine::Fields<Gait>& fields);

  float walk = 0;
  float run = 0;
};

}  // namespace game
