#pragma once

#include <map>
#include <vector>

#include "engine/physics/proxy_tree.h"

namespace engine::physics {

/// Keeps track of which colliders are inside which triggers, and tells the game of contacts once a step is over,
/// when its callbacks may change the scene as they like.
class Contacts {
 public:
  static bool IsTriggerPair(const Proxy& first, const Proxy& second);

  /// Brings the trigger contacts of a proxy that has changed up to date.
  void Check(Proxy& proxy, const ProxyTree& tree);
  /// Starts a trigger contact, unless there is one.
  void Enter(Proxy& first, Proxy& second);
  /// Notes the first touch of two solids; `touch` is on the surface of the second.
  void Collide(const Proxy& first, const Proxy& second, const Touch& touch);
  /// Ends the contacts of a proxy that is going away. Those that it was in contact with hear of an exit with the next
  /// delivery, if its collider is still there to be named then: switched off or with its node put away, not destroyed.
  void Forget(Proxy& proxy);

  void Deliver();

 private:
  enum class Kind { Enter, Stay, Exit, Collision };

  struct Party {
    explicit Party(const Proxy& proxy) : collider(proxy.collider), mover(proxy.mover), id(proxy.id) {}
    /// Whether the collider has been running ever since.
    bool IsPresent() const { return collider && collider->GetProxy() && collider->GetProxy()->id == id; }
    std::vector<Handle<Component>> Listeners() const;

    Handle<Collider> collider;
    Handle<Component> mover;
    std::uint64_t id;
  };

  struct Event {
    Kind kind;
    Party first;
    Party second;
    Touch touch;
    /// Only the first hears of it: the second has left the physics, and its own components with it.
    bool toFirstOnly = false;
  };

  void Separate(Proxy& first, Proxy& second);
  /// Whether the entry of the pair is still to be told, so that nobody has heard of the contact yet.
  bool IsEntryDue(const Proxy& first, const Proxy& second) const;
  static void Tell(const Party& party, const Party& other, const Event& event, Vec3 normal);

  std::vector<Event> events;
  /// Those being told now, up to `told`.
  std::vector<Event> due;
  std::size_t told = 0;
  /// The contacts that somebody wants to hear of in every step. All others cost nothing while they rest.
  std::map<PairId, Event> stays;
};

}  // namespace engine::physics
