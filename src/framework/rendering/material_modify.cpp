/*
 * Turns a rendering mode into blend factors, depth writing, shader keywords and a render queue,
 * all set together on the material. The mode's number picks a row of one table, so the enum and
 * the table must keep the same order and length.
 */
#include "framework/rendering/material_modify.h"

#include <array>

#include "engine/render/material.h"

namespace game {
namespace {

using engine::BlendFactor;
using engine::Material;

struct Blending {
  BlendFactor source;
  BlendFactor destination;
  // Off for the two see-through modes, so that they do not hide what is drawn behind them later.
  bool writesDepth;
  int renderQueue;
};

constexpr int kCutoutQueue = 2450;

/// In the order of `RenderingMode`.
constexpr std::array<Blending, 4> kBlendings{{
    {BlendFactor::One, BlendFactor::Zero, true, Material::kOpaqueQueue},
    {BlendFactor::One, BlendFactor::Zero, true, kCutoutQueue},
    {BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha, false, Material::kTransparentQueue},
    {BlendFactor::One, BlendFactor::OneMinusSourceAlpha, false, Material::kTransparentQueue},
}};

}  // namespace

void MaterialModify::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
  material.SetInt("_Mode", static_cast<int>(mode));
  if (static_cast<std::size_t>(mode) >= kBlendings.size()) return;

  const Blending& blending = kBlendings[static_cast<std::size_t>(mode)];
  material.SetInt("_SrcBlend", static_cast<int>(blending.source));
  material.SetInt("_DstBlend", static_cast<int>(blending.destination));
  material.SetInt("_ZWrite", blending.writesDepth ? 1 : 0);
  // Each keyword is set or cleared on every switch. Opaque clears all three, so a material that
  // returns from Fade keeps no trace of it.
  material.SetKeyword("_ALPHATEST_ON", mode == RenderingMode::Cutout);
  material.SetKeyword("_ALPHABLEND_ON", mode == RenderingMode::Fade);
  material.SetKeyword("_ALPHAPREMULTIPLY_ON", mode == RenderingMode::Transparent);
  material.renderQueue = blending.renderQueue;
}

}  // namespace game
