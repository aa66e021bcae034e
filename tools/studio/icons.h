#pragma once

#include <filesystem>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace studio {

/// The model's icon: fitted to the picture, outlined, on nothing. It needs an empty scene and a current context.
engine::Image DrawIcon(const engine::Asset<engine::Model>& model);
/// Writes the icon of every item, creature and building into `folder`. A wrong model is reported and passed over;
/// the result is whether there was none.
bool BakeIcons(const std::filesystem::path& folder);

}  // namespace studio
