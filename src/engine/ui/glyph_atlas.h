#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/graphic.h"

namespace engine::ui {

struct GlyphBitmap;

/// The characters drawn so far, each at the very size at which it is seen, in one white picture.
/// When that is full it starts a new one; quads made before keep the old one alive.
class GlyphAtlas {
 public:
  static constexpr int kLargestPixelSize = 160;

  struct Glyph {
    /// In pixels from the pen.
    Box2 box;
    Box2 uv;
  };

  /// `thickening` is the width of an outline, in pixels; 0 gives the character itself.
  Glyph Get(Text::Font font, char32_t character, int pixelSize, float thickening);
  /// The picture that the glyphs given since it last changed lie in.
  Asset<Texture> Page() const { return page; }

 private:
  Glyph Add(const GlyphBitmap& bitmap);
  IVec2 Reserve(IVec2 size);

  std::shared_ptr<Texture> page;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  /// Glyphs are packed in rows from the top left.
  IVec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace engine::ui
