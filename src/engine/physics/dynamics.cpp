/*
 * Simulates the free bodies with Bullet and corrects what a discrete step misses. `Step` prepares
 * the bodies, mirrors the solids within their reach as static fixtures, runs the simulation and
 * notes its touches. Then it sweeps each waking body along its travel for solids and triggers, and
 * lifts it out of the ground. `touching` and `touchedBefore` carry the touches from one simulated
 * step to the next, so that a lasting touch is reported once.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

/// Solids begin to touch at the first gap and cease to at the second, so that a resting body is reported once.
constexpr float kTouchGap = 0.005F;
constexpr float kPartingGap = 0.05F;
/// A fast body is stopped when this share of its core has reached a surface. The rest sinks in,
/// which lets it roll along the ground and gives the next step a contact to solve.
constexpr float kSweptShare = 0.8F;
/// A body this little under the ground was put there by mistake.
constexpr float kBuriedDepth = 2;
// Bullet allocates from the heap once a pool is used up, so this bounds the memory set aside and
// not the number of contacts.
constexpr int kPooledContacts = 256;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

const Proxy& ProxyAt(const btCollisionObject& object, Vec3 point) {
  // The user pointer has two possible types, and the static flag tells them apart: fixtures store
  // a `Proxy`, bodies a `FreeBody`, which may consist of several parts.
  if (object.isStaticObject()) return *static_cast<const Proxy*>(object.getUserPointer());
  return static_cast<const FreeBody*>(object.getUserPointer())->PartAt(point);
}

}  // namespace

Dynamics::Fixture::Fixture(const Proxy& proxy, btCollisionWorld& world) : world(world), shape(proxy.shape) {
  // Bullet keeps a bare pointer to the form; the fixture's own copy of the shape holds it.
  object.setCollisionShape(shape.form.get());
  object.setWorldTransform(shape.place);
  object.setUserPointer(const_cast<Proxy*>(&proxy));
  // Bullet multiplies the values of the two sides; these leave the body's own in force.
  object.setFriction(1);
  object.setRestitution(1);
  // A sleeping object's bounds are not recomputed in each step, given
  // `setForceUpdateAllAabbs(false)` in the constructor of `Dynamics`.
  object.setActivationState(ISLAND_SLEEPING);
  // Layers become single bits: index 3 gives group 8, matched against the other side's mask.
  world.addCollisionObject(&object, static_cast<int>(1U << proxy.layer.index),
                           static_cast<int>(proxy.collidesWith.bits));
}

Dynamics::Dynamics() : configuration(SmallPools()) {
  world.setGravity({0, 0, 0});
  world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) { bodies.push_back(std::make_unique<FreeBody>(body, world)); }

void Dynamics::Remove(const RigidBody& body) {
  std::erase_if(bodies, [&](const auto& free) { return &free->Owner() == &body; });
}

// Null for a collider without a mover or with one that is not simulated here, such as a
// `CharacterController`; `GatherFixtures` then treats it as a fixture.
FreeBody* Dynamics::FindBody(const Component* mover) const {
  const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return &body->Owner() == mover; });
  return found == bodies.end() ? nullptr : found->get();
}

void Dynamics::NoteChange(const Proxy& proxy) {
  if (FreeBody* body = proxy.reshaped ? FindBody(proxy.mover) : nullptr) body->Dismantle();
  // The fixture holds a copy of the old shape, so it goes and is built anew when needed. Without
  // one, no body had the solid in reach and none has to wake. Otherwise sleepers nearby may have
  // lost their support.
  if (fixtures.erase(proxy.id) == 0) return;
  for (const auto& body : bodies) {
    if (Intersect(body->Reach(), proxy.shape.GetBounds())) body->Wake();
  }
}

void Dynamics::Step(const ProxyTree& colliders, Contacts& contacts) {
  for (const auto& body : bodies) body->Prepare();
  // Leaves `touching` as it is, so that bodies which wake again do not report their old contacts
  // as new.
  if (std::ranges::none_of(bodies, &FreeBody::IsAwake)) return;

  GatherFixtures(colliders);
  // With 0 substeps Bullet takes the whole time as one step instead of dividing it by its own
  // clock.
  world.stepSimulation(Time::kPhysicsStep, 0);
  // Must come before `NoteManifolds`, which fills `touching` anew and compares with the previous
  // step.
  touchedBefore = std::exchange(touching, {});
  NoteManifolds(contacts);
  for (const auto& body : bodies) {
    body->Advance();
    if (!body->IsAwake()) continue;
    StopAtFirstSolid(*body, colliders, contacts);
    EnterTriggersOnTheWay(*body, colliders, contacts);
    KeepAboveGround(*body, colliders);
    body->Show(1);
  }
}

void Dynamics::Interpolate(float fraction) {
  for (const auto& body : bodies) body->Show(fraction);
}

void Dynamics::GatherFixtures(const ProxyTree& colliders) {
  for (auto& [id, fixture] : fixtures) fixture.needed = false;
  for (const auto& body : bodies) {
    for (const Proxy* proxy : colliders.Within(body->Reach(), body->BlockedBy())) {
      if (proxy->trigger || FindBody(proxy->mover)) continue;
      // An existing fixture is left in place, so Bullet can keep its contacts with it; those not
      // marked here are dropped below.
      fixtures.try_emplace(proxy->id, *proxy, world).first->second.needed = true;
    }
  }
  std::erase_if(fixtures, [](const auto& entry) { return !entry.second.needed; });
}

void Dynamics::NoteManifolds(Contacts& contacts) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold.getContactPoint(j);
      const Touch touch{contact.getDistance(), FromBullet(contact.getPositionWorldOnB()),
                        FromBullet(contact.m_normalWorldOnB)};
      const Proxy& first = ProxyAt(*manifold.getBody0(), touch.point);
      const Proxy& second = ProxyAt(*manifold.getBody1(), touch.point);
      // A gap of 0.03 thus continues an old touch but does not begin one, unless the solver has
      // applied an impulse there.
      const float gap = touchedBefore.contains(IdOf(first, second)) ? kPartingGap : kTouchGap;
      if (touch.distance <= gap || contact.getAppliedImpulse() > 0) NoteTouch(first, second, touch, contacts);
    }
  }
}

void Dynamics::NoteTouch(const Proxy& first, const Proxy& second, const Touch& touch, Contacts& contacts) {
  const PairId id = IdOf(first, second);
  // The insertion fails for further contact points of the same pair, so a box landing on four
  // corners makes one collision.
  if (touching.insert(id).second && !touchedBefore.contains(id)) contacts.Collide(first, second, touch);
}

void Dynamics::StopAtFirstSolid(FreeBody& body, const ProxyTree& colliders, Contacts& contacts) {
  const Vec3 travel = body.Travel();
  const float length = glm::length(travel);
  std::optional<Touch> first;
  const Proxy* striker = nullptr;
  const Proxy* struck = nullptr;
  for (const auto& part : body.Parts()) {
    // Short travel is left to the simulation: a core radius of 0.4 is swept only beyond 0.2. This
    // also keeps a length of zero from the division below.
    if (part.proxy->trigger || length <= part.coreRadius / 2) continue;
    Capsule core = body.CoreBefore(part);
    core.radius *= kSweptShare;
    for (const Proxy* other : colliders.Within(Swept(BoundsOf(core), travel), part.proxy->collidesWith)) {
      if (other->trigger || !part.proxy->Meets(*other)) continue;
      const auto touch = other->shape.Sweep(core, travel / length, length);
      // What it touched from the start, the simulation has dealt with.
      if (!touch || touch->distance == 0 || !KeepNearer(first, touch)) continue;
      striker = part.proxy;
      struck = other;
    }
  }
  if (!first) return;
  body.StopAt(*first);
  // The simulation may not have seen this touch; if it has, `NoteTouch` does not report it twice.
  NoteTouch(*striker, *struck, *first, contacts);
}

void Dynamics::EnterTriggersOnTheWay(const FreeBody& body, const ProxyTree& colliders, Contacts& contacts) {
  const Vec3 travel = body.Travel();
  const float length = glm::length(travel);
  for (const auto& part : body.Parts()) {
    // A body at rest ends here too, before the division by `length`.
    if (length <= part.coreRadius) continue;
    const Capsule core = body.CoreBefore(part);
    // Sorted by distance, so triggers are entered in the order met; a multimap keeps two at equal
    // distance.
    std::multimap<float, Proxy*> passed;
    for (Proxy* other : colliders.Within(Swept(BoundsOf(core), travel), part.proxy->collidesWith)) {
      if (!Contacts::IsTriggerPair(*part.proxy, *other)) continue;
      if (const auto touch = other->shape.Sweep(core, travel / length, length)) passed.emplace(touch->distance, other);
    }
    for (const auto& [distance, other] : passed) contacts.Enter(*part.proxy, *other);
  }
}

void Dynamics::KeepAboveGround(FreeBody& body, const ProxyTree& colliders) {
  const Vec3 center = body.Reach().Center();
  for (const Proxy* proxy : colliders.Within({center, center + kUp * kBuriedDepth}, body.BlockedBy())) {
    // Without ground at this spot the depth becomes 0 and nothing happens. Ground at 3 over a
    // center at 1.8 gives 1.2, and with a core radius of 0.3 the body rises by 1.5.
    const float depth = proxy->shape.GroundHeight(center).value_or(center.y) - center.y;
    if (depth > 0 && depth < kBuriedDepth) return body.LiftBy(depth + body.Parts().front().coreRadius);
  }
}

}  // namespace engine::physics
