#pragma once

#include <map>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/bake_rules.h"
#include "engine/physics/shape.h"

namespace engine::nav {

struct NavPoint {
  dtPolyRef polygon = 0;
  Vec3 position = kZero;
};

/// What all meshes share.
struct BakeContext {
  /// The obstacles, in the order in which they came.
  std::map<std::uint64_t, physics::Box> cuts;
  /// How many more tiles this frame may bake for work that can wait. Counting tiles, not time, keeps runs alike.
  int allowance = 0;
};

enum class Urgency { Now, WhenAllowed };

/// The walkable polygons of one surface, baked tile by tile when somebody needs them.
class NavMesh {
 public:
  /// The longest side whose tiles a polygon's reference can number.
  static constexpr float kMaxSide = 1000;

  NavMesh(const Bounds& bounds, const BakeRules& rules, BakeContext& context);

  const Bounds& GetBounds() const { return bounds; }
  /// Gives it the solids to bake from. It keeps them, whatever becomes of their colliders.
  void SetSolids(std::vector<physics::Shape> shapes);
  /// Drops the tiles that an obstacle in `area` bears on; they are baked again when needed.
  void Invalidate(const Bounds& area);
  /// Rises whenever tiles are dropped.
  int Revision() const { return revision; }

  /// Bakes the tiles within `margin` of the line between two points; false when some are left for a later frame.
  bool Prepare(Vec3 from, Vec3 to, float margin, Urgency urgency);
  /// The nearest point that is no farther than `reach` to the side, at any height.
  std::optional<NavPoint> Nearest(Vec3 point, float reach);
  /// A point of the mesh, put at the height of the solid under it.
  Vec3 OnGround(Vec3 point) const;
  /// The polygons of a walk over the tiles baked so far, to `to` or as near as it gets.
  std::vector<dtPolyRef> FindPolygons(const NavPoint& from, const NavPoint& to) const;
  /// The corners of the shortest walk between two points, baking what it takes.
  std::vector<Vec3> FindCorners(const NavPoint& from, const NavPoint& to);

  dtNavMeshQuery& Query() { return query; }
  const dtQueryFilter& Filter() const { return filter; }

  static constexpr int kMaxPathPolygons = 1024;

 private:
  struct Tile {
    std::vector<const physics::Shape*> solids;
    bool baked = false;
  };

  IVec2 IndexAt(Vec3 point) const;
  Tile& TileAt(IVec2 index) { return tiles[index.y * tileCount.x + index.x]; }
  Bounds BoundsOfTile(IVec2 index) const;
  template <class Visit>
  void VisitTiles(const Bounds& area, Visit visit);
  void Bake(IVec2 index);

  Bounds bounds;
  BakeRules rules;
  BakeContext& context;
  IVec2 tileCount;
  std::vector<Tile> tiles;
  std::vector<physics::Shape> solids;
  int revision = 0;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace engine::nav
