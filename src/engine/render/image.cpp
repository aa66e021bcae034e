/*
 * Moves pictures between file bytes and a plain RGBA buffer. Decoding reads the claimed size from
 * the raw header and holds it against the limit before SDL_image unpacks any pixels, then converts
 * them to one format and copies them row by row. Saving lends the buffer to an SDL surface instead
 * of copying it.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(at, count)) number = number << 8U | static_cast<std::uint8_t>(byte);
  return number;
}

// Hops from segment to segment, starting behind the two bytes that open the file. A stated length
// counts its own two bytes but not the marker's, so a length of 16 moves on by 18. A frame header
// holds the height before the width.
std::optional<IVec2> JpegSize(std::string_view bytes) {
  constexpr std::size_t kFrameHeaderBytes = 9;
  for (std::size_t at = 2; at + kFrameHeaderBytes <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
    if (startsFrame) return IVec2(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
  }
  return std::nullopt;
}

}  // namespace

std::optional<IVec2> Image::PeekSize(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kPngHeaderBytes) return std::nullopt;
  return IVec2(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
  // The size is checked first: a small file can claim a picture that fills the memory.
  const std::optional<IVec2> claimed = PeekSize(bytes);
  // A PNG side of 2^31 or more turns negative as an int, so the lower bound rejects it along with
  // zero.
  if (!claimed || std::min(claimed->x, claimed->y) < 1 || std::max(claimed->x, claimed->y) > maxSide) return {};

  Surface read(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!read) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  read.reset();
  if (!rgba) return std::nullopt;

  Image image = Blank({rgba->w, rgba->h});
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
  // SDL may pad its rows, so the source moves on by the pitch, while the copy takes four bytes a
  // pixel.
  for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) std::copy_n(row, rgba->w * 4, image.At(0, y));
  return image;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Image Image::Blank(IVec2 size) {
  return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
}

void Image::Paste(IVec2 corner, const Image& part) {
  // A part 4 wide pasted at x = -1 covers columns 0 to 2, read from its own column 1 onwards.
  const IVec2 from = glm::max(corner, 0);
  const IVec2 to = glm::min(corner + part.size, size);
  if (from.x >= to.x) return;
  for (int y = from.y; y < to.y; ++y) {
    std::copy_n(part.At(from.x - corner.x, y - corner.y), (to.x - from.x) * 4, At(from.x, y));
  }
}

}  // namespace engine
