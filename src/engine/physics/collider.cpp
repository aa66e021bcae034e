/*
 * Turns collider settings into world-space shapes and keeps the physics entry for each running
 * collider current. `OnEnable` obtains the proxy and `OnDisable` gives it back, so the code
 * between them must cope with a null one. Setters store their value and go through `Reshape`,
 * which flags the proxy and then marks it stale, while a plain move only marks it stale.
 * `MakeShape` reads the node afresh at each call and works without a proxy.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/physics/proxy.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"

namespace engine {

using physics::PhysicsSystem;
using physics::Shape;

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("center", &Collider::center).Add("trigger", &Collider::trigger);
}

void Collider::SetTrigger(bool isTrigger) {
  trigger = isTrigger;
  Reshape();
}

void Collider::SetCenter(Vec3 newCenter) {
  center = newCenter;
  Reshape();
}

Bounds Collider::WorldBounds() const { return MakeShape().GetBounds(); }

void Collider::OnEnable() { proxy = &PhysicsSystem::Current().Add(*this); }

void Collider::OnDisable() {
  // The member is cleared before `Remove` runs, so a second call finds null and does nothing.
  if (proxy) PhysicsSystem::Current().Remove(*std::exchange(proxy, nullptr));
}

void Collider::OnMoved() {
  if (proxy && !proxy->stale) PhysicsSystem::Current().MarkStale(*proxy);
}

void Collider::Reshape() {
  // Set apart from staleness, because `OnMoved` returns early for a proxy that is already stale.
  // `Dynamics::NoteChange` reads it to tell a new form from a mere move.
  if (proxy) proxy->reshaped = true;
  OnMoved();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) { fields.Extends<Collider>().Add("size", &BoxCollider::size); }

void BoxCollider::SetSize(Vec3 newSize) {
  size = newSize;
  Reshape();
}

Shape BoxCollider::MakeShape() const {
  const Node& own = GetNode();
  // The box takes half extents, and `abs` keeps them positive under a mirroring scale: size 2 at
  // scale -3 gives 3.
  return Shape(physics::Box{own.ToWorld(Center()), own.Rotation(), glm::abs(size * own.WorldScale()) * 0.5F});
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Extends<Collider>().Add("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float newRadius) {
  radius.value = std::max(newRadius, 0.0F);
  Reshape();
}

Shape SphereCollider::MakeShape() const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const Vec3 middle = GetNode().ToWorld(Center());
  // A sphere is a capsule whose ends coincide. The largest scale counts: radius 0.5 at scale (1,
  // 2, 3) becomes 1.5.
  return Shape(physics::Capsule{middle, middle, radius * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Extends<Collider>()
      .Add("radius", &CapsuleCollider::radius)
      .Add("height", &CapsuleCollider::height)
      .Add("goneRound", &CapsuleCollider::goneRound);
}

void CapsuleCollider::SetRadius(float newRadius) {
  radius.value = std::max(newRadius, 0.0F);
  Reshape();
}

void CapsuleCollider::SetHeight(float newHeight) {
  height.value = newHeight;
  Reshape();
}

Shape CapsuleCollider::MakeShape() const { return ShapeAlong(GetNode().Up()); }

Shape CapsuleCollider::ShapeAlong(Vec3 axis) const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // Height includes both round ends: height 2 and radius 0.5 put the ends 0.5 from the middle. A
  // height below two radii leaves a sphere.
  const Vec3 toEnd = axis * std::max(height * scale.y / 2 - scaledRadius, 0.0F);
  const Vec3 middle = GetNode().ToWorld(Center());
  return Shape(physics::Capsule{middle - toEnd, middle + toEnd, scaledRadius});
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Extends<Collider>().Add("model", &MeshCollider::SetModel);
}

void MeshCollider::SetModel(Asset<Model> model) { SetMesh(model ? model->mesh : nullptr); }

void MeshCollider::SetMesh(Asset<Mesh> newMesh) {
  mesh = std::move(newMesh);
  Reshape();
}

Shape MeshCollider::MakeShape() const {
  const auto* renderer = GetNode().Get<MeshRenderer>();
  // Its own mesh goes before the renderer's; with neither, the result is an empty shape.
  const Asset<Mesh>& source = mesh || !renderer ? mesh : renderer->GetMesh();
  const Mat4 transform = glm::translate(GetNode().WorldMatrix(), Center());
  return source && !source->indices.empty() ? Shape(source, transform) : Shape();
}

void TerrainCollider::Describe(Fields<TerrainCollider>& fields) { fields.Extends<Collider>(); }

void TerrainCollider::SetHeights(std::shared_ptr<const HeightField> field) {
  heights = std::move(field);
  Reshape();
}

Shape TerrainCollider::MakeShape() const {
  const auto* terrain = GetNode().Get<Terrain>();
  const auto& field = heights || !terrain ? heights : terrain->Heights();
  // Only a position is passed on, so the node's rotation and scale do not turn or stretch the
  // heights.
  const Vec3 origin = GetNode().ToWorld(Center());
  return field && field->points > 1 ? Shape(field, origin) : Shape();
}

}  // namespace engine
