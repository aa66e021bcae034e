/*
 * Holds a Detour navigation mesh over a bounded surface, cut into square tiles that are baked when
 * a query first needs them. SetSolids deals the shapes out to the tiles, Prepare bakes the missing
 * tiles along a line, and Invalidate drops baked ones so that they are built afresh later. Nearest
 * and FindCorners prepare their own surroundings before they ask Detour. The bake context is held
 * by reference: its cuts shape each tile, and its allowance limits the baking that isn't urgent.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>
#include <bit>
#include <cfloat>

#include "engine/nav/tile_baker.h"

namespace engine::nav {
namespace {

using physics::Grown;
using physics::Intersect;

/// The bits that a polygon's reference has for its tile and its place in the tile together.
constexpr int kReferenceBits = 22;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kSearchNodes = 8192;
/// The real ground is looked for from this far above the mesh to this far below.
constexpr float kGroundAbove = 1;
constexpr float kGroundBelow = 1.5F;

}  // namespace

NavMesh::NavMesh(const Bounds& bounds, const BakeRules& rules, BakeContext& context)
    : bounds(bounds),
      rules(rules),
      context(context),
      tileCount(glm::ceil(Vec2(bounds.Size().x, bounds.Size().z) / kTileSize)),
      tiles(static_cast<std::size_t>(tileCount.x * tileCount.y)) {
  dtNavMeshParams params{};
  std::copy_n(&bounds.min.x, 3, params.orig);
  params.tileWidth = params.tileHeight = kTileSize;
  params.maxTiles = static_cast<int>(std::bit_ceil(tiles.size()));
  // Tiles and polygons share the 22 bits. 1,000 tiles round up to 1,024 and leave room for 4,096
  // polygons, capped at 1,024; with 8,192 tiles only 512 remain for each.
  params.maxPolys = std::min(kMaxPolygonsPerTile, (1 << kReferenceBits) / params.maxTiles);
  if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) throw std::bad_alloc();
}

IVec2 NavMesh::IndexAt(Vec3 point) const {
  const Vec3 offset = (point - bounds.min) / kTileSize;
  // A point outside the surface gets the nearest edge tile. The index's y counts tiles along z.
  return glm::clamp(Vec2(offset.x, offset.z), Vec2(0), Vec2(tileCount - 1));
}

Bounds NavMesh::BoundsOfTile(IVec2 index) const {
  const Vec3 corner = bounds.min + Vec3(index.x, 0, index.y) * kTileSize;
  return {corner, corner + Vec3(kTileSize, bounds.Size().y, kTileSize)};
}

template <class Visit>
void NavMesh::VisitTiles(const Bounds& area, Visit visit) {
  const Bounds covered{bounds.min, BoundsOfTile(tileCount - 1).max};
  // Height is ignored here. Without this test, IndexAt would clamp an area beside the surface onto
  // its edge tiles and they would be visited for nothing.
  if (!Intersect(Grown(area, {0, kInfinity, 0}), covered)) return;
  const IVec2 first = IndexAt(area.min);
  const IVec2 last = IndexAt(area.max);
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) visit(IVec2(x, z));
  }
}

void NavMesh::SetSolids(std::vector<physics::Shape> shapes) {
  // Must come first: it finds the tiles to remove from the mesh by their baked flags, which the
  // fill below clears.
  Invalidate(bounds);
  std::ranges::fill(tiles, Tile{});
  solids = std::move(shapes);
  for (const physics::Shape& solid : solids) {
    // The border gives a tile the solids just past its edge too. Tiles keep pointers into
    // `solids`, so that vector must not change without dealing them out again.
    VisitTiles(Grown(solid.GetBounds(), Vec3(TileBorder(rules))),
               [&](IVec2 index) { TileAt(index).solids.push_back(&solid); });
  }
}

void NavMesh::Invalidate(const Bounds& area) {
  VisitTiles(Grown(area, Vec3(TileBorder(rules))), [&](IVec2 index) {
    // A tile that wasn't baked has nothing to drop, so `revision` rises just when baked ground is
    // lost.
    if (!std::exchange(TileAt(index).baked, false)) return;
    if (const dtTileRef tile = mesh.getTileRefAt(index.x, index.y, 0)) mesh.removeTile(tile, nullptr, nullptr);
    ++revision;
  });
}

void NavMesh::Bake(IVec2 index) {
  const Bounds square = BoundsOfTile(index);
  const Bounds surroundings = Grown(square, Vec3(TileBorder(rules)));
  std::vector<physics::Box> cuts;
  for (const auto& [id, cut] : context.cuts) {
    // The length of the half-size is the cut's reach in any rotation, so this rough test misses
    // none that touch the tile.
    if (Intersect(Grown({cut.center, cut.center}, Vec3(glm::length(cut.halfSize))), surroundings)) cuts.push_back(cut);
  }
  // The last tiles of a row reach beyond the surface.
  const Vec3 outside = bounds.Size() + 2 * kTileSize;
  for (const Vec3& side : {kRight, kForward})
    cuts.push_back({bounds.Center() + side * (bounds.Size() / 2.0F + outside), kNoRotation, outside});

  BakeTile({index, square, TileAt(index).solids, cuts}, rules, mesh);
  TileAt(index).baked = true;
  // Urgent bakes count as well and may take the allowance below zero, which is why Prepare tests
  // for more than zero.
  --context.allowance;
}

// Bakes the tiles within `margin` of the line from `from` to `to`, whatever their height. It
// returns false when the allowance left at least one of them unbaked.
bool NavMesh::Prepare(Vec3 from, Vec3 to, float margin, Urgency urgency) {
  const Ray line{from, Flat(to - from)};
  const Vec3 band{margin, kInfinity, margin};
  bool complete = true;
  VisitTiles(Grown(physics::Swept({from, from}, line.direction), Vec3(margin)), [&](IVec2 index) {
    // VisitTiles covers the whole rectangle around the line; the clip skips tiles in its corners
    // that the widened line doesn't cross.
    if (TileAt(index).baked || !physics::Clip(line, 1, Grown(BoundsOfTile(index), band))) return;
    if (urgency == Urgency::Now || context.allowance > 0) {
      Bake(index);
    } else {
      complete = false;
    }
  });
  return complete;
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float reach) {
  // Limits the baking, and lets the loop end even for an infinite reach. A reach of 10 is searched
  // at 1, 3, 9 and then 10.
  reach = std::min(reach, kMaxSide);
  // The search widens step by step, as it bakes all that it covers.
  for (float radius = std::min(reach, 1.0F);; radius = std::min(reach, radius * 3)) {
    Prepare(point, point, radius, Urgency::Now);
    // Tall enough to take in the surface's full height from wherever the point is.
    const Vec3 extents{radius, std::abs(point.y - bounds.Center().y) + bounds.Size().y, radius};
    NavPoint found;
    query.findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
    const bool widest = radius >= reach;
    const Vec3 gap = found.position - point;
    // Before the widest pass, a find farther off than the radius is put aside, since a nearer one
    // may lie just outside the searched box. In the last pass height no longer counts, just the
    // distance across the ground.
    if (found.polygon != 0 && glm::length(widest ? Flat(gap) : gap) <= radius) return found;
    if (widest) return std::nullopt;
  }
}

// Casts down through the solids of the point's own tile and keeps the highest touch within the
// column. With no touch the point comes back unchanged.
Vec3 NavMesh::OnGround(Vec3 point) const {
  const IVec2 index = IndexAt(point);
  const Ray down{point + kUp * kGroundAbove, kDown};
  const Bounds column{point + kDown * kGroundBelow, down.origin};
  std::optional<physics::Touch> ground;
  for (const physics::Shape* solid : tiles[index.y * tileCount.x + index.x].solids) {
    if (Intersect(solid->GetBounds(), column)) KeepNearer(ground, solid->Cast(down, kGroundAbove + kGroundBelow));
  }
  return ground ? ground->point : point;
}

std::vector<dtPolyRef> NavMesh::FindPolygons(const NavPoint& from, const NavPoint& to) const {
  std::vector<dtPolyRef> polygons(kMaxPathPolygons);
  int count = 0;
  // The search measures between the middles of edges and so bends even over open ground: try the straight line first.
  float blockedAt = 0;
  Vec3 wallNormal;
  query.raycast(from.polygon, &from.position.x, &to.position.x, &filter, &blockedAt, &wallNormal.x, polygons.data(),
                &count, kMaxPathPolygons - 1);
  // Detour reports FLT_MAX when the ray meets no wall. The last polygon is compared too, because
  // the ray ignores height and may end on another level than the goal.
  if (blockedAt != FLT_MAX || count == 0 || polygons[count - 1] != to.polygon) {
    // When the goal can't be reached, findPath gives the way to the polygon nearest to it, so the
    // result may end elsewhere.
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &count,
                   kMaxPathPolygons - 1);
  }
  polygons.resize(count);
  // Keeps the result from being empty, as FindCorners calls back() on it.
  if (polygons.empty()) polygons.push_back(from.polygon);
  return polygons;
}

std::vector<Vec3> NavMesh::FindCorners(const NavPoint& from, const NavPoint& to) {
  std::vector<dtPolyRef> polygons;
  // A detour may lead through tiles not yet baked, so the band widens until the goal's polygon is
  // reached. After the third try the partial way is used.
  for (const float margin : {kTileSize / 2, 2 * kTileSize, 6 * kTileSize}) {
    Prepare(from.position, to.position, margin, Urgency::Now);
    polygons = FindPolygons(from, to);
    if (polygons.back() == to.polygon) break;
  }
  Vec3 end;
  // On a partial way the goal lies off the last polygon, so the path ends at the closest point on
  // it.
  query.closestPointOnPoly(polygons.back(), &to.position.x, &end.x, nullptr);

  std::vector<Vec3> corners(polygons.size() + 2);
  int count = 0;
  query.findStraightPath(&from.position.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), &corners[0].x,
                         nullptr, nullptr, &count, static_cast<int>(corners.size()));
  corners.resize(count);
  // The mesh only approximates the ground, so each corner is moved onto the real surface.
  for (Vec3& corner : corners) corner = OnGround(corner);
  return corners;
}

}  // namespace engine::nav
