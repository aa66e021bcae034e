/*
 * Turns a landscape's heights and coats into tile meshes and answers how high the ground is. A
 * tile is first sampled on a grid, with one depth per coat at each corner, and then painted as two
 * triangles per cell. Each triangle is cut along the lines where a coat's depth crosses zero, and
 * the pieces go to the mesh builder in their own colours. Edges on the tile's border also get a
 * skirt in the colour that painting returned.
 */
#include "engine/render/terrain.h"

#include <algorithm>

#include "engine/render/landscape/noise.h"
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

/// Tiles hang a skirt this many cells deep from their edges, which closes the gaps between fine and coarse ones.
constexpr float kSkirtCells = 0.6F;

/// A corner of the ground with its depth in the region of each coat.
struct Sample {
  Vec3 position;
  std::vector<float> depths;
};

/// Paints one facet, cutting it along the sharp edges of coats, so that roads and shores do not follow the grid.
class FacetPainter {
 public:
  // Both references are kept, so the coats and the builder must outlive the painter.
  FacetPainter(const std::vector<Landscape::Coat>& coats, MeshBuilder& builder) : coats(coats), builder(builder) {}

  /// Gives the colour of the facet's last piece.
  Color Paint(const std::array<const Sample*, 3>& facet, float shade) {
    // These pointers are read by `At` while the pieces are emitted, so the samples must stay in
    // place until `Paint` returns.
    corners = facet;
    const Vec3 origin = corners[0]->position;
    const Vec3 normal = glm::normalize(glm::cross(corners[1]->position - origin, corners[2]->position - origin));
    pieces.assign(1, {{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}});
    // Coats apply in list order, so a later one covers an earlier one. One that is above zero at
    // no corner is skipped.
    for (std::size_t i = 0; i < coats.size(); ++i) {
      const Vec3 depths(corners[0]->depths[i], corners[1]->depths[i], corners[2]->depths[i]);
      if (std::max({depths.x, depths.y, depths.z}) > 0 && coats[i].AdmitsSlope(normal)) Apply(coats[i], depths, shade);
    }
    for (const Piece& piece : pieces) {
      // A fan is enough, because cutting a triangle along straight lines leaves convex pieces.
      for (std::size_t i = 2; i < piece.outline.size(); ++i) {
        builder.AddTriangle({At(piece.outline[0]), At(piece.outline[i - 1]), At(piece.outline[i])}, piece.color,
                            piece.glow);
      }
    }
    return pieces.back().color;
  }

 private:
  struct Piece {
    /// Each point is given by the weights of the facet's corners.
    std::vector<Vec3> outline;
    Color color = kWhite;
    float glow = 0;
  };

  MeshBuilder::Corner At(Vec3 weights) const {
    return {corners[0]->position * weights.x + corners[1]->position * weights.y + corners[2]->position * weights.z};
  }

  // Keeps the part of the outline where the interpolated depth is above zero. With depths (2, -1,
  // -1) the cuts lie two thirds of the way from corner 0 to the others, which leaves a triangle;
  // the negated depths give the remaining quad.
  static std::vector<Vec3> Clip(const std::vector<Vec3>& outline, Vec3 depths) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec3& next = outline[(i + 1) % outline.size()];
      const float here = glm::dot(outline[i], depths);
      const float there = glm::dot(next, depths);
      if (here > 0) kept.push_back(outline[i]);
      // The signs differ here, so the divisor cannot be zero.
      if ((here > 0) != (there > 0)) kept.push_back(glm::mix(outline[i], next, here / (here - there)));
    }
    return kept;
  }

  void Apply(const Landscape::Coat& coat, Vec3 depths, float shade) {
    const Color color = coat.color * (1 + coat.vary * shade);
    // A blended coat has no sharp edge: it tints every piece without cutting. A mean depth of 1
    // with a blend of 4 gives a quarter of the coat's alpha.
    if (coat.blend > 0) {
      const float cover = coat.color.a * Clamp01((depths.x + depths.y + depths.z) / 3 / coat.blend);
      for (Piece& piece : pieces) Cover(piece, color, coat.glow, cover);
      return;
    }
    // An opaque coat over the whole facet hides all earlier pieces, so they are merged into one to
    // save triangles.
    if (coat.color.a >= 1 && std::min({depths.x, depths.y, depths.z}) > 0) {
      pieces.assign(1, {{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}});
    }
    // The count is fixed beforehand, since pieces appended in the loop already wear this coat.
    for (std::size_t i = 0, count = pieces.size(); i < count; ++i) {
      Piece inside{Clip(pieces[i].outline, depths), pieces[i].color, pieces[i].glow};
      if (inside.outline.empty()) continue;
      Cover(inside, color, coat.glow, coat.color.a);
      // What lies outside keeps its old colour. If nothing is left outside, the inside piece takes
      // its slot, so no empty piece remains.
      pieces[i].outline = Clip(pieces[i].outline, -depths);
      (pieces[i].outline.empty() ? pieces[i] : pieces.emplace_back()) = std::move(inside);
    }
  }

  static void Cover(Piece& piece, Color color, float glow, float cover) {
    piece.color = Lerp(piece.color, color, cover).WithAlpha(1);
    piece.glow = Lerp(piece.glow, glow, cover);
  }

  const std::vector<Landscape::Coat>& coats;
  MeshBuilder& builder;
  std::array<const Sample*, 3> corners{};
  std::vector<Piece> pieces;
};

}  // namespace

void Terrain::Describe(Fields<Terrain>& fields) {
  fields.Extends<TiledScenery>().Add("hiddenBelow", &Terrain::hiddenBelow);
}

const std::shared_ptr<const HeightField>& Terrain::Heights() const {
  // Gives the returned reference something lasting to refer to when there is no landscape.
  static const std::shared_ptr<const HeightField> kNone;
  return landscape ? landscape->Heights() : kNone;
}

float Terrain::HeightAt(Vec3 point) const {
  const Vec3 origin = GetNode().Position();
  return origin.y + (landscape ? landscape->Ground({point.x - origin.x, point.z - origin.z}).y : 0);
}

std::optional<float> Terrain::GroundAt(Vec3 point) const {
  const Vec3 local = point - GetNode().Position();
  // The landscape is tested first because `Heights` is null without one.
  if (!landscape || !Box2{Vec2(0), Vec2(Heights()->Extent())}.Contains({local.x, local.z})) return std::nullopt;
  return HeightAt(point);
}

std::optional<Vec2> Terrain::HeightRange(Vec2 ground) const {
  return ground.y < hiddenBelow ? std::nullopt : std::optional(ground);
}

// A patch of 32 cells with step 4 gives 8 by 8 cells and 81 samples. The samples are complete
// before facets point into them, as growing the vector would move them.
Asset<Mesh> Terrain::BuildTile(const Patch& patch) const {
  const int cells = patch.cells / patch.step;
  std::vector<Sample> samples;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      Sample& sample = samples.emplace_back(Sample{FacetCorner(patch.corner + IVec2(x, z) * patch.step)});
      sample.depths.reserve(landscape->Coats().size());
      for (const Landscape::Coat& coat : landscape->Coats()) sample.depths.push_back(coat.Depth(sample.position));
    }
  }

  MeshBuilder builder;
  FacetPainter painter(landscape->Coats(), builder);
  const Vec3 drop = kDown * kSkirtCells * Heights()->spacing * static_cast<float>(patch.step);
  const auto addFacet = [&](std::array<IVec2, 3> points, float shade) {
    std::array<const Sample*, 3> facet{};
    std::ranges::transform(points, facet.begin(),
                           [&](IVec2 point) { return &samples[point.y * (cells + 1) + point.x]; });
    // One corner at or above the limit keeps the whole facet, so the ground continues down past
    // the limit.
    if (std::ranges::all_of(facet, [this](const Sample* sample) { return sample->position.y < hiddenBelow; })) return;
    const Color color = painter.Paint(facet, shade);
    for (std::size_t from = 0, to = 1; from < 3; to = (++from + 1) % 3) {
      const IVec2 sum = points[from] + points[to];
      // Only an edge with both ends on the same border passes: with 8 cells, 8 + 8 = 16 does, 7 +
      // 8 = 15 does not.
      if (sum.x % (2 * cells) != 0 && sum.y % (2 * cells) != 0) continue;
      const Vec3 a = facet[from]->position;
      const Vec3 b = facet[to]->position;
      // The edge is reversed so that the skirt winds consistently with its facet. With spacing 1
      // and step 4 its tip hangs 4.8 below the edge's middle.
      builder.AddTriangle({{{b}, {a}, {(a + b) / 2.0F + drop * 2.0F}}}, color);
    }
  };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const IVec2 cell = patch.corner + IVec2(x, z) * patch.step;
      // Both facets are wound so that their normals point up, which the slope test in `Paint`
      // sees.
      addFacet({{{x, z}, {x, z + 1}, {x + 1, z}}}, CellNoise(cell, 3));
      addFacet({{{x + 1, z}, {x, z + 1}, {x + 1, z + 1}}}, CellNoise(cell, 4));
    }
  }
  return builder.Finish();
}

}  // namespace engine
