#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace studio {

/// Averages each square of `factor` pixels a side into one.
engine::Image Shrink(const engine::Image& image, int factor);
/// Lays the picture over its own silhouette, grown by `radius` pixels.
engine::Image WithOutline(const engine::Image& image, int radius, engine::Color color);

/// Pictures that stay together on a sheet, under one caption.
struct Strip {
  std::string caption;
  std::vector<engine::Image> pictures;
};

/// Lays strips out in rows of about `width` pixels.
engine::Image ComposeSheet(std::span<const Strip> strips, int width);

}  // namespace studio
