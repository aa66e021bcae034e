#pragma once

#include <optional>

#include "engine/core/positive.h"

namespace engine::nav {

/// What counts as walkable on a surface.
struct BakeRules {
  Positive agentRadius{0.5F};
  Positive agentHeight{2};
  Positive stepHeight{0.5F};
  Positive slopeLimitDegrees{50};
  std::optional<float> minHeight;
};

}  // namespace engine::nav
