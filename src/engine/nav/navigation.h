#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Bakes where agents can walk, within a box around its node, from the solid colliders that stand there.
/// The mesh is made when it is first needed and lasts as long as the component, active or not.
class NavSurface : public Component {
 public:
  static void Describe(Fields<NavSurface>& fields);
};

/// Cuts a box out of the mesh while it is running, and follows its node.
class NavObstacle : public Component {
 public:
  static void Describe(Fields<NavObstacle>& fields);
};

/// Walks its node to a destination, facing the way it goes and keeping clear of other agents.
/// It stands still while it is not running, and keeps its destination while its node is inactive.
/// It takes its place from the node when it is switched on, or when something else has moved the node.
class NavAgent : public Component {
 public:
  static void Describe(Fields<NavAgent>& fields);

  /// Heads for the nearest reachable point. False when the agent is off the mesh or no mesh is near the point.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const;
  void ResetPath();
  /// True from `SetDestination` until the destination itself is reached.
  bool HasPath() const;
  bool IsPathPending() const;
  float RemainingDistance() const;

  /// Puts the agent and its node on the mesh near `point` and drops its path. Also works while switched off.
  bool Warp(Vec3 point);
  bool IsOnMesh() const;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);

  float speed = 3.5F;
  float acceleration = 8;
  float turnDegreesPerSecond = 360;
  /// It halts this far from the destination.
  float stoppingDistance = 0;
  float radius = 0.5F;
  /// The node's height above the ground.
  float baseOffset = 0;
  /// Halts the agent without dropping its path.
  bool isStopped = false;
};

/// The point of the mesh nearest to `point`, at the height of the ground, if one lies within `maxDistance`.
std::optional<Vec3> NearestNavPoint(Vec3 point, float maxDistance);
/// The corners of a walk from `from` to as near `to` as can be reached; empty when `from` is off the mesh.
std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to);

}  // namespace engine
