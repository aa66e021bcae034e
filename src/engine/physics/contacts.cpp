/*
 * Queues contact events while a step runs and tells the components of both sides in `Deliver`. The
 * `overlapping` lists of two proxies mirror each other, and `stays` holds those pairs that want a
 * call in every step; `Enter` and `Separate` keep all of these in agreement. Events name their
 * sides by handle and id, since a callback may remove either before its turn comes.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <span>

#include "engine/scene/world.h"

namespace engine::physics {
namespace {

bool Contains(const std::vector<Proxy*>& proxies, const Proxy* proxy) {
  return std::ranges::find(proxies, proxy) != proxies.end();
}

}  // namespace

// Gathers handles rather than pointers, as one callback may destroy the next listener. A mover on
// the collider's own node adds nothing, so nobody is called twice.
std::vector<Handle<Component>> Contacts::Party::Listeners() const {
  std::vector<Handle<Component>> listeners;
  const auto addAllOn = [&](const Node& node) {
    for (const auto& component : node.Components()) listeners.emplace_back(component.get());
  };
  if (!collider) return listeners;
  addAllOn(collider->GetNode());
  if (mover && &mover->GetNode() != &collider->GetNode()) addAllOn(mover->GetNode());
  return listeners;
}

bool Contacts::IsTriggerPair(const Proxy& first, const Proxy& second) {
  return (first.trigger || second.trigger) && (first.mover || second.mover) && first.Meets(second);
}

void Contacts::Check(Proxy& proxy, const ProxyTree& tree) {
  std::vector<Proxy*> inside = tree.Within(proxy.shape.GetBounds(), proxy.collidesWith);
  std::erase_if(inside, [&](const Proxy* other) {
    if (!IsTriggerPair(proxy, *other)) return true;
    // Both sides of a pair must come to the same answer, down to the rounding.
    return proxy.id < other->id ? !proxy.shape.Overlaps(other->shape) : !other->shape.Overlaps(proxy.shape);
  });
  // Iterates over a copy, because `Separate` erases from the original list.
  for (Proxy* other : std::vector(proxy.overlapping)) {
    if (Contains(inside, other)) continue;
    Separate(proxy, *other);
    events.push_back({Kind::Exit, Party(proxy), Party(*other)});
  }
  // `Enter` ignores pairs already listed, so only newcomers raise an event.
  for (Proxy* other : inside) Enter(proxy, *other);
}

void Contacts::Enter(Proxy& first, Proxy& second) {
  if (Contains(first.overlapping, &second)) return;
  first.overlapping.push_back(&second);
  second.overlapping.push_back(&first);
  const Event& entry = events.emplace_back(Event{Kind::Enter, Party(first), Party(second)});

  const auto wantsStays = [](const Party& party) {
    return std::ranges::any_of(party.Listeners(), [](const auto& listener) { return listener->Type().hasTriggerStay; });
  };
  // Decided once, at entry. Filling `stays` leaves `events` alone, so the reference `entry` stays
  // valid.
  if (wantsStays(entry.first) || wantsStays(entry.second)) {
    stays.emplace(IdOf(first, second), Event{Kind::Stay, entry.first, entry.second});
  }
}

void Contacts::Collide(const Proxy& first, const Proxy& second, const Touch& touch) {
  events.push_back({Kind::Collision, Party(first), Party(second), touch});
}

void Contacts::Forget(Proxy& proxy) {
  while (!proxy.overlapping.empty()) {
    Proxy& other = *proxy.overlapping.back();
    Separate(proxy, other);
    // If the entry is still untold, an exit would end something nobody heard begin. `Deliver`
    // drops that entry too, once the proxy is gone.
    if (IsEntryDue(proxy, other)) continue;
    events.push_back({.kind = Kind::Exit, .first = Party(other), .second = Party(proxy), .toFirstOnly = true});
  }
}

bool Contacts::IsEntryDue(const Proxy& first, const Proxy& second) const {
  const auto isEntry = [pair = IdOf(first, second)](const Event& event) {
    return event.kind == Kind::Enter && PairId(std::minmax(event.first.id, event.second.id)) == pair;
  };
  // Looks at the new events and at those after the one being told. The `min` matters after a
  // delivery: with `told` at 3 and `due` cleared, it yields 0 and an empty span.
  return std::ranges::any_of(events, isEntry) ||
         std::ranges::any_of(std::span(due).subspan(std::min(told + 1, due.size())), isEntry);
}

void Contacts::Separate(Proxy& first, Proxy& second) {
  std::erase(first.overlapping, &second);
  std::erase(second.overlapping, &first);
  stays.erase(IdOf(first, second));
}

void Contacts::Deliver() {
  // Events raised by callbacks collect in the emptied `events` and wait for the next delivery.
  // Stays are copied in behind the entries, so an enter call precedes the first stay.
  due = std::exchange(events, {});
  for (const auto& [id, stay] : stays) due.push_back(stay);
  for (told = 0; told < due.size(); ++told) {
    const Event& event = due[told];
    if (event.toFirstOnly) {
      if (event.first.IsPresent()) Tell(event.first, event.second, event, {});
      continue;
    }
    // Both sides hear of a contact even if the first reacts by leaving, as a bullet does.
    if (!event.first.IsPresent() || !event.second.IsPresent()) continue;
    // The normal points away from the second side's surface, so the second gets it reversed.
    Tell(event.first, event.second, event, event.touch.normal);
    Tell(event.second, event.first, event, -event.touch.normal);
  }
  due.clear();
}

void Contacts::Tell(const Party& party, const Party& other, const Event& event, Vec3 normal) {
  for (const auto& listener : party.Listeners()) {
    // Checked again for each listener, since an earlier one may have destroyed this one or the
    // other collider.
    if (!listener || !other.collider) continue;
    RunGuarded([&] {
      switch (event.kind) {
        case Kind::Enter:
          return listener->OnTriggerEnter(*other.collider);
        case Kind::Stay:
          return listener->OnTriggerStay(*other.collider);
        case Kind::Exit:
          return listener->OnTriggerExit(*other.collider);
        case Kind::Collision:
          return listener->OnCollisionEnter({other.collider, event.touch.point, normal});
      }
    });
  }
}

}  // namespace engine::physics
