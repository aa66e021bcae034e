/*
 * Bakes one tile of a navigation mesh with Recast and adds it to a Detour mesh. Bake runs four
 * steps and stops at the first failure: solids are drawn into a height field, its floors are
 * filtered, cut and eroded, the floors become polygons, and the polygons become Detour data. Each
 * step reads what the one before left in the members, so their order is fixed. The work covers a
 * border round the tile, so that solids just outside count at its edges.
 */
#include "engine/nav/tile_baker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"

namespace engine::nav {
namespace {

using physics::Box;
using physics::Convex;
using physics::Triangle;

constexpr float kCellHeight = 0.1F;
/// Anything thinner could stand between the middles of two cells and be missed.
constexpr float kThinnestHalf = kCellSize * 0.75F;
/// In cells.
constexpr float kOutlineError = 1.3F;
constexpr int kLongestEdge = 32;
// Recast drops regions smaller than this, 64 cells being 8 by 8, but keeps those that touch the
// border, as the rest may lie in the next tile.
constexpr int kSmallestIsland = 64;
constexpr int kMergedRegion = 400;
/// In metres. Heights need only be near enough to find the real ground from.
constexpr float kDetailSpacing = 2;
constexpr float kDetailError = 0.3F;

int RadiusInCells(const BakeRules& rules) { return static_cast<int>(std::ceil(rules.agentRadius / kCellSize)); }
// Erosion also eats inwards from the edge of the grid; the border takes that loss, with 3 cells to
// spare. A radius of 2.1 cells counts as 3, so the border is 6.
int BorderInCells(const BakeRules& rules) { return RadiusInCells(rules) + 3; }

Box Thickened(Box box) {
  for (int axis = 0; axis < 3; ++axis) {
    // An axis less than 30 degrees off the level is widened to at least 1.5 cells in all. Steeper
    // ones are left alone, so a thin floor slab stays thin.
    const bool level = std::abs(glm::mat3_cast(box.rotation)[axis].y) < 0.5F;
    if (level) box.halfSize[axis] = std::max(box.halfSize[axis], kThinnestHalf);
  }
  return box;
}

/// Turns solids into columns of cells, the cells' free tops into regions, and those into polygons.
class TileBaker {
 public:
  // Headroom is rounded up, climb to the nearest level of 0.1 m: a height of 1.75 m takes 18
  // levels, a step of 0.44 m takes 4.
  TileBaker(const TileSource& source, const BakeRules& rules)
      : source(source),
        rules(rules),
        area(physics::Grown(source.bounds, {TileBorder(rules), 0, TileBorder(rules)})),
        side(kTileCells + 2 * BorderInCells(rules)),
        headroom(static_cast<int>(std::ceil(rules.agentHeight / kCellHeight))),
        climb(static_cast<int>(std::round(rules.stepHeight / kCellHeight))),
        minNormalY(std::cos(rules.slopeLimitDegrees * kDegToRad)) {}

  bool Bake(dtNavMesh& mesh) { return Rasterize() && FindWalkable() && MakePolygons() && AddTo(mesh); }

 private:
  unsigned char AreaOf(Vec3 normal) const { return normal.y >= minNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA; }

  bool Rasterize() {
    if (!rcCreateHeightfield(&context, columns, side, side, &area.min.x, &area.max.x, kCellSize, kCellHeight)) {
      return false;
    }
    std::vector<Convex> pieces;
    for (const physics::Shape* solid : source.solids) solid->CollectPieces(area, pieces);
    for (const Convex& piece : pieces) {
      if (const auto* triangle = std::get_if<Triangle>(&piece)) {
        const auto& [a, b, c] = *triangle;
        // The closing 1 lets a walkable area win where the tops of two merged spans differ by at
        // most one level.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, AreaOf(triangle->Normal()), columns, 1);
      } else if (const auto* box = std::get_if<Box>(&piece)) {
        Fill(Thickened(*box));
      } else {
        const auto& capsule = std::get<physics::Capsule>(piece);
        Fill(physics::Capsule{capsule.a, capsule.b, std::max(capsule.radius, kThinnestHalf)});
      }
    }
    return true;
  }

  /// Fills the solid through and through: its mere skin would leave a walkable floor inside every rock.
  void Fill(const Convex& solid) {
    // A metre more above and below makes both rays start outside the solid.
    const Bounds bounds = physics::Grown(physics::BoundsOf(solid), kUp);
    const auto cellAt = [&](float offset) {
      return static_cast<int>(std::clamp(offset / kCellSize, 0.0F, static_cast<float>(side - 1)));
    };
    const auto levelAt = [&](float y) {
      return static_cast<unsigned short>(std::clamp<float>((y - area.min.y) / kCellHeight, 0, RC_SPAN_MAX_HEIGHT - 1));
    };
    for (int z = cellAt(bounds.min.z - area.min.z); z <= cellAt(bounds.max.z - area.min.z); ++z) {
      for (int x = cellAt(bounds.min.x - area.min.x); x <= cellAt(bounds.max.x - area.min.x); ++x) {
        const Vec3 cell = Flat(area.min + (Vec3(x, 0, z) + 0.5F) * kCellSize);
        // A convex piece meets a column in one stretch, so one ray down and one up find both its
        // ends.
        const auto top = physics::Cast(solid, {cell + kUp * bounds.max.y, kDown}, bounds.Size().y);
        const auto bottom = top ? physics::Cast(solid, {cell + kUp * bounds.min.y, kUp}, bounds.Size().y) : top;
        if (!bottom || top->point.y < area.min.y || bottom->point.y > area.max.y) continue;
        // With the area's bottom at 0, a stretch from 1.25 to 1.85 m fills levels 12 to 18. The
        // added one gives even the thinnest slab some height.
        rcAddSpan(&context, columns, x, z, levelAt(bottom->point.y), levelAt(top->point.y) + 1, AreaOf(top->normal), 1);
      }
    }
  }

  bool FindWalkable() {
    rcFilterLowHangingWalkableObstacles(&context, climb, columns);
    rcFilterWalkableLowHeightSpans(&context, headroom, columns);
    if (!rcBuildCompactHeightfield(&context, headroom, climb, columns, floors)) return false;
    if (rules.minHeight) {
      const Vec3 surface{area.max.x, *rules.minHeight, area.max.z};
      rcMarkBoxArea(&context, &area.min.x, &surface.x, RC_NULL_AREA, floors);
    }
    // Cuts come before the erosion, which then keeps an agent's radius clear of them as of a wall.
    for (const Box& cut : source.cuts) Cut(Thickened(cut));
    return rcErodeWalkableArea(&context, RadiusInCells(rules), floors);
  }

  void Cut(const Box& box) {
    const auto corner = [&](float x, float z) { return box.center + box.rotation * (box.halfSize * Vec3(x, 0, z)); };
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    // Floors too close beneath the box to stand on go as well: for a box from 1 to 2 m, an agent
    // of 1.8 m and a step of 0.4 m, those from -0.8 to 2.4 m.
    rcMarkConvexPolyArea(&context, &corners[0].x, corners.size(), box.center.y - box.halfSize.y - rules.agentHeight,
                         box.center.y + box.halfSize.y + rules.stepHeight, RC_NULL_AREA, floors);
  }

  bool MakePolygons() {
    rcContourSet outlines;
    // The detail mesh is tested first because it is dereferenced below. A tile without outlines
    // succeeds with no polygons.
    return detail && rcBuildDistanceField(&context, floors) &&
           rcBuildRegions(&context, floors, BorderInCells(rules), kSmallestIsland, kMergedRegion) &&
           rcBuildContours(&context, floors, kOutlineError, kLongestEdge, outlines) &&
           (outlines.nconts == 0 ||
            (rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) &&
             rcBuildPolyMeshDetail(&context, polygons, floors, kDetailSpacing, kDetailError, *detail)));
  }

  bool AddTo(dtNavMesh& mesh) {
    if (polygons.npolys == 0) return true;
    // A polygon without a flag passes no filter.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = rules.agentHeight;
    params.walkableRadius = rules.agentRadius;
    // Two tiles may each straighten their common edge differently; a generous climb still joins them.
    params.walkableClimb = rules.agentHeight / 2;
    params.tileX = source.index.x;
    params.tileY = source.index.y;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    // On success the mesh owns the data and frees it with the tile; when the tile is refused, it
    // is still ours to free.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
  }

  const TileSource& source;
  const BakeRules& rules;
  Bounds area;
  int side;
  int headroom;
  int climb;
  float minNormalY;

  rcContext context{false};
  rcHeightfield columns;
  rcCompactHeightfield floors;
  rcPolyMesh polygons;
  std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)> detail{rcAllocPolyMeshDetail(),
                                                                            &rcFreePolyMeshDetail};
};

}  // namespace

float TileBorder(const BakeRules& rules) { return static_cast<float>(BorderInCells(rules)) * kCellSize; }

// No solids means no floor, which is no fault. The tile's place in the mesh must be empty, since
// Detour refuses a second tile at the same index.
void BakeTile(const TileSource& source, const BakeRules& rules, dtNavMesh& mesh) {
  if (source.solids.empty() || TileBaker(source, rules).Bake(mesh)) return;
  ReportFault(
      fmt::format("the navigation tile at {}, {} could not be baked", source.bounds.min.x, source.bounds.min.z));
}

}  // namespace engine::nav
