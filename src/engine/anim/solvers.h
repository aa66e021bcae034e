// Corrections to a pose. Places and directions are in the space of the armature's node.
#pragma once

#include <array>
#include <span>

#include "engine/render/armature.h"

namespace engine::anim {

/// Bends a thigh, shin and foot so that the foot is at `goal`, or as near as the leg reaches, with the knee forward.
void SolveLeg(const Armature& armature, std::array<int, 3> bones, const Transform& goal, float weight,
              Armature::Pose& pose);

/// Turns the body above the last of `bones` by `turn`, each of them taking an equal part.
void SpreadTurn(const Armature& armature, std::span<const int> bones, Quat turn, Armature::Pose& pose);

}  // namespace engine::anim
