/*
 * Connects the components to the navigation system and answers path questions. Surfaces are
 * registered from creation to destruction, walkers while enabled, and obstacles by an id under
 * which each change is marked for a later update. The two functions at the end first locate a
 * point on a mesh, then ask that same mesh for the ground height or the corners.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_system.h"

namespace engine {

using nav::NavSystem;

void NavSurface::Describe(Fields<NavSurface>& fields) {
  fields.Add("size", &NavSurface::ReadSize)
      .Add("center", &NavSurface::center)
      .Add("layers", &NavSurface::layers)
      .Add("minHeight", &BakeRules::minHeight)
      .Add("agentRadius", &BakeRules::agentRadius)
      .Add("agentHeight", &BakeRules::agentHeight)
      .Add("stepHeight", &BakeRules::stepHeight)
      .Add("slopeLimitDegrees", &BakeRules::slopeLimitDegrees);
}

void NavSurface::ReadSize(const Value& value) {
  size = Read<Vec3>(value);
  if (glm::any(glm::lessThanEqual(size, kZero)) || glm::any(glm::greaterThan(size, Vec3(nav::NavMesh::kMaxSide)))) {
    value.Fail(fmt::format("each side of a surface must be above 0 and at most {} m", nav::NavMesh::kMaxSide));
  }
}

Bounds NavSurface::WorldBounds() const {
  const Vec3 middle = GetNode().Position() + center;
  return {middle - size / 2.0F, middle + size / 2.0F};
}

void NavSurface::OnCreate() { NavSystem::Current().Add(*this); }
void NavSurface::OnDestroy() { NavSystem::Current().Remove(*this); }

void NavObstacle::Describe(Fields<NavObstacle>& fields) {
  fields.Add("size", &NavObstacle::size).Add("center", &NavObstacle::center).Add("margin", &NavObstacle::margin);
}

physics::Box NavObstacle::Cut() const {
  const Node& own = GetNode();
  // A mirrored node would give negative sides, hence the absolute value. The margin widens only
  // the level sides: size 1 at scale 2 with margin 0.5 gives half sides of 1.5, 1 and 1.5.
  const Vec3 halfSize = glm::abs(size * own.WorldScale()) / 2.0F + Vec3(margin, 0, margin);
  return {own.ToWorld(center), LookRotation(Flat(own.Forward())), halfSize};
}

void NavObstacle::OnEnable() {
  // Ids start at 1, so 0 means none yet. Keeping the id lets the next change find the old cut.
  if (id == 0) id = NavSystem::Current().NewObstacleId();
  NavSystem::Current().MarkStale(id, *this);
}

void NavObstacle::OnDisable() { NavSystem::Current().MarkStale(id, *this); }

void NavObstacle::OnMoved() {
  if (IsRunning()) NavSystem::Current().MarkStale(id, *this);
}

void NavWalker::Describe(Fields<NavWalker>& fields) {
  fields.Add("radius", &NavWalker::radius).Add("layers", &NavWalker::layers);
}

bool NavWalker::Parts(const NavAgent& agent) const { return layers.Has(agent.GetNode().GetLayer()); }

void NavWalker::OnEnable() { NavSystem::Current().Add(*this); }
void NavWalker::OnDisable() { NavSystem::Current().Remove(*this); }

std::optional<Vec3> NearestNavPoint(Vec3 point, float maxDistance) {
  const auto place = NavSystem::Current().Locate(point, maxDistance);
  if (!place) return std::nullopt;
  const Vec3 found = place->mesh->OnGround(place->point.position);
  // The reach in Locate counts only to the side, so height is checked here: a point 6 m above the
  // ground is refused at 5 m.
  return glm::distance(found, point) <= maxDistance ? std::optional(found) : std::nullopt;
}

std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to) {
  const auto start = NavSystem::Current().Locate(from, NavSystem::kWalkerReach);
  if (!start || !physics::IsFinite(to)) return {};
  const auto end = start->mesh->Nearest(to, NavSystem::kDestinationReach);
  // With no mesh near the goal, the walk ends where it starts.
  return start->mesh->FindCorners(start->point, end.value_or(start->point));
}

}  // namespace engine
