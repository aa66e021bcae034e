#pragma once

#include <string>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine::model {

/// Reads a model's `bones`, adding the mirror image of each one whose name ends in "_l" or "_r".
Skeleton ReadSkeleton(const Value& bones);
/// The name of the same bone on the other side of the body; one in the middle keeps its name.
std::string MirroredBoneName(std::string_view name);

}  // namespace engine::model
