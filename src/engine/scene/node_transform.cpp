/*
 * Keeps each node's world placement as a cache over its local transform. A change marks the node
 * and those below it as moved, and `WorldMatrix` recomputes matrix and rotation at the next read.
 * The setters for world values first convert into the parent's space.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

/// A panel that grows from nothing has, for a frame, no inside to measure from.
bool IsCollapsed(const Node& node) { return std::abs(glm::determinant(glm::mat3(node.WorldMatrix()))) < 1e-18F; }

}  // namespace

void Node::SetLocal(const Transform& transform) {
  if (local.position == transform.position && local.rotation == transform.rotation && local.scale == transform.scale)
    return;
  local = transform;
  // `SetRotation` uses the conjugate as the inverse, which holds only for unit quaternions.
  local.rotation = glm::normalize(local.rotation);
  MarkMoved();
}

// Reading a node's place refreshes its ancestors', so below a node that is marked all are marked already.
void Node::MarkMoved() {
  if (moved) return;
  // Set before the callbacks, so that a component reading the world matrix in `OnMoved` gets a new
  // one.
  moved = true;
  for (const auto& component : components) component->OnMoved();
  for (Node* child : children) child->MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
  if (moved) {
    worldMatrix = parent ? parent->WorldMatrix() * local.Matrix() : local.Matrix();
    // The parent's rotation can be read directly, since the call to its `WorldMatrix` above has
    // just refreshed it.
    worldRotation = parent ? parent->worldRotation * local.rotation : local.rotation;
    moved = false;
  }
  return worldMatrix;
}

Quat Node::Rotation() const {
  // Called only to refresh `worldRotation`.
  WorldMatrix();
  return worldRotation;
}

Vec3 Node::WorldScale() const {
  const Mat4& matrix = WorldMatrix();
  return Vec3(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])) * glm::sign(local.scale);
}

void Node::SetPosition(Vec3 position) {
  // A collapsed parent has no usable inverse, so the position is left as it was.
  if (!parent || !IsCollapsed(*parent)) SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetWorld(const Transform& world) {
  SetPosition(world.position);
  SetRotation(world.rotation);
  if ((parent && IsCollapsed(*parent)) || world.scale == kZero) return;
  // A world scale of 6 under a parent scaled by 2 gives 3 locally. The absolute value keeps the
  // sign that was asked for, even under a mirrored parent.
  SetLocalScale(parent ? world.scale / glm::abs(parent->WorldScale()) : world.scale);
}

void Node::SetForward(Vec3 direction) {
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  return IsCollapsed(*this) ? kZero : glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
}

}  // namespace engine
