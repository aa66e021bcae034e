#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation.h"
#include "engine/scene/world.h"

namespace engine::nav {

/// Holds the meshes and their obstacles, and moves the running agents once a frame.
class NavSystem : public System {
 public:
  /// How far from the mesh a walker may be and still count as on it, and how far a destination.
  static constexpr float kWalkerReach = 10;
  static constexpr float kDestinationReach = 25;

  struct Place {
    std::shared_ptr<NavMesh> mesh;
    NavPoint point;
  };

  static NavSystem& Current() { return World::Current().Get<NavSystem>(); }

  void Run(Phase phase) override;

  void Add(const NavSurface& surface);
  void Remove(const NavSurface& surface);
  void Add(NavAgent& agent) { agents.push_back(&agent); }
  void Remove(NavAgent& agent) { std::erase(agents, &agent); }
  void Add(const NavWalker& walker) { walkers.push_back(&walker); }
  void Remove(const NavWalker& walker) { std::erase(walkers, &walker); }
  /// Answers the id that the obstacle goes by from now on.
  std::uint64_t NewObstacleId() { return ++lastObstacleId; }
  /// The obstacle has come, moved or gone.
  void MarkStale(std::uint64_t id, const NavObstacle& obstacle) { staleObstacles[id] = &obstacle; }

  /// The nearest point of any mesh that is no farther than `reach` to the side.
  std::optional<Place> Locate(Vec3 point, float reach);
  /// Takes in what has changed among surfaces and obstacles.
  void CatchUp();
  /// Whether this frame has time left for baking that can wait.
  bool MayBake() const { return context.allowance > 0; }

 private:
  struct Surface {
    const NavSurface* component = nullptr;
    std::shared_ptr<NavMesh> mesh;
    /// Whether its solids were gathered in a navigation turn, when all of a new scene is sure to be there.
    bool settled = false;
  };

  void Survey(Surface& surface);
  void UpdateCut(std::uint64_t id, const NavObstacle* obstacle);
  void Invalidate(const physics::Box& cut);

  BakeContext context;
  std::vector<Surface> surfaces;
  std::vector<NavAgent*> agents;
  std::vector<const NavWalker*> walkers;
  std::map<std::uint64_t, Handle<const NavObstacle>> staleObstacles;
  std::uint64_t lastObstacleId = 0;
};

}  // namespace engine::nav
