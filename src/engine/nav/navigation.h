#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/bake_rules.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

namespace nav {
class NavSystem;
class Route;
}  // namespace nav
namespace physics {
struct Box;
}

/// Bakes where agents can walk, within a box around its node, from the solid colliders that stand there
/// in its first frame.
/// The mesh is made when it is first needed and lasts as long as the component, active or not.
class NavSurface : public Component, public nav::BakeRules {
 public:
  static void Describe(Fields<NavSurface>& fields);

  Bounds WorldBounds() const;
  LayerMask Layers() const { return layers; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ReadSize(const Value& value);

  Vec3 size{100, 50, 100};
  Vec3 center = kZero;
  LayerMask layers = LayerMask::Of({"Default", "Terrain"});
};

/// Cuts a box out of the mesh while it is running, and follows its node.
class NavObstacle : public Component {
 public:
  static void Describe(Fields<NavObstacle>& fields);

  /// Where its node stands now.
  physics::Box Cut() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  Vec3 size = kOne;
  Vec3 center = kZero;
  /// How far beyond the box the cut reaches on every side, in metres. The mesh keeps walkers' middles one agent's
  /// radius off what it was baked round; a wider walker would still reach into the box by the difference.
  float margin = 0;
  std::uint64_t id = 0;
};

class NavAgent;

/// A body that moves by other means, such as a character controller, and that the agents give way to: they steer
/// round it, and one that it walks into, or that walks into it, is put out of its way at once.
class NavWalker : public Component {
 public:
  static void Describe(Fields<NavWalker>& fields);

  void OnEnable() override;
  void OnDisable() override;
  /// Whether the agent is one of those that give way to it.
  bool Parts(const NavAgent& agent) const;

  float radius = 0.35F;
  /// The layers of the agents that give way to it.
  LayerMask layers = LayerMask::All();
};

/// Walks its node to a destination, facing the way it goes and keeping clear of other agents and of walkers.
/// It stands still while it is not running, and keeps its destination while its node is inactive.
/// It takes its place from the node when it is switched on, or when something else has moved the node.
class NavAgent : public Component {
 public:
  static void Describe(Fields<NavAgent>& fields);

  NavAgent();
  ~NavAgent() override;

  /// Heads for the nearest reachable point. False when the agent is off the mesh or no mesh is near the point.
  bool SetDestination(Vec3 point);
  Vec3 Destination() const;
  void ResetPath();
  /// True from `SetDestination` until the destination itself is reached.
  bool HasPath() const;
  bool IsPathPending() const;
  float RemainingDistance() const;

  /// Puts the agent and its node on the mesh near `point` and drops its path. Also works while switched off.
  /// With no mesh near, the node goes to `point` itself and the answer is false.
  bool Warp(Vec3 point);
  bool IsOnMesh() const;

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 newVelocity);

  void OnEnable() override;
  void OnDisable() override;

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
  /// Walkers that come up against it do not put it out of their way: they meet its body instead, as one meets a
  /// wall. It still steers round them while it walks.
  bool holdsGround = false;

 private:
  friend class nav::NavSystem;

  /// What the agents around ask of it.
  struct Avoidance {
    /// Added to its direction, to pass those ahead.
    Vec3 swerve = kZero;
    /// The shift that would part it from those it overlaps.
    Vec3 push = kZero;
    /// It has come up against one that stands on its destination.
    bool destinationTaken = false;
  };

  /// Those that it keeps clear of.
  struct Crowd {
    std::span<NavAgent* const> agents;
    std::span<const NavWalker* const> walkers;
  };

  nav::Route& GetRoute() const;
  void Advance(float seconds, const Crowd& crowd);
  void Walk(float seconds, const Crowd& crowd);
  Avoidance Avoid(Vec3 direction, float wayLeft, const Crowd& crowd) const;
  /// Gives way to one at `other`: turns aside from it when it is ahead, and parts from it when it is too near.
  void GiveWay(Avoidance& avoidance, Vec3 other, float otherRadius, bool isEarlier, Vec3 direction,
               float wayLeft) const;
  /// Steps out of the walkers that it overlaps.
  void Clear(std::span<const NavWalker* const> walkers);
  void Face(float seconds);
  void PlaceNode();

  // Both follow the node when they are next needed, even in a question.
  mutable std::unique_ptr<nav::Route> route;
  mutable Vec3 knownPosition = kZero;
  Vec3 velocity = kZero;
};

/// The point of the mesh nearest to `point`, at the height of the ground, if one lies within `maxDistance`.
std::optional<Vec3> NearestNavPoint(Vec3 point, float maxDistance);
/// The corners of a walk from `from` to as near `to` as can be reached; empty when `from` is off the mesh.
std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to);

}  // namespace engine
