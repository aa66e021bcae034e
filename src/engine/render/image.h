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
  static constexpr std::size_t kPngHeaderBytes = 24;

  /// The size that the start of a PNG or JPEG file states.
  static std::optional<IVec2> PeekSize(std::string_view bytes);
  /// Reads a PNG or JPEG file's bytes. Nothing for anything else, or for a picture wider or higher than `maxSide`.
  static std::optional<Image> Decode(std::string_view bytes, int maxSide = 4096);
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  /// A picture of transparent pixels.
  static Image Blank(IVec2 size);
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
  /// Overwrites a part, with its top left at `corner`; what falls outside is dropped.
  void Paste(IVec2 corner, const Image& part);

  IVec2 size{0};
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
