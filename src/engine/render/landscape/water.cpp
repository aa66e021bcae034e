/*
 * Makes the water tiles that TiledScenery asks for: a flat grid at the water level, coloured by
 * the depth of the ground below. OnLoaded checks the data that the later arithmetic relies on and
 * sets up the material. HeightRange rules out tiles that are dry throughout, and BuildTile leaves
 * out the dry triangles of the rest.
 */
#include "engine/render/landscape/water.h"

#include <algorithm>

#include "engine/render/landscape/noise.h"
#include "engine/render/mesh_builder.h"

namespace engine {

void Water::Tint::Describe(Fields<Tint>& fields) { fields.Extends<Region>().Add("color", &Tint::color); }

void Water::Describe(Fields<Water>& fields) {
  fields.Extends<TiledScenery>().Add("level", &Water::level).Add("colors", &Water::colors).Add("depth", &Water::depth);
  fields.Add("foamDepth", &Water::foamDepth)
      .Add("foam", &Water::foam)
      .Add("swell", &Water::swell)
      .Add("tints", &Water::tints);
}

void Water::OnLoaded() {
  // ColorOver divides by `depth` and takes 1 from the number of colours, so neither may be 0.
  if (!landscape || colors.empty() || depth <= 0 || foamDepth <= 0) {
    throw DataError(GetNode().Path() + ": water needs a landscape, colours and depths above 0");
  }
  for (Tint& tint : tints) tint.Bind(*landscape);
  material.shader = "Water";
  material.color = foam;
  // This also sets the queue and turns depth writing off, so the lines that override both must
  // come after it.
  material.SetBlend(Material::Blend::Alpha);
  // Before all else that is see-through, and with depth, so that what lies under it does not show on top.
  material.renderQueue = Material::kTransparentQueue - 1;
  material.SetInt("_ZWrite", 1);
  material.SetFloat("_FoamDepth", foamDepth);
  material.SetFloat("_Swell", swell);
}

std::optional<Vec2> Water::HeightRange(Vec2 ground) const {
  return ground.x > level + swell ? std::nullopt : std::optional(Vec2(level));
}

Color Water::ColorOver(Vec3 ground) const {
  // With three colours, a depth of 4 and ground 3 below the level, this is 0.75 * 2 = 1.5, halfway
  // between the second and the third. At full depth `from` is the last colour, and the min below
  // keeps its neighbour within the list.
  const float place = Clamp01((level - ground.y) / depth) * static_cast<float>(colors.size() - 1);
  const auto from = static_cast<std::size_t>(place);
  Color color = Lerp(colors[from], colors[std::min(from + 1, colors.size() - 1)], glm::fract(place));
  for (const Tint& tint : tints) color = Lerp(color, tint.color, tint.Depth(ground));
  return color;
}

Asset<Mesh> Water::BuildTile(const Patch& patch) const {
  auto mesh = std::make_shared<Mesh>();
  const auto side = static_cast<std::uint32_t>(patch.cells / patch.step + 1);
  for (std::uint32_t i = 0; i < side * side; ++i) {
    const IVec2 point = patch.corner + IVec2(i % side, i / side) * patch.step;
    const Vec3 ground = FacetCorner(point);
    // The normal is no direction here: x holds the depth of the water, negative over dry ground,
    // and z a noise value.
    mesh->vertices.push_back({.position = {ground.x, level, ground.z},
                              .normal = {level - ground.y, 0, CellNoise(point, 5)},
                              .color = ToBytes(ColorOver(ground))});
  }
  const auto add = [&](std::initializer_list<std::uint32_t> corners) {
    const auto wet = [&](std::uint32_t corner) { return mesh->vertices[corner].normal.x > -swell; };
    // One wet corner is enough, so the surface runs on into the shore instead of stopping short of
    // it.
    if (std::ranges::any_of(corners, wet)) mesh->indices.insert(mesh->indices.end(), corners);
  };
  for (std::uint32_t i = 0; i < side * (side - 1); ++i) {
    if (i % side == side - 1) continue;
    add({i + side, i + 1, i});
    add({i + 1, i + side, i + side + 1});
  }
  return mesh;
}

}  // namespace engine
