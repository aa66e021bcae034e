#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Image {
  /// Reads a PNG or JPEG file's bytes. Nothing for anything else, or for a picture wider or higher than `maxSide`.
  static std::optional<Image> Decode(std::string_view bytes, int maxSide = 4096);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  IVec2 size{0};
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
