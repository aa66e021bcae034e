/*
 * Keeps a proxy for each collider added and brings it up to date only when somebody asks. Changes
 * merely put an id on the stale list; Colliders() works that list off before handing out the tree.
 * The physics phase steps the bodies, refreshes again, checks the trigger contacts of whatever
 * changed and then delivers the contacts, while the interpolation phase only moves the drawn
 * bodies.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

Component* FindRunning(const Node& node, const ComponentType& type) {
  for (const auto& component : node.Components()) {
    if (&component->Type() == &type && component->IsRunning()) return component.get();
  }
  return nullptr;
}

// The nearest ancestor wins, starting with the node itself; on one node a controller goes before a
// body.
Component* FindMover(const Node& start) {
  for (const Node* node = &start; node; node = node->Parent()) {
    if (Component* controller = FindRunning(*node, ComponentTypeOf<CharacterController>())) return controller;
    if (Component* body = FindRunning(*node, ComponentTypeOf<RigidBody>())) return body;
  }
  return nullptr;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : dynamics(std::make_unique<Dynamics>()) {}
// Defined here because the header only declares Dynamics, and destroying it needs the full type.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Run(Phase phase) {
  if (phase == Phase::Physics) Step();
  if (phase == Phase::Interpolation) dynamics->Interpolate(World::Current().GetTime().stepFraction);
}

Proxy& PhysicsSystem::Add(Collider& collider) {
  // The map never moves its elements, so the reference holds until Remove.
  Proxy& proxy = proxies[++lastId];
  proxy.id = lastId;
  proxy.collider = &collider;
  MarkStale(proxy);
  return proxy;
}

void PhysicsSystem::Remove(Proxy& proxy) {
  // Contacts, dynamics and tree let go while the proxy still exists; erasing it comes last.
  contacts.Forget(proxy);
  proxy.reshaped = true;
  dynamics->NoteChange(proxy);
  tree.Remove(proxy);
  proxies.erase(std::uint64_t{proxy.id});
}

void PhysicsSystem::MarkStale(Proxy& proxy) {
  if (!std::exchange(proxy.stale, true)) stale.push_back(proxy.id);
}

void PhysicsSystem::MarkStaleBelow(const Node& node) {
  for (const Collider* collider : node.GetAllInChildren<Collider>()) {
    if (Proxy* proxy = collider->GetProxy()) MarkStale(*proxy);
  }
}

const ProxyTree& PhysicsSystem::Colliders() {
  // The list is emptied first, so whatever is marked during a refresh waits for the next call.
  for (const std::uint64_t id : std::exchange(stale, {})) {
    if (const auto found = proxies.find(id); found != proxies.end()) Refresh(found->second);
  }
  tree.Balance();
  return tree;
}

void PhysicsSystem::Refresh(Proxy& proxy) {
  const Node& node = proxy.collider->GetNode();
  if (Component* mover = FindMover(node); mover != proxy.mover) {
    proxy.reshaped = true;
    // Told once with the old mover still in place and again below with the new one, so that both
    // can be noticed.
    dynamics->NoteChange(proxy);
    proxy.mover = mover;
  }
  dynamics->NoteChange(proxy);

  proxy.shape = proxy.collider->MakeShape();
  proxy.trigger = proxy.collider->IsTrigger();
  if (proxy.reshaped) {
    proxy.layer = node.GetLayer();
    proxy.collidesWith = LayerMask::CollidingWith(proxy.layer);
  }
  // Place reads `reshaped`, so the flag is cleared only afterwards.
  tree.Place(proxy);
  proxy.stale = proxy.reshaped = false;
  if (!std::exchange(proxy.unchecked, true)) unchecked.push_back(proxy.id);
}

void PhysicsSystem::Step() {
  dynamics->Step(Colliders(), contacts);

  // The step may have made colliders stale, so the trigger checks need a fresh look.
  const ProxyTree& colliders = Colliders();
  for (const std::uint64_t id : std::exchange(unchecked, {})) {
    const auto found = proxies.find(id);
    if (found == proxies.end()) continue;
    found->second.unchecked = false;
    contacts.Check(found->second, colliders);
  }
  contacts.Deliver();
}

}  // namespace engine::physics
