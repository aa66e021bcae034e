#pragma once

#include <filesystem>
#include <vector>

namespace engine::content {

/// Where content is looked for, in order. The build says where the packaged and the baked content lie.
std::vector<std::filesystem::path>& Folders();

}  // namespace engine::content
