#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace studio {

/// The documents in a folder, or else just what was named.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names);

/// Puts a template, or models joined by "+", into the scene. A model followed by "@bone" is held on that bone.
/// Components that only the game knows are left out.
engine::Node& MakeSubject(std::string_view name, std::string_view machine, bool farMeshes);

/// The subject's name with its triangle counts.
std::string Caption(std::string_view name);

}  // namespace studio
