/*
 * Works on pictures pixel by pixel: shrinking, outlining, and laying strips out on a captioned
 * sheet. Get and Put convert between the stored straight alpha and premultiplied colour, in which
 * all the adding and blending is done. Blend builds on them, and Overlay and Write build on Blend.
 * ComposeSheet first places every picture, because the sheet's size is known only then, and draws
 * afterwards.
 */
#include "studio/pictures.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/typeface.h"

namespace studio {
namespace {

using engine::Image;
using engine::IVec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kGap = 6;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionSize = 13;
constexpr Vec4 kPaper{0.91F, 0.81F, 0.61F, 1};

/// Premultiplied by alpha, so that pixels can be added up.
Vec4 Get(const Image& image, IVec2 at) {
  const std::uint8_t* pixel = image.At(at.x, at.y);
  return Vec4(Vec3(pixel[0], pixel[1], pixel[2]) / 255.0F, 1) * (static_cast<float>(pixel[3]) / 255);
}

// Takes a premultiplied colour and divides the alpha out again; at zero alpha there is nothing to
// divide by, so black is stored.
void Put(Image& image, IVec2 at, Vec4 color) {
  const Vec4 straight(color.a > 0 ? Vec3(color) / color.a : Vec3(0), color.a);
  for (int i = 0; i < 4; ++i)
    image.At(at.x, at.y)[i] = static_cast<std::uint8_t>(std::lround(std::min(straight[i], 1.0F) * 255));
}

// Lays a premultiplied colour over what is there. Half-covering black on paper red of 0.91 leaves
// 0 + 0.91 * 0.5 = 0.455. Pixels off the image are dropped, so callers need not clip.
void Blend(Image& image, IVec2 at, Vec4 color) {
  const bool inside = at.x >= 0 && at.y >= 0 && at.x < image.size.x && at.y < image.size.y;
  if (inside && color.a > 0) Put(image, at, color + Get(image, at) * (1 - color.a));
}

template <class Visit>
void ForEachPixel(IVec2 size, Visit visit) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) visit(IVec2(x, y));
  }
}

void Overlay(Image& image, IVec2 corner, const Image& part) {
  ForEachPixel(part.size, [&](IVec2 at) { Blend(image, corner + at, Get(part, at)); });
}

// The pen stands on the baseline. Text stops before the first character that would end beyond
// `width`.
void Write(Image& image, IVec2 pen, std::string_view text, int width) {
  auto& typeface = engine::ui::Typeface::Of(engine::ui::Text::Font::Body);
  float advance = 0;
  for (const char32_t character : engine::DecodeUtf8(text)) {
    const engine::ui::GlyphBitmap glyph = typeface.Render(character, kCaptionSize);
    const IVec2 corner = pen + IVec2(static_cast<int>(advance) + glyph.bearing.x, -glyph.bearing.y);
    advance += typeface.Advance(character) * kCaptionSize;
    if (advance > static_cast<float>(width)) return;
    ForEachPixel(glyph.size, [&](IVec2 at) {
      Blend(image, corner + at, {0, 0, 0, static_cast<float>(glyph.coverage[at.y * glyph.size.x + at.x]) / 255});
    });
  }
}

}  // namespace

// A remainder that does not fill a whole square is cut off at the right and bottom. Because the
// sum is premultiplied, one white pixel among three clear ones becomes white at a quarter alpha,
// not grey.
Image Shrink(const Image& image, int factor) {
  Image small = Image::Blank(image.size / factor);
  ForEachPixel(small.size, [&](IVec2 at) {
    Vec4 sum(0);
    ForEachPixel(IVec2(factor), [&](IVec2 offset) { sum += Get(image, at * factor + offset); });
    Put(small, at, sum / static_cast<float>(factor * factor));
  });
  return small;
}

Image WithOutline(const Image& image, int radius, engine::Color color) {
  Image outlined = Image::Blank(image.size);
  // Beyond the border nothing is solid, so a silhouette that touches the border has an edge there.
  // The bounds test must come first, as it guards the pixel access.
  const auto solid = [&](IVec2 at) {
    const IVec2 inside = glm::clamp(at, IVec2(0), image.size - 1);
    return inside == at && image.At(at.x, at.y)[3] > 0;
  };
  // Stamping a disc on every pixel of the silhouette's edge is enough: the rest lies under the picture.
  ForEachPixel(image.size, [&](IVec2 at) {
    const bool surrounded =
        solid(at + IVec2(1, 0)) && solid(at - IVec2(1, 0)) && solid(at + IVec2(0, 1)) && solid(at - IVec2(0, 1));
    if (!solid(at) || surrounded) return;
    ForEachPixel(IVec2(2 * radius + 1), [&](IVec2 step) {
      const IVec2 offset = step - radius;
      // Clamping only brings a step nearer to its centre, so the pixel it lands on is still within
      // the disc.
      const IVec2 to = glm::clamp(at + offset, IVec2(0), image.size - 1);
      const bool fresh = outlined.At(to.x, to.y)[3] == 0 && !solid(to);
      if (fresh && offset.x * offset.x + offset.y * offset.y <= radius * radius)
        Put(outlined, to, {color.r, color.g, color.b, 1});
    });
  });
  Overlay(outlined, {0, 0}, image);
  return outlined;
}

Image ComposeSheet(std::span<const Strip> strips, int width) {
  struct Placed {
    IVec2 corner;
    const Image* picture;
    // Set for the first picture of a strip only, so that the caption is written once.
    const Strip* captioned;
  };
  std::vector<Placed> placed;
  IVec2 pen(kGap);
  IVec2 extent(kGap);
  // The extent already includes the gap below the lowest picture so far, so rows cannot overlap.
  const auto newRow = [&] { pen = {kGap, extent.y}; };
  const auto widthOf = [](const Strip& strip) {
    // Needs at least one picture, and takes the others to be as wide as the first.
    return static_cast<int>(strip.pictures.size()) * strip.pictures[0].size.x;
  };
  for (const Strip& strip : strips) {
    // At a width of 1900, strips of 600 start at 6, 612 and 1218; the next would start at 1824 and
    // end at 2424, so it wraps.
    if (pen.x > kGap && pen.x + widthOf(strip) > width) newRow();
    for (const Image& picture : strip.pictures) {
      // Breaks up a strip that is wider than the sheet. A picture at the start of a row is placed
      // even if it is too wide.
      if (pen.x > kGap && pen.x + picture.size.x > width) newRow();
      placed.push_back(
          {pen + IVec2(0, kCaptionHeight), &picture, &picture == strip.pictures.data() ? &strip : nullptr});
      extent = glm::max(extent, placed.back().corner + picture.size + kGap);
      pen.x += picture.size.x;
    }
    pen.x += kGap;
  }

  Image sheet = Image::Blank(extent);
  ForEachPixel(extent, [&](IVec2 at) { Put(sheet, at, kPaper); });
  for (const auto& [corner, picture, captioned] : placed) {
    Overlay(sheet, corner, *picture);
    if (captioned) Write(sheet, corner + IVec2(1, -4), captioned->caption, widthOf(*captioned));
  }
  return sheet;
}

}  // namespace studio
