/*
 * Carries one rigid body through the steps of the Bullet simulation and draws its node between
 * them. Prepare takes over what the game did, builds the Bullet body if there is none and sets its
 * speeds. Once Bullet has stepped, Advance reads the result back, which StopAt and LiftBy can
 * still correct. The poses `before` and `now` span the last step, and `shown` is where Show last
 * left the node.
 */
#include "engine/physics/free_body.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

/// Smaller changes of a node are the rounding of a new parent, not a move.
constexpr float kSamePlace = 1e-3F;
constexpr float kSameRotation = 1e-4F;
constexpr float kRestingSpeed = 0.1F;
constexpr float kReachMargin = 0.3F;

// A solid must be a box or a capsule here, as std::get throws for a triangle. Half sizes of 0.5, 1
// and 2 give 0.5.
float InnerRadius(const Convex& solid) {
  if (const auto* box = std::get_if<Box>(&solid)) return std::min({box->halfSize.x, box->halfSize.y, box->halfSize.z});
  return std::get<Capsule>(solid).radius;
}

// A quaternion and its negative are the same turn, so the smaller of the two differences counts.
bool IsSameRotation(Quat a, Quat b) { return std::min(glm::length(a - b), glm::length(a + b)) < kSameRotation; }

}  // namespace

FreeBody::FreeBody(RigidBody& owner, btDynamicsWorld& world)
    : owner(owner), world(world), before(NodePose()), now(before), shown(before) {}

FreeBody::~FreeBody() { Dismantle(); }

FreeBody::Pose FreeBody::NodePose() const { return {owner.GetNode().Position(), owner.GetNode().Rotation()}; }

// Bullet holds plain pointers, so the body leaves the world first and is destroyed before the
// shapes it refers to. `now` stays, and a rebuilt body carries on from there.
void FreeBody::Dismantle() {
  if (body) world.removeRigidBody(body.get());
  body.reset();
  compound.reset();
  shapes.clear();
  parts.clear();
}

void FreeBody::Assemble() {
  const Pose pose = NodePose();
  LayerMask layers;
  blockedBy = {};
  Bounds solidBounds;
  for (const Collider* collider : owner.GetNode().GetAllInChildren<Collider>()) {
    Proxy* proxy = collider->GetProxy();
    if (!proxy || proxy->mover != &owner || !proxy->shape.Solid()) continue;
    const Vec3 offset = glm::conjugate(pose.rotation) * (proxy->shape.GetBounds().Center() - pose.position);
    parts.push_back({proxy, offset, InnerRadius(*proxy->shape.Solid())});
    if (proxy->trigger) continue;
    shapes.emplace_back(proxy->shape);
    // Only the centers count, not sizes: solid parts centered at x = 0, 1 and 4 put the center of
    // mass at 2.
    solidBounds.Include(offset);
    layers.bits |= 1U << proxy->layer.index;
    blockedBy.bits |= proxy->collidesWith.bits;
  }
  // A body of triggers alone still needs a form to have a mass. It is on no layer, so it meets nothing.
  if (shapes.empty()) shapes.emplace_back(Shape(Capsule{pose.position, pose.position, 0.5F}));

  centerOfMass = solidBounds.Center();
  // Bullet takes the origin of the compound for the center of mass, so the shapes are placed
  // relative to that.
  const btTransform toBody = ToBullet(pose.position + pose.rotation * centerOfMass, pose.rotation).inverse();
  compound = std::make_unique<btCompoundShape>(false);
  for (const BulletShape& shape : shapes) compound->addChildShape(toBody * shape.place, shape.form.get());

  btVector3 inertia;
  compound->calculateLocalInertia(owner.mass, inertia);
  body = std::make_unique<btRigidBody>(owner.mass, nullptr, compound.get(), inertia);
  body->setUserPointer(this);
  body->setFriction(owner.friction);
  body->setRestitution(owner.bounce);
  body->setAngularFactor(owner.freezeRotation ? 0 : 1);
  body->setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  PlaceBody();
  world.addRigidBody(body.get(), static_cast<int>(layers.bits), static_cast<int>(blockedBy.bits));
  assembledScale = owner.GetNode().WorldScale();
}

void FreeBody::PlaceBody() {
  if (body) body->setCenterOfMassTransform(ToBullet(now.position + now.rotation * centerOfMass, now.rotation));
}

void FreeBody::FollowNode() {
  // Place and rotation are taken separately: a bullet that is turned in flight must not fall back to where it is drawn.
  const Pose pose = NodePose();
  const bool moved = glm::distance(pose.position, shown.position) > kSamePlace;
  const bool turned = !IsSameRotation(pose.rotation, shown.rotation);
  // All three poses jump together, so a body moved from x = 2 to 50 is not drawn sliding between
  // them.
  if (moved) before.position = now.position = shown.position = pose.position;
  if (turned) before.rotation = now.rotation = shown.rotation = pose.rotation;
  if (!moved && !turned) return;
  PlaceBody();
  Wake();
}

void FreeBody::Prepare() {
  FollowNode();
  before = now;
  if (glm::distance(owner.GetNode().WorldScale(), assembledScale) > kSamePlace) Dismantle();
  if (!body) Assemble();
  ApplyForces();
}

void FreeBody::ApplyForces() {
  Vec3 force = std::exchange(owner.pendingForce, kZero);
  Vec3 torque = kZero;
  if (const auto* constant = owner.GetNode().Get<ConstantForce>(); constant && constant->IsRunning()) {
    force += constant->force + now.rotation * constant->relativeForce;
    torque = now.rotation * constant->relativeTorque;
  }
  // The exchange stands first, so that a force cannot skip it and leave the flag set for another
  // step.
  if (std::exchange(owner.disturbed, false) || force != kZero || torque != kZero) body->activate();
  if (!IsAwake()) return;

  constexpr float kStep = Time::kPhysicsStep;
  const Vec3 acceleration = force / owner.mass.value + (owner.useGravity ? kDown * kGravity : kZero);
  // Drag that would take more than the whole speed stops the body instead of reversing it.
  body->setLinearVelocity(ToBullet((owner.velocity + acceleration * kStep) * Clamp01(1 - owner.drag * kStep)));
  body->setAngularVelocity(ToBullet(owner.spin * Clamp01(1 - owner.angularDrag * kStep)));
  // Comes after the angular velocity is set, which would otherwise overwrite it.
  body->applyTorqueImpulse(ToBullet(torque * kStep));
}

void FreeBody::Advance() {
  owner.velocity = FromBullet(body->getLinearVelocity());
  owner.spin = FromBullet(body->getAngularVelocity());
  if (!IsAwake()) return;
  now.rotation = glm::normalize(FromBullet(body->getOrientation()));
  // Undoes PlaceBody, and needs the new rotation for it. With the center of mass 1 above the
  // origin and no turn, a center at y = 3 gives y = 2.
  now.position = FromBullet(body->getCenterOfMassPosition()) - now.rotation * centerOfMass;
  shownAtRest = false;
}

void FreeBody::StopAt(const Touch& touch) {
  now.position = before.position + Normalized(Travel()) * touch.distance;
  // Takes out only motion into the surface. On level ground with a bounce of 0.5, a velocity of
  // (0, -4, 3) becomes (0, 2, 3).
  owner.velocity -= touch.normal * std::min(glm::dot(owner.velocity, touch.normal), 0.0F) * (1 + owner.bounce);
  PlaceBody();
}

void FreeBody::LiftBy(float height) {
  now.position.y += height;
  owner.velocity.y = std::max(owner.velocity.y, 0.0F);
  PlaceBody();
}

void FreeBody::Show(float fraction) {
  if (shownAtRest) return;
  FollowNode();
  // A body that has fallen asleep is put at its final place once, then left alone until Advance
  // finds it awake.
  shownAtRest = !IsAwake();
  if (shownAtRest) fraction = 1;
  owner.GetNode().SetPosition(Lerp(before.position, now.position, fraction));
  owner.GetNode().SetRotation(Slerp(before.rotation, now.rotation, fraction));
  shown = NodePose();
}

// There must be at least one part. Triggers count as infinitely far, so one is returned only when
// there is nothing solid.
const Proxy& FreeBody::PartAt(Vec3 point) const {
  const auto distance = [&](const Part& part) {
    return part.proxy->trigger ? kInfinity : Nearest(*part.proxy->shape.Solid(), {point, point, 0}).distance;
  };
  return *std::ranges::min_element(parts, {}, distance)->proxy;
}

Bounds FreeBody::Reach() const {
  if (!body) return {};
  btVector3 min;
  btVector3 max;
  body->getAabb(min, max);
  return Grown({FromBullet(min), FromBullet(max)}, Vec3(kReachMargin));
}

Capsule FreeBody::CoreBefore(const Part& part) const {
  const Vec3 center = before.position + before.rotation * part.coreOffset;
  return {center, center, part.coreRadius};
}

}  // namespace engine::physics
