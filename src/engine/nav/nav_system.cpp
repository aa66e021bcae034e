/*
 * Keeps the mesh of each surface in step with the scene and moves the agents over it. In the
 * navigation phase, active surfaces not yet settled are surveyed, waiting obstacle changes become
 * cuts, and only then do the agents advance. Obstacles merely mark themselves stale; the cuts,
 * which the meshes share through the context, change in CatchUp. Locate calls that too, so a
 * question between two turns sees the latest obstacles.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

namespace engine::nav {
namespace {

constexpr int kTilesPerFrame = 2;
/// An obstacle that sways or shivers by less than this keeps its cut.
constexpr float kCutTolerance = 0.1F;

/// Whether what is on and below the node can move, or come and go.
bool IsTransient(const Node& node) {
  return node.Get<RigidBody>() || node.Get<CharacterController>() || node.Get<NavAgent>() || node.Get<NavObstacle>();
}

void GatherSolids(const Node& node, const NavSurface& surface, std::vector<physics::Shape>& solids) {
  // Returning here leaves out the children as well, so a plain collider below a rigid body is not
  // baked either.
  if (!node.IsActiveInScene() || IsTransient(node)) return;
  for (const auto& component : node.Components()) {
    const auto* collider = surface.Layers().Has(node.GetLayer()) ? dynamic_cast<Collider*>(component.get()) : nullptr;
    if (!collider || !collider->IsEnabled() || collider->IsTrigger()) continue;
    physics::Shape shape = collider->MakeShape();
    if (physics::Intersect(shape.GetBounds(), surface.WorldBounds())) solids.push_back(std::move(shape));
  }
  for (const Node* child : node.Children()) GatherSolids(*child, surface, solids);
}

bool IsSameCut(const physics::Box& a, const physics::Box& b) {
  // The second distance compares one turned corner, so size and rotation both count: with level
  // half sides of 3 and 4 m the corner lies 5 m out, and a turn of 1 degree moves it 0.09 m.
  return glm::distance(a.center, b.center) < kCutTolerance &&
         glm::distance(a.rotation * a.halfSize, b.rotation * b.halfSize) < kCutTolerance;
}

}  // namespace

void NavSystem::Run(Phase phase) {
  if (phase != Phase::Navigation) return;
  for (Surface& surface : surfaces) {
    if (surface.settled || !surface.component->GetNode().IsActiveInScene()) continue;
    Survey(surface);
    surface.settled = true;
  }
  CatchUp();
  if (DeltaTime() > 0) {
    const NavAgent::Crowd crowd{agents, walkers};
    for (NavAgent* agent : agents) agent->Advance(DeltaTime(), crowd);
  }
  context.allowance = kTilesPerFrame;
}

void NavSystem::Add(const NavSurface& surface) { surfaces.push_back({&surface}); }

void NavSystem::Remove(const NavSurface& surface) {
  std::erase_if(surfaces, [&](const Surface& entry) { return entry.component == &surface; });
}

void NavSystem::Survey(Surface& surface) {
  std::vector<physics::Shape> solids;
  for (const Node* root : World::Current().Roots()) GatherSolids(*root, *surface.component, solids);
  surface.mesh = std::make_shared<NavMesh>(surface.component->WorldBounds(), *surface.component, context);
  surface.mesh->SetSolids(std::move(solids));
}

void NavSystem::CatchUp() {
  for (Surface& surface : surfaces) {
    // Invalidate goes through the meshes without a null check, so each surface must have one
    // before the cuts change.
    if (!surface.mesh) Survey(surface);
  }
  for (const auto& [id, obstacle] : std::exchange(staleObstacles, {})) UpdateCut(id, obstacle);
}

void NavSystem::UpdateCut(std::uint64_t id, const NavObstacle* obstacle) {
  const auto cut = obstacle && obstacle->IsRunning() ? std::optional(obstacle->Cut()) : std::nullopt;
  if (const auto old = context.cuts.find(id); old != context.cuts.end()) {
    // The stored cut stays as it was, so slow drift adds up: at 0.03 m a frame the fourth step,
    // 0.12 m off, cuts anew.
    if (cut && IsSameCut(*cut, old->second)) return;
    Invalidate(old->second);
    context.cuts.erase(old);
  }
  if (!cut || !physics::IsFinite(cut->center)) return;
  context.cuts.emplace(id, *cut);
  Invalidate(*cut);
}

void NavSystem::Invalidate(const physics::Box& cut) {
  for (const Surface& surface : surfaces) surface.mesh->Invalidate(physics::BoundsOf(cut));
}

// The first mesh with a point in reach answers, even if another has a nearer one.
std::optional<NavSystem::Place> NavSystem::Locate(Vec3 point, float reach) {
  if (!physics::IsFinite(point) || !(reach >= 0)) return std::nullopt;
  CatchUp();
  // The latest first: it may stand in the place of one that is about to be destroyed.
  for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
    if (const auto found = surface->mesh->Nearest(point, reach)) return Place{surface->mesh, *found};
  }
  return std::nullopt;
}

}  // namespace engine::nav
