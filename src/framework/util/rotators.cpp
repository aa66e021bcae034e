/*
 * Two components that turn their nodes frame by frame. One adds fixed angles; the other spins a
 * model about its middle until a press on it hands the turning to the pointer's sideways movement.
 */
#include "framework/util/rotators.h"

#include "engine/physics/queries.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr float kDegreesPerPointerUnit = 10;
constexpr float kSpinPerSpeed = 0.3F;

}  // namespace

void SelfRotate::Describe(engine::Fields<SelfRotate>& fields) {
  fields.Add("speed", &SelfRotate::speed).Add("x", &SelfRotate::x).Add("y", &SelfRotate::y).Add("z", &SelfRotate::z);
}

void SelfRotate::OnFrame() { GetNode().Rotate(engine::Vec3(x, y, z) * speed); }

void ModelRoteteCtrl::Describe(engine::Fields<ModelRoteteCtrl>& fields) {
  fields.Add("speed", &ModelRoteteCtrl::speed);
}

void ModelRoteteCtrl::OnFrame() {
  const engine::Input& input = engine::GetInput();
  // Only a press that begins on the model takes hold of it, but a release anywhere lets go.
  if (input.WasPointerPressed() && IsUnderPointer()) isClick = true;
  if (input.WasPointerReleased()) isClick = false;

  const auto* liverMesh = GetNode().Get<engine::MeshRenderer>();
  // The node's origin may lie off the mesh's middle, and turning about it would make the model
  // swing.
  const engine::Vec3 centre = liverMesh ? liverMesh->WorldBounds().Center() : GetNode().Position();
  // A held model stops when the pointer rests. Left alone at the default speed of 2, it turns 0.6
  // degrees a frame.
  const float degrees = isClick ? kDegreesPerPointerUnit * input.PointerAxisX() : kSpinPerSpeed * speed;
  GetNode().RotateAround(centre, engine::kDown, degrees);
}

bool ModelRoteteCtrl::IsUnderPointer() const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !GetNode().Get<engine::Collider>()) return false;
  const auto hit = engine::Raycast(camera->ScreenPointToRay(engine::GetInput().PointerPosition()), camera->farClip);
  // A hit on another node, even a child of this one, does not count.
  return hit && &hit->collider->GetNode() == &GetNode();
}

}  // namespace game
