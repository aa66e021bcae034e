#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// A dome of radius 1 above the horizon, followed by its clouds, in the order in which they are to be painted.
Asset<Mesh> BuildSky(Color horizon, Color zenith, int clouds);

}  // namespace engine
