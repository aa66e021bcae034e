/*
 * Draws glyphs on demand into a shared texture page and remembers where each one lies. `Get` looks
 * in the cache first; on a miss it renders the character, thickens it if asked, and lets `Add`
 * copy it to a spot found by `Reserve`. The page fills in rows from left to right, and a full page
 * is replaced by a new one, which empties the cache.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/platform/platform.h"
#include "engine/ui/typeface.h"

namespace engine::ui {
namespace {

/// Clear pixels round each glyph, so that filtering never reaches its neighbour.
constexpr int kGutter = 2;
// Thickening is rounded to quarter pixels, so nearby values share a cached glyph: 0.3 becomes one
// step, a radius of 0.25.
constexpr float kThickeningSteps = 4;

/// Room for a few screens full of text.
int PageSize() { return ScreenSize().y > 900 ? 2048 : 1024; }

std::size_t IndexOf(IVec2 pixel, IVec2 size) { return static_cast<std::size_t>(pixel.y) * size.x + pixel.x; }

engine::Image ClearWhite(IVec2 size) {
  // Clear pixels stay white, so filtering at a glyph's edge blends only alpha and brings in no
  // dark fringe.
  engine::Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4, 255)};
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 0;
  return image;
}

/// Stamps a soft disc on every covered pixel; a partly covered one gets a smaller disc, which keeps the edge smooth.
GlyphBitmap Thickened(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap thick{.size = glyph.size + 2 * reach, .bearing = glyph.bearing + IVec2(-reach, reach)};
  thick.coverage.resize(static_cast<std::size_t>(thick.size.x) * thick.size.y);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Falls with distance from the disc's centre and goes negative outside it. With radius 1.5,
      // a full pixel gives 255 at distance 1 and 255 - 127 = 128 at distance 2.
      const int spare = static_cast<int>(255 * (radius - glm::length(Vec2(dx, dy))));
      for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
          const int covered = glyph.coverage[IndexOf({x, y}, glyph.size)];
          if (covered == 0) continue;
          std::uint8_t& target = thick.coverage[IndexOf(IVec2(x + dx, y + dy) + reach, thick.size)];
          // The lower bound is what is already there, so overlapping discs keep the strongest
          // coverage.
          target = static_cast<std::uint8_t>(std::clamp<int>(covered + spare, target, 255));
        }
      }
    }
  }
  return thick;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Get(Text::Font font, char32_t character, int pixelSize, float thickening) {
  const auto steps = static_cast<std::uint64_t>(std::lround(thickening * kThickeningSteps));
  // The character takes the low 32 bits, the pixel size 12, the steps 12 and the font the top 8. A
  // size or step count of 4096 or more would run into the next field.
  const std::uint64_t key =
      static_cast<std::uint64_t>(font) << 56 | steps << 44 | static_cast<std::uint64_t>(pixelSize) << 32 | character;
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

  GlyphBitmap bitmap = Typeface::For(font, character).Render(character, pixelSize);
  Glyph glyph;
  if (!bitmap.coverage.empty()) {
    glyph = Add(steps > 0 ? Thickened(bitmap, static_cast<float>(steps) / kThickeningSteps) : bitmap);
  }
  // Stored after `Add`, which may empty the cache when it starts a page. Blank glyphs are stored
  // too, so they are not rendered again.
  return glyphs[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  engine::Image part = ClearWhite(bitmap.size);
  for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) part.pixels[i * 4 + 3] = bitmap.coverage[i];
  const IVec2 corner = Reserve(bitmap.size + kGutter) + kGutter;
  page->Update(corner, part);

  // The quad takes in one clear pixel on every side, for a soft edge when it is scaled or turned.
  const Vec2 size = bitmap.size + 2;
  const Vec2 topLeft = bitmap.bearing + IVec2(-1, 1);
  const Vec2 uv = Vec2(corner - 1) / Vec2(page->Size());
  const Vec2 uvSize = size / Vec2(page->Size());
  // The box has y upwards and the page has y downwards, so the box's lower corner takes the larger
  // v.
  return {.box = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
          .uv = {uv + Vec2(0, uvSize.y), uv + Vec2(uvSize.x, 0)}};
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  // Reaching the edge exactly also wraps, which leaves the clear pixel that the quad takes in
  // beyond the glyph. The new row starts below the tallest glyph of the last.
  if (page && cursor.x + size.x >= page->Size().x) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (!page || cursor.y + size.y >= page->Size().y) {
    page = std::make_shared<Texture>(ClearWhite(IVec2(PageSize())));
    // The cached coordinates belong to the page just replaced.
    glyphs.clear();
    cursor = {0, 0};
    rowHeight = 0;
  }
  rowHeight = std::max(rowHeight, size.y);
  return std::exchange(cursor, cursor + IVec2(size.x, 0));
}

}  // namespace engine::ui
