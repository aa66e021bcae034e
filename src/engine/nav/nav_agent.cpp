#include <algorithm>
#include <cmath>

#include "engine/nav/nav_system.h"
#include "engine/nav/navigation.h"
#include "engine/nav/route.h"

namespace engine {
namespace {

using nav::NavSystem;

/// Found this far from where the agent put it, the node has been moved by something else.
constexpr float kMovedDistance = 0.01F;
constexpr float kArrivalDistance = 0.02F;
/// It halts a little inside its stopping distance, so that a rule which compares the two finds it near enough.
constexpr float kStoppingSlack = 0.1F;
/// It changes direction this much more readily than speed, or a fast agent would circle its destination.
constexpr float kGrip = 4;
/// It begins to give way to another agent this far ahead.
constexpr float kForesight = 2;
/// Agents farther apart in height pass over each other.
constexpr float kPassingHeight = 2;
constexpr float kPartingSpeed = 2;
constexpr float kSlowestTurningSpeed = 0.05F;

}  // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields<NavAgent>& fields) {
  fields.Add("speed", &NavAgent::speed)
      .Add("acceleration", &NavAgent::acceleration)
      .Add("turnDegreesPerSecond", &NavAgent::turnDegreesPerSecond)
      .Add("stoppingDistance", &NavAgent::stoppingDistance)
      .Add("radius", &NavAgent::radius)
      .Add("baseOffset", &NavAgent::baseOffset)
      .Add("holdsGround", &NavAgent::holdsGround);
}

void NavAgent::OnEnable() { NavSystem::Current().Add(*this); }

void NavAgent::OnDisable() {
  NavSystem::Current().Remove(*this);
  velocity = kZero;
  if (!IsEnabled()) ResetPath();
}

nav::Route& NavAgent::GetRoute() const {
  if (!route) route = std::make_unique<nav::Route>();
  return *route;
}

bool NavAgent::IsOnMesh() const {
  NavSystem::Current().CatchUp();
  const Vec3 position = GetNode().Position();
  if (GetRoute().IsPlaced() && glm::distance(position, knownPosition) <= kMovedDistance) return true;
  knownPosition = position;
  return route->PlaceNear(position + kDown * baseOffset);
}

bool NavAgent::Warp(Vec3 point) {
  if (!physics::IsFinite(point)) return false;
  ResetPath();
  velocity = kZero;
  const bool placed = GetRoute().PlaceNear(point);
  PlaceNode();
  return placed;
}

void NavAgent::PlaceNode() {
  knownPosition = route->Position() + kUp * baseOffset;
  if (glm::distance(GetNode().Position(), knownPosition) > kMovedDistance / 10) GetNode().SetPosition(knownPosition);
}

bool NavAgent::SetDestination(Vec3 point) { return IsOnMesh() && route->SetGoal(point); }

Vec3 NavAgent::Destination() const { return HasPath() ? *route->Goal() : GetNode().Position(); }

void NavAgent::ResetPath() {
  if (route) route->ClearGoal();
}

bool NavAgent::HasPath() const { return route && route->Goal(); }

bool NavAgent::IsPathPending() const { return route && route->IsPending(); }

float NavAgent::RemainingDistance() const {
  if (!HasPath()) return 0;
  return IsPathPending() ? glm::distance(route->Position(), Destination()) : route->LookAhead().toEnd;
}

void NavAgent::SetVelocity(Vec3 newVelocity) {
  if (physics::IsFinite(newVelocity)) velocity = Flat(newVelocity);
}

void NavAgent::Advance(float seconds, const Crowd& crowd) {
  // When a change drops many tiles at once, the agents on them take turns to have them baked again.
  if (!GetRoute().IsPlaced() && !NavSystem::Current().MayBake()) return;
  if (!IsOnMesh()) return;
  route->Update(seconds);
  if (isStopped || speed <= 0 || !HasPath()) {
    velocity = kZero;
  } else if (!IsPathPending()) {
    Walk(seconds, crowd);
  }
  // Also one that stands still: a walker may have come up against it.
  Clear(crowd.walkers);
  PlaceNode();
}

void NavAgent::Clear(std::span<const NavWalker* const> walkers) {
  if (holdsGround) return;
  for (const NavWalker* walker : walkers) {
    if (!walker->Parts(*this)) continue;
    const Vec3 between = walker->GetNode().Position() - route->Position();
    const float clearance = radius + walker->radius;
    const float distance = glm::length(Flat(between));
    if (std::abs(between.y) > kPassingHeight || distance >= clearance) continue;
    // One that stands on the very spot steps back the way it faces.
    const Vec3 away = distance > 0 ? Flat(-between) / distance : -Flat(GetNode().Forward());
    route->MoveBy(away * (clearance - distance));
  }
}

void NavAgent::Walk(float seconds, const Crowd& crowd) {
  const nav::Route::Outlook ahead = route->LookAhead();
  const Avoidance avoidance = Avoid(ahead.direction, ahead.toEnd, crowd);
  if (ahead.toEnd <= kArrivalDistance || (avoidance.destinationTaken && stoppingDistance <= 0)) {
    velocity = kZero;
    if (!route->IsProvisional()) ResetPath();
    return;
  }

  // The stopping distance counts from the destination itself, which may lie off the mesh or up a hill.
  const float shortfall = glm::distance(route->End(), Destination());
  const float haltAt = std::max(stoppingDistance - kStoppingSlack - shortfall, 0.0F);
  const float rise = haltAt > 0 ? route->End().y - route->Position().y : 0;
  const float left = std::clamp(std::hypot(ahead.toEnd, rise) - haltAt, 0.0F, ahead.toEnd);

  const Vec3 heading = Normalized(ahead.direction + avoidance.swerve);
  const float change = std::max(acceleration, 0.0F) * seconds;
  const float topSpeed = std::min({speed, std::sqrt(2 * std::max(acceleration, 0.0F) * left), left / seconds});
  const float forward = glm::dot(velocity, heading);
  const Vec3 drift = MoveTowards(velocity - heading * forward, kZero, change * kGrip);
  velocity = heading * (forward + (forward < 0 ? change * kGrip : change)) + drift;
  if (glm::length(velocity) > topSpeed) velocity = Normalized(velocity) * topSpeed;

  // A long frame must not carry it past a corner and into the wall behind.
  const Vec3 step = MoveTowards(kZero, velocity * seconds, std::max(ahead.toCorner, radius));
  route->MoveBy(step + MoveTowards(kZero, avoidance.push, kPartingSpeed * seconds));
  Face(seconds);
}

NavAgent::Avoidance NavAgent::Avoid(Vec3 direction, float wayLeft, const Crowd& crowd) const {
  Avoidance avoidance;
  bool earlier = true;
  for (const NavAgent* other : crowd.agents) {
    if (other == this) {
      earlier = false;
      continue;
    }
    GiveWay(avoidance, other->knownPosition, other->radius, earlier, direction, wayLeft);
  }
  // A walker is stepped out of in full after the move, so only its swerve and its place count here.
  const Vec3 push = avoidance.push;
  for (const NavWalker* walker : crowd.walkers) {
    if (walker->Parts(*this))
      GiveWay(avoidance, walker->GetNode().Position(), walker->radius, false, direction, wayLeft);
  }
  avoidance.push = push;
  return avoidance;
}

void NavAgent::GiveWay(Avoidance& avoidance, Vec3 other, float otherRadius, bool isEarlier, Vec3 direction,
                       float wayLeft) const {
  const Vec3 between = other - knownPosition;
  if (std::abs(between.y) > kPassingHeight) return;
  const float clearance = radius + otherRadius;
  const float distance = glm::length(Flat(between));
  if (distance > clearance + kForesight) return;

  if (distance < clearance) {
    // Two on the very same spot part by their order.
    const Vec3 away = distance > 0 ? Flat(-between) / distance : (isEarlier ? kRight : -kRight);
    avoidance.push += away * (clearance - distance);
  }
  const bool atDestination = glm::length(Flat(other - route->End())) < clearance;
  if (atDestination && distance < clearance + kStoppingSlack && wayLeft < 2 * clearance + kStoppingSlack) {
    avoidance.destinationTaken = true;
  }
  const Vec3 right = glm::cross(kUp, direction);
  const float ahead = glm::dot(between, direction);
  const float aside = glm::dot(between, right);
  if (ahead > 0 && std::abs(aside) < clearance && ahead < wayLeft && !atDestination) {
    const float urgency = Clamp01(1 - (distance - clearance) / kForesight) * (1 - std::abs(aside) / clearance / 2);
    avoidance.swerve += right * (aside > kArrivalDistance ? -urgency : urgency);
  }
}

void NavAgent::Face(float seconds) {
  if (glm::length(velocity) < kSlowestTurningSpeed) return;
  const auto yawOf = [](Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; };
  const float yaw = yawOf(GetNode().Forward());
  const float turn = MoveTowards(0.0F, DeltaAngle(yaw, yawOf(velocity)), turnDegreesPerSecond * seconds);
  GetNode().SetRotation(AngleAxis(yaw + turn, kUp));
}

}  // namespace engine
