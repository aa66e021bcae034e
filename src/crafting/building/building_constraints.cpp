#include "crafting/building/building_constraints.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using engine::Collider;
using engine::LayerMask;
using engine::Node;
using engine::Ray;
using engine::RayHit;
using engine::Vec3;

// The children of a piece that hold its sockets.
constexpr int kWallSocketsOfDeck = 0;
constexpr int kDeckSockets = 1;
constexpr int kStairsSocketOfDeck = 2;
constexpr int kWallSocketsOfWall = 2;
constexpr int kStairsSocketsOfWall = 3;

/// The cosine of the steepest ground that takes a building, about 14 degrees.
constexpr float kLeastFlatness = 0.97F;
constexpr float kBuildingClearance = 0.1F;
/// A foundation looks for neighbours a little beyond its edges, and for obstacles a little within them.
constexpr float kNeighbourBoxDivisor = 1.9F;
constexpr float kObstacleBoxDivisor = 2.1F;

LayerMask Standing() { return LayerMask::Of({"Default", "Building", "Socket", "Stairs"}); }

bool IsDeck(const Node& node) { return node.Name() == piece::kFoundation || node.Name() == piece::kFloor; }

/// Of the node's own mesh, or else of its first child's; not scaled.
Vec3 MeshSize(const Node& node) {
  const auto* mesh = node.Get<engine::MeshRenderer>();
  return (mesh ? *mesh : node.Child(0).Require<engine::MeshRenderer>()).LocalBounds().Size();
}

float Distance(const Node& a, const Node& b) { return glm::distance(a.Position(), b.Position()); }

/// Moves the carried object to what the aim hits. The player's own body and unseen walls never stop it. With
/// nothing within reach the object hangs in the air halfway along the aim, well clear of the ground beyond, where it
/// could pass for standing there.
std::optional<RayHit> MoveToAim(Node& carried, const Ray& aim, LayerMask layers) {
  layers.bits &= LayerMask::Except({"Player", "notTerrain"}).bits;
  const auto hit = engine::Raycast(aim, BuildingConstraints::kReach, layers);
  carried.SetPosition(hit ? hit->point : aim.At(BuildingConstraints::kReach / 2));
  return hit;
}

bool IsBuilding(const Node& node) { return node.GetLayer() == engine::Layer::Named("Building"); }

bool IsSolidPart(const Node& node) { return node.GetLayer() == engine::Layer::Named("Collider"); }

/// A building's root holds the box within which the player uses it, which reaches well beyond its walls; the room
/// that it takes up is that of its solid parts, children on their own layer.
bool HasSolidParts(const Node& building) {
  return std::ranges::any_of(
      building.Children(), [](const Node* child) { return IsSolidPart(*child) && child->Get<Collider>() != nullptr; });
}

/// The box of the building that this collider is a solid part of, which stands for the building in what is found.
Collider* BuildingOfPart(const Collider& part) {
  const Node* root = part.GetNode().Parent();
  Collider* box = root && IsBuilding(*root) ? root->Get<Collider>() : nullptr;
  return box && box->IsTrigger() ? box : nullptr;
}

/// Which solid parts, of those that the camera sees through, take up room besides those of buildings.
enum class SolidParts { OfBuildings, All };

/// What takes up room of what `within` finds on `layers`. A building does where its solid parts stand, not as far as
/// its box of use reaches, so that the bench's wide reach keeps nothing from being built beside it; the other
/// triggers take up none, since spawners and the like span whole regions. With `SolidParts::All` a bush, a small
/// stone, a shrub or the tent, whose solid parts the camera sees through, takes up room too; a tree's fallen crown,
/// a trigger by then, does not.
template <class Shape>
std::vector<Collider*> Obstacles(const Shape& within, LayerMask layers, SolidParts parts = SolidParts::OfBuildings) {
  std::vector<Collider*> found = within(layers);
  std::erase_if(found, [](const Collider* c) {
    return c->IsTrigger() && (!IsBuilding(c->GetNode()) || HasSolidParts(c->GetNode()));
  });
  if (!layers.Has(engine::Layer::Named("Building"))) return found;
  for (Collider* part : within(LayerMask::Of({"Collider"}))) {
    Collider* building = BuildingOfPart(*part);
    Collider* obstacle = building ? building : parts == SolidParts::All && !part->IsTrigger() ? part : nullptr;
    if (obstacle && std::ranges::find(found, obstacle) == found.end()) found.push_back(obstacle);
  }
  return found;
}

void Snap(Node& carried, const Node& socket) {
  carried.SetForward(socket.Forward());
  carried.SetPosition(socket.Position());
}

}  // namespace

bool BuildingConstraints::ItemBuilding(Node& carried, const Ray& aim, Hindrance* why) {
  const Vec3 before = carried.Position();
  const auto hit = MoveToAim(carried, aim, LayerMask::Of({"Terrain"}));
  if (!hit) return false;
  carried.SetRotation(glm::normalize(engine::FromToRotation(carried.Up(), hit->normal) * carried.Rotation()));

  // The sphere must take in the building's depth as well as its width, or one deeper than wide would stand with its
  // front or back across whatever lies there.
  const Vec3 footprint = MeshSize(carried) * carried.LocalScale();
  const float radius = kBuildingClearance + std::max(footprint.x, footprint.z) / 2;
  const auto found = Obstacles([&](LayerMask layers) { return engine::OverlapSphere(before, radius, layers); },
                               LayerMask::Except({"Terrain", "Collider", "Player"}), SolidParts::All);
  // Nor on his own feet, where it would stand round him and hold him inside; beside him it may stand close. He is
  // not outlined as what blocks it: the building that he carries hangs from him.
  const Vec3 halfFootprint = footprint / 2.0F;
  const bool isOnPlayer = !engine::OverlapBox(before + carried.Up() * halfFootprint.y, halfFootprint,
                                              carried.Rotation(), LayerMask::Of({"Player"}))
                               .empty();
  const bool isSteep = hit->normal.y < kLeastFlatness;
  if (why) *why = {found.empty() ? nullptr : &GetNearestPoint(found, carried), isSteep};
  return !isSteep && !isOnPlayer && found.empty();
}

bool BuildingConstraints::Foundation(Node& carried, const Ray& aim) {
  if (!MoveToAim(carried, aim, LayerMask::Of({"Socket", "Terrain"}))) return false;
  const auto within = [&](Vec3 halfExtents) {
    return Obstacles(
        [&](LayerMask layers) {
          return engine::OverlapBox(carried.Position(), halfExtents, carried.Rotation(), layers);
        },
        Standing());
  };
  const auto neighbours = within(MeshSize(carried) / kNeighbourBoxDivisor);
  if (neighbours.empty()) return true;

  const Node& nearest = GetNearestPoint(neighbours, carried);
  if (nearest.Name() != piece::kFoundation && !piece::IsWall(nearest.Name())) return false;
  Snap(carried, GetNearestPoint(nearest.Child(kDeckSockets), carried));
  return !IsOverrideOtherObj(within(MeshSize(carried.LastChild()) / kObstacleBoxDivisor), carried, true);
}

bool BuildingConstraints::WoodWall(Node& carried, const Ray& aim) {
  if (!MoveToAim(carried, aim, LayerMask::Except({"Default", "Building", "Collider"}))) return false;
  const auto neighbours = Obstacles(
      [&](LayerMask layers) { return engine::OverlapSphere(carried.Position(), MeshSize(carried).y, layers); },
      Standing());
  if (neighbours.empty()) return true;

  const Node& nearest = GetNearestPoint(neighbours, carried);
  if (IsDeck(nearest)) {
    Snap(carried, GetNearestPoint(nearest.Child(kWallSocketsOfDeck), carried));
  } else if (piece::IsWall(nearest.Name())) {
    Snap(carried, GetNearestPoint(nearest.Child(kWallSocketsOfWall), carried));
  } else if (nearest.Name() == piece::kStairs) {
    Snap(carried, nearest.Child(0));
  }
  return !IsOverrideOtherObj(neighbours, carried, false);
}

bool BuildingConstraints::Floor(Node& carried, const Ray& aim) {
  const auto hit = MoveToAim(carried, aim, LayerMask::RayDefault());
  if (!hit || !piece::IsWall(hit->collider->GetNode().Name())) return false;
  const auto neighbours = engine::OverlapSphere(carried.Position(), MeshSize(carried).x, LayerMask::Of({"Socket"}));
  Snap(carried, GetNearestPoint(hit->collider->GetNode().Child(kDeckSockets), carried));
  return !IsOverrideOtherObj(neighbours, carried, false);
}

bool BuildingConstraints::Stairs(Node& carried, const Ray& aim, bool& isRotate) {
  if (!MoveToAim(carried, aim, LayerMask::All())) return false;
  const auto neighbours =
      engine::OverlapSphere(carried.Position(), MeshSize(carried).x / 4, LayerMask::Of({"Stairs", "Socket"}));
  if (neighbours.size() != 1) return false;

  const Node& base = neighbours.front()->GetNode();
  if (!IsDeck(base) && base.Name() != piece::kWall) return false;
  Node& socket =
      IsDeck(base) ? base.Child(kStairsSocketOfDeck) : GetNearestPoint(base.Child(kStairsSocketsOfWall), carried);
  if (std::exchange(isRotate, false)) socket.Rotate({0, 90, 0});
  Snap(carried, socket);
  return true;
}

bool BuildingConstraints::IsOverrideOtherObj(Colliders others, const Node& carried, bool isWidth) {
  const Vec3 size = MeshSize(carried);
  const float spacing = isWidth ? size.x / 2 - 0.2F : size.y / 4;
  // Two foundations must clear each other's whole width.
  const float foundationSpacing = std::max(spacing, 2 * (spacing + 0.1F));
  return std::ranges::any_of(others, [&](const Collider* collider) {
    const Node& other = collider->GetNode();
    const bool areFoundations = carried.Name() == piece::kFoundation && other.Name() == piece::kFoundation;
    return Distance(other, carried) < (areFoundations ? foundationSpacing : spacing);
  });
}

Node& BuildingConstraints::GetNearestPoint(Colliders others, const Node& carried) {
  return std::ranges::min(others, {}, [&](const Collider* c) { return Distance(c->GetNode(), carried); })->GetNode();
}

Node& BuildingConstraints::GetNearestPoint(const Node& sockets, const Node& carried) {
  return *std::ranges::min(sockets.Children(), {}, [&](const Node* socket) { return Distance(*socket, carried); });
}

}  // namespace game
