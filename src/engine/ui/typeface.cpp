/*
 * Opens each font file twice through SDL_ttf, once to measure characters at a fixed size and once
 * to draw them at the size asked for. Measurements are cached per character as shares of the font
 * size, while bitmaps are rendered anew at each call and cropped to the pixels that have ink.
 */
#include "engine/ui/typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace engine::ui {
namespace {

/// Characters are measured at one large size, so that lines break alike on every screen.
constexpr int kMeasuringSize = 512;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer Open(std::string_view path) {
  const auto file = content::FindFile(path, ".ttf");
  if (!file) throw DataError(fmt::format("the content has no font \"{}\"", path));
  if (!TTF_WasInit()) TTF_Init();
  FontPointer font(TTF_OpenFont(file->string().c_str(), kMeasuringSize), &TTF_CloseFont);
  if (!font) throw DataError(fmt::format("{}: {}", file->string(), TTF_GetError()));
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

}  // namespace

// Two separate fonts, so that resizing the one for drawing leaves the measurements alone.
struct Typeface::Native {
  FontPointer measuring;
  FontPointer drawing;
  int drawingSize = kMeasuringSize;
};

Typeface::Typeface(std::string_view path) : native(std::make_unique<Native>(Native{Open(path), Open(path)})) {}

Typeface::~Typeface() = default;

Typeface& Typeface::Of(Text::Font font) {
  // Both fonts are loaded on the first call, whichever is asked for, so a missing file of either
  // throws then.
  static Typeface body("Fonts/Body");
  static Typeface heading("Fonts/Heading");
  return font == Text::Font::Heading ? heading : body;
}

// The body font is returned even if it lacks the character too.
Typeface& Typeface::For(Text::Font font, char32_t character) {
  return Of(Of(font).Has(character) ? font : Text::Font::Body);
}

const Typeface::Metrics& Typeface::MetricsOf(char32_t character) {
  const auto [entry, isNew] = metrics.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(native->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 256 at the measuring size of 512 is stored as 0.5.
    entry->second = {TTF_GlyphIsProvided32(native->measuring.get(), character) != 0,
                     static_cast<float>(advance) / kMeasuringSize};
  }
  return entry->second;
}

GlyphBitmap Typeface::Render(char32_t character, int pixelSize) {
  TTF_Font* font = native->drawing.get();
  // The size is set only when it differs from that of the last call.
  if (std::exchange(native->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!surface) return {};

  // Both corners start out of range, so a surface without ink, such as a space, leaves `last` at
  // -1 and yields an empty bitmap.
  IVec2 first{surface->w, surface->h};
  IVec2 last{-1};
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (AlphaAt(*surface, x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  // The surface is a whole line high, and grows where the character reaches left of the pen or above the line.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // With an ascent of 20, a top of 14, a left of 2 and the first ink at (2, 6), the bearing is (0
  // + 2, 20 - 6) = (2, 14).
  GlyphBitmap bitmap{.size = last - first + 1,
                     .bearing = {std::min(left, 0) + first.x, std::max(top, TTF_FontAscent(font)) - first.y}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) bitmap.coverage.push_back(AlphaAt(*surface, x, y));
  }
  return bitmap;
}

}  // namespace engine::ui
