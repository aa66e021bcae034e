#pragma once

namespace engine {
class Material;
}

namespace game {

/// Switches how a material blends, so that objects and creatures can fade out and back in.
struct MaterialModify {
  enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

  static void SetMaterialRenderingMode(engine::Material& material, RenderingMode mode);
};

}  // namespace game
