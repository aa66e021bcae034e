#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/contacts.h"
#include "engine/physics/free_body.h"

namespace engine::physics {

/// Simulates the free rigid bodies. Bullet visits all that its world holds in every step,
/// so the other colliders are put into it only while a body is near them.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);
  /// The collider is about to move, change or go.
  void NoteChange(const Proxy& proxy);

  void Step(const ProxyTree& colliders, Contacts& contacts);
  void Interpolate(float fraction);

 private:
  /// A collider that stands in the simulation as something to bump into.
  struct Fixture {
    Fixture(const Proxy& proxy, btCollisionWorld& world);
    ~Fixture() { world.removeCollisionObject(&object); }

    btCollisionWorld& world;
    BulletShape shape;
    btCollisionObject object;
    bool needed = true;
  };

  FreeBody* FindBody(const Component* mover) const;
  void GatherFixtures(const ProxyTree& colliders);
  void NoteManifolds(Contacts& contacts);
  void NoteTouch(const Proxy& first, const Proxy& second, const Touch& touch, Contacts& contacts);
  void StopAtFirstSolid(FreeBody& body, const ProxyTree& colliders, Contacts& contacts);
  static void EnterTriggersOnTheWay(const FreeBody& body, const ProxyTree& colliders, Contacts& contacts);
  static void KeepAboveGround(FreeBody& body, const ProxyTree& colliders);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<FreeBody>> bodies;
  std::map<std::uint64_t, Fixture> fixtures;
  std::set<PairId> touching;
  std::set<PairId> touchedBefore;
};

}  // namespace engine::physics
