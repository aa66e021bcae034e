#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/proxy_tree.h"
#include "engine/scene/world.h"

namespace engine::physics {

class Dynamics;

/// Mirrors the running colliders and steps the bodies among them. It looks only at what has changed,
/// so a collider at rest costs nothing.
class PhysicsSystem : public System {
 public:
  static PhysicsSystem& Current() { return World::Current().Get<PhysicsSystem>(); }

  PhysicsSystem();
  ~PhysicsSystem() override;

  void Run(Phase phase) override;

  Proxy& Add(Collider& collider);
  void Remove(Proxy& proxy);
  void MarkStale(Proxy& proxy);
  /// A body or controller on `node` has come or gone, so the colliders there may belong to another.
  void MarkStaleBelow(const Node& node);

  /// The colliders where their nodes stand at this moment.
  const ProxyTree& Colliders();
  Dynamics& GetDynamics() { return *dynamics; }

 private:
  void Step();
  void Refresh(Proxy& proxy);

  std::unordered_map<std::uint64_t, Proxy> proxies;
  std::uint64_t lastId = 0;
  /// By id, since a collider may be gone before its turn.
  std::vector<std::uint64_t> stale;
  std::vector<std::uint64_t> unchecked;
  ProxyTree tree;
  Contacts contacts;
  std::unique_ptr<Dynamics> dynamics;
};

}  // namespace engine::physics
