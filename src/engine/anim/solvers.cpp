/*
 * Corrects a pose in the body's space, although the pose holds each rotation relative to the
 * parent bone. Turn converts between the two, SolveLeg finds the knee by geometry, and SpreadTurn
 * splits a rotation. Bones are turned one after another, so each turn sees those already made
 * above it.
 */
#include "engine/anim/solvers.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

Quat BodyRotation(const Skeleton& skeleton, const Armature::Pose& pose, int bone) {
  return bone < 0 ? kNoRotation : BodyRotation(skeleton, pose, skeleton.bones[bone].parent) * pose[bone].rotation;
}

/// Turns a bone about its joint by a rotation given in the body's axes.
void Turn(const Skeleton& skeleton, int bone, Quat turn, Armature::Pose& pose) {
  const Quat parent = BodyRotation(skeleton, pose, skeleton.bones[bone].parent);
  // The parent cancels out: parent * new equals turn * parent * old.
  pose[bone].rotation = glm::conjugate(parent) * turn * parent * pose[bone].rotation;
}

}  // namespace

void SolveLeg(const Armature& armature, std::array<int, 3> bones, const Transform& goal, float weight,
              Armature::Pose& pose) {
  constexpr float kSlack = 1e-3F;
  const Skeleton& skeleton = armature.GetSkeleton();
  std::vector<Mat4> matrices;
  armature.ComputeBoneMatrices(pose, matrices);
  const auto [thigh, shin, foot] = bones;
  const Vec3 hip = matrices[thigh][3];
  const Vec3 knee = matrices[shin][3];
  const Vec3 ankle = matrices[foot][3];
  const float upper = glm::distance(hip, knee);
  const float lower = glm::distance(knee, ankle);
  const Vec3 wanted = Lerp(ankle, goal.position, weight);
  const Vec3 along = Normalized(wanted - hip);
  if (along == kZero || std::min(upper, lower) <= kSlack) return;

  // The knee lies where the spheres round the hip and the ankle meet, on the side that it bends to already.
  const float reach = std::clamp(glm::distance(hip, wanted), std::abs(upper - lower) + kSlack, upper + lower - kSlack);
  // With both bones 0.5 long and a reach of 0.8, the knee lies 0.4 along the line and 0.3 to the
  // side.
  const float toKnee = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  // The forward part gives a straight leg a side to bend to, where the knee alone would give none.
  const Vec3 bend = knee - (hip + ankle) * 0.5F + kForward * (upper / 2);
  const Vec3 outwards = Normalized(bend - along * glm::dot(bend, along));
  const Vec3 newKnee = hip + along * toKnee + outwards * std::sqrt(std::max(0.0F, upper * upper - toKnee * toKnee));

  const Quat thighTurn = FromToRotation(knee - hip, newKnee - hip);
  Turn(skeleton, thigh, thighTurn, pose);
  // The thigh has carried the shin along, so the shin turns from there towards an ankle within
  // reach.
  Turn(skeleton, shin, FromToRotation(thighTurn * (ankle - knee), hip + along * reach - newKnee), pose);
  Turn(skeleton, foot, Slerp(kNoRotation, goal.rotation * glm::conjugate(BodyRotation(skeleton, pose, foot)), weight),
       pose);
}

void SpreadTurn(const Armature& armature, std::span<const int> bones, Quat turn, Armature::Pose& pose) {
  // A turn of 30 degrees over three bones gives 10 each, which add up along a chain. An empty list
  // changes nothing.
  for (const int bone : bones) {
    Turn(armature.GetSkeleton(), bone, Slerp(kNoRotation, turn, 1 / static_cast<float>(bones.size())), pose);
  }
}

}  // namespace engine::anim
