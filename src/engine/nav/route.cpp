/*
 * Follows a way across a mesh as a Detour corridor, a chain of polygons from the walker's place to
 * the end of its way. PlaceNear must succeed before a goal is accepted; Update then plans the way,
 * LookAhead reads the next corners from it, and MoveBy shifts its start. The mesh is held weakly,
 * so once it is gone the route has no place until PlaceNear finds another. The corridor keeps
 * points of the mesh, while position and end carry the height of the ground.
 */
#include "engine/nav/route.h"

#include <array>

#include "engine/nav/nav_system.h"
#include "engine/nav/tile_baker.h"

namespace engine::nav {
namespace {

/// A way is first looked for this near the straight line, and failing that, this near.
constexpr float kNarrowSearch = kTileSize / 4;
constexpr float kWideSearch = kTileSize * 3;
/// A chaser names a new goal in every step. Its way is found anew this often, or at once if the goal leaps.
constexpr float kReplanSeconds = 0.2F;
constexpr float kGoalLeap = 2;
constexpr int kCornersAhead = 8;
constexpr float kShortcutRange = 20;

Vec3 ToVec(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

NavPoint Route::Here() const { return {corridor.getFirstPoly(), ToVec(corridor.getPos())}; }

bool Route::PlaceNear(Vec3 point) {
  const auto place = NavSystem::Current().Locate(point, NavSystem::kWalkerReach);
  planned = widening = false;
  mesh.reset();
  end = position = point;
  if (!place) return false;
  mesh = place->mesh;
  corridor.reset(place->point.polygon, &place->point.position.x);
  end = position = place->mesh->OnGround(place->point.position);
  return true;
}

bool Route::IsPlaced() const {
  const auto on = mesh.lock();
  // Dropping a tile voids its polygon references, so this fails even if the same ground is baked
  // again.
  return on && on->Query().isValidPolyRef(corridor.getFirstPoly(), &on->Filter());
}

void Route::MoveBy(Vec3 offset) {
  const auto on = mesh.lock();
  const Vec3 wanted = Here().position + offset;
  if (on && corridor.movePosition(&wanted.x, &on->Query(), &on->Filter())) position = on->OnGround(Here().position);
}

bool Route::SetGoal(Vec3 point) {
  const auto on = mesh.lock();
  if (!on || !physics::IsFinite(point)) return false;
  // Measured from the planned goal, not the last one given, so small steps add up: at 0.5 m each
  // the fifth leaps, 2.5 m off, unless Update has planned anew by then.
  const bool leaps = !goal || glm::distance(point, plannedGoal) > kGoalLeap;
  if (leaps && !on->Nearest(point, NavSystem::kDestinationReach)) return false;
  if (leaps) planned = widening = false;
  goal = point;
  return true;
}

void Route::ClearGoal() {
  goal.reset();
  planned = widening = false;
}

void Route::Update(float seconds) {
  const auto on = mesh.lock();
  if (!on || !goal) return;
  secondsSincePlan += seconds;
  if (std::exchange(revision, on->Revision()) != on->Revision()) {
    // A partial way is looked for again even if intact, since the change may have opened a better
    // one.
    if (partial || !corridor.isValid(corridor.getPathCount(), &on->Query(), &on->Filter())) planned = false;
  }
  const bool outdated = *goal != plannedGoal && secondsSincePlan >= kReplanSeconds;
  if (!planned || outdated) {
    // While tiles are still missing, an older way stays in use; without one the walker waits.
    if (!on->Prepare(position, *goal, kNarrowSearch, Urgency::WhenAllowed)) return;
    Plan(*on);
    widening = partial;
  } else if (widening && on->Prepare(position, *goal, kWideSearch, Urgency::WhenAllowed)) {
    Plan(*on);
    widening = false;
  }
}

void Route::Plan(NavMesh& on) {
  const NavPoint target = on.Nearest(*goal, NavSystem::kDestinationReach).value_or(Here());
  const std::vector<dtPolyRef> polygons = on.FindPolygons(Here(), target);
  on.Query().closestPointOnPoly(polygons.back(), &target.position.x, &end.x, nullptr);
  corridor.setCorridor(&end.x, polygons.data(), static_cast<int>(polygons.size()));
  end = on.OnGround(end);
  partial = polygons.back() != target.polygon;
  planned = true;
  plannedGoal = *goal;
  secondsSincePlan = 0;
}

Route::Outlook Route::LookAhead() {
  const auto on = mesh.lock();
  if (!on || !planned) return {};
  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags{};
  std::array<dtPolyRef, kCornersAhead> polygons{};
  const int count =
      corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &on->Query(), &on->Filter());
  if (count == 0) return {};
  // Shortens the corridor for later calls; the corners just found stay as they are.
  if (count > 1) corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &on->Query(), &on->Filter());

  const Vec3 toCorner = Flat(corners[0] - position);
  Outlook outlook{Normalized(toCorner), glm::length(toCorner), glm::length(toCorner)};
  for (int i = 1; i < count; ++i) outlook.toEnd += glm::length(Flat(corners[i] - corners[i - 1]));
  // Adds next to nothing when the last corner is the end. Beyond 8 corners the rest counts as a
  // straight line, so the true way may be longer.
  outlook.toEnd += glm::length(Flat(end - corners[count - 1]));
  return outlook;
}

}  // namespace engine::nav
