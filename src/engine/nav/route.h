#pragma once

#include <memory>
#include <optional>

#include <DetourPathCorridor.h>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

/// A walker's place on a mesh and its way to a goal, kept true while obstacles come and go.
class Route {
 public:
  /// What lies ahead, measured over the ground plane.
  struct Outlook {
    /// Zero at the end of the way.
    Vec3 direction = kZero;
    float toCorner = 0;
    float toEnd = 0;
  };

  Route() { corridor.init(NavMesh::kMaxPathPolygons); }

  /// Goes to the nearest point of any mesh, keeping the goal; false when there is none near.
  bool PlaceNear(Vec3 point);
  /// False also when the mesh under it has changed or gone.
  bool IsPlaced() const;
  /// On the ground.
  Vec3 Position() const { return position; }
  /// Moves as far as the mesh allows.
  void MoveBy(Vec3 offset);

  /// False when the walker's mesh is nowhere near the point.
  bool SetGoal(Vec3 point);
  void ClearGoal();
  const std::optional<Vec3>& Goal() const { return goal; }
  /// Where the way ends: as near the goal as it gets.
  Vec3 End() const { return end; }

  /// Finds the way, or mends it, as far as this frame allows.
  void Update(float seconds);
  /// Whether it has a goal but no way yet.
  bool IsPending() const { return goal && !planned; }
  /// Whether the way falls short of the goal and a wider search is still going on.
  bool IsProvisional() const { return widening; }
  Outlook LookAhead();

 private:
  NavPoint Here() const;
  void Plan(NavMesh& on);

  std::weak_ptr<NavMesh> mesh;
  dtPathCorridor corridor;
  Vec3 position = kZero;
  Vec3 end = kZero;
  std::optional<Vec3> goal;
  /// The goal that the way was found for.
  Vec3 plannedGoal = kZero;
  float secondsSincePlan = 0;
  int revision = 0;
  bool planned = false;
  bool partial = false;
  bool widening = false;
};

}  // namespace engine::nav
