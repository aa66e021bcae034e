// Without a graphics card every instruction for a pixel counts, so light is worked out once for each facet.
#pragma once

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Faceted, lit and fogged meshes. The variant SHADOWED reads the shadow map.
extern const ShaderSource kSurfaceShader;
/// Meshes in one colour, shifted on the screen: depth passes and outlines.
extern const ShaderSource kSilhouetteShader;
extern const ShaderSource kSkyShader;
/// A vertex's `normal.x` is the depth of the water under it.
extern const ShaderSource kWaterShader;
/// Variants: PLAIN without a picture, PICTURE, GREY and HOLE.
extern const ShaderSource kQuadShader;

}  // namespace engine::gl
