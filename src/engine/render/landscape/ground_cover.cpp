/*
 * Grows small models tile by tile. Loading binds each growth to the landscape and looks up the
 * places to keep clear. Building a tile draws random spots, drops those that the growth's region,
 * its slope or the cleared places refuse, and merges the rest into one mesh.
 */
#include "engine/render/landscape/ground_cover.h"

#include <algorithm>

namespace engine {
namespace {

/// It begins to sink at this share of its range.
constexpr float kSinkFrom = 0.65F;

}  // namespace

void GroundCover::Growth::Describe(Fields<Growth>& fields) {
  fields.Extends<Region>().Add("model", &Growth::model).Add("density", &Growth::density).Add("scale", &Growth::scale);
  fields.Add("soft", &Growth::soft).Add("level", &Growth::level);
}

void GroundCover::Describe(Fields<GroundCover>& fields) {
  fields.Extends<TiledScenery>().Add("growths", &GroundCover::growths).Add("keepClear", &GroundCover::keepClear);
}

void GroundCover::OnLoaded() {
  if (!landscape || std::ranges::any_of(growths, std::logical_not(), &Growth::model)) {
    throw DataError(GetNode().Path() + ": ground cover needs a landscape, and a model for each growth");
  }
  for (Growth& growth : growths) growth.Bind(*landscape);
  cleared = landscape->PlacesNamed(keepClear);
  material.SetFloat("_SinkFrom", tiling.range * kSinkFrom);
}

Asset<Mesh> GroundCover::BuildTile(const Patch& patch) const {
  const float spacing = landscape->Heights()->spacing;
  const float side = spacing * static_cast<float>(patch.cells);
  // The seed is the tile's corner, so a tile that is built again gets the same copies.
  Random random(static_cast<std::uint64_t>(patch.corner.x) << 32U | static_cast<std::uint32_t>(patch.corner.y));
  std::vector<Mesh::Piece> pieces;
  std::vector<std::optional<Vec3>> softNormals;
  for (const Growth& growth : growths) {
    // On a side of 10 m, a density of 2.3 gives 2.3 copies: a draw of 0.8 makes that 3, one of 0.5
    // makes it 2. Thin growths thus still turn up in some tiles.
    const auto count = static_cast<int>(growth.density * side * side / 100 + random.Float());
    for (int i = 0; i < count; ++i) {
      Vec3 ground =
          landscape->Ground(Vec2(patch.corner) * spacing + Vec2{random.Float(0, side), random.Float(0, side)});
      const Vec3 normal = landscape->Normal(ground);
      // Tested before `level` replaces the height, so that height limits see the real ground. A
      // refused spot is not drawn again.
      if (growth.Depth(ground) <= 0 || !growth.AdmitsSlope(normal) || AnyContains(cleared, ground)) continue;
      ground.y = growth.level.value_or(ground.y);
      const Transform place{ground, AngleAxis(random.Float(0, 360), kUp),
                            Vec3(random.Float(growth.scale.x, growth.scale.y))};
      pieces.push_back({growth.model->mesh.get(), place.Matrix()});
      softNormals.push_back(growth.soft ? std::optional(normal) : std::nullopt);
    }
  }

  auto mesh = std::make_shared<Mesh>(Mesh::Combine(pieces, true));
  auto vertex = mesh->vertices.begin();
  // Walks the merged vertices piece by piece, which relies on Combine keeping the order of
  // `pieces`; `softNormals` has one entry for each of them.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (const auto end = vertex + std::ssize(pieces[i].mesh->vertices); vertex != end; ++vertex) {
      vertex->normal = softNormals[i].value_or(vertex->normal);
    }
  }
  return mesh;
}

}  // namespace engine
