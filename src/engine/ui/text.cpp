#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/typeface.h"
#include "engine/ui/typesetting.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// In ems.
constexpr float kLineHeight = 1.2F;
/// From the middle of a line down to its baseline; this centres Chinese characters and digits.
constexpr float kBaselineDrop = 0.37F;
constexpr float kOutlineWidth = 0.085F;
/// The body font's strokes are too fine to stand out within an outline, and get this much bolder there.
constexpr float kOutlinedBodyWeight = 0.02F;
constexpr Vec2 kShadowOffset{0.03F, -0.08F};
constexpr float kCaretWidth = 0.08F;

constexpr float kThinnestOutlinePixels = 1.25F;
/// In canvas units: a text that was measured to fit must not wrap over a rounding error.
constexpr float kSlack = 0.05F;

float HeightOf(std::size_t lineCount, float lineSpacing) {
  return kLineHeight * (1 + static_cast<float>(lineCount - 1) * lineSpacing);
}

std::vector<Line> LinesOf(std::span<const Letter> letters, bool wrap, float width, float size) {
  return BreakLines(letters, wrap && width > 0 ? (width + kSlack) / size : kInfinity);
}

}  // namespace

/// The lines of the text in a room, at the size that they are drawn at.
struct Text::Setting {
  Setting(const Text& text, std::span<const Letter> letters, Vec2 room) : size(static_cast<float>(text.fontSize)) {
    lines = LinesOf(letters, text.wrap, room.x, size);
    const auto overflows = [&] {
      // The gap above the first line and below the last may stick out.
      const Vec2 needed = Vec2(WidestOf(lines), HeightOf(lines.size(), text.lineSpacing) - (kLineHeight - 1)) * size;
      return (room.x > 0 && needed.x > room.x + kSlack) || (room.y > 0 && needed.y > room.y + kSlack);
    };
    while (text.shrink && 2 * (size - 1) >= static_cast<float>(text.fontSize) && overflows()) {
      lines = LinesOf(letters, text.wrap, room.x, --size);
    }
    fits = !overflows();
  }

  float size;
  std::vector<Line> lines;
  bool fits;
};

/// All that the quads depend on besides the text and its size.
struct Text::Look {
  bool operator==(const Look&) const = default;

  Vec2 low, high;
  float pixelsPerUnit;
  Font font;
  Anchor align;
  bool wrap, shrink;
  float lineSpacing;
  Color color, outline, shadow;
};

struct Text::Geometry {
  Look look;
  /// Not kept alive: a hidden text must not hold on to a page that has been replaced.
  std::weak_ptr<const Texture> page;
  /// Shadow, outline and letters, in that order.
  std::vector<QuadVertex> vertices;
  Box2 caret;
};

Text::Text() { blocksTouches = false; }

Text::~Text() = default;

void Text::Describe(Fields<Text>& fields) {
  fields.Extends<Graphic>().Add("text", &Text::text).Add("size", &Text::SetFontSize).Add("font", &Text::font);
  fields.Add("align", &Text::align).Add("wrap", &Text::wrap).Add("shrink", &Text::shrink);
  fields.Add("lineSpacing", &Text::lineSpacing).Add("outline", &Text::outline).Add("shadow", &Text::shadow);
}

bool Text::HasGlyph(Font font, char32_t character) { return Typeface::Of(font).Has(character); }

void Text::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  Changed();
}

void Text::SetFont(Font newFont) {
  font = newFont;
  Changed();
}

void Text::SetFontSize(int size) {
  if (size == fontSize) return;
  fontSize = std::max(size, 1);
  Changed();
}

void Text::Changed() {
  geometry.reset();
  if (GetNode().Get<FitSize>()) InvalidateLayout(GetNode());
}

Vec2 Text::PreferredSize() const {
  const auto size = static_cast<float>(fontSize);
  const auto letters = ReadLetters(text, font);
  const std::size_t lineCount = LinesOf(letters, wrap, GetRect().Size().x, size).size();
  return Vec2(WidestOf(BreakLines(letters, kInfinity)), HeightOf(lineCount, lineSpacing)) * size;
}

void Text::Paint(Painter& painter, const Box2& box) {
  if (text.empty() && !showsCaret) return;
  const Look look{box.min, box.max,     painter.PixelsPerUnit(), font,    align, wrap,
                  shrink,  lineSpacing, color.WithAlpha(1),      outline, shadow};
  const GlyphAtlas& atlas = UiSystem::Current().Glyphs();
  // The atlas may start a new page halfway through the text, which then needs a second go.
  for (int go = 0; go < 2 && (!geometry || geometry->look != look || geometry->page.lock() != atlas.Page()); ++go) {
    Rebuild(look);
  }
  painter.SnapToPixels();
  painter.Draw(geometry->vertices, atlas.Page(), nullptr, color.a);
  if (!showsCaret) return;
  std::vector<QuadVertex> caret;
  AddQuad(caret, geometry->caret, {}, color);
  painter.Draw(caret, nullptr);
}

std::optional<Text::Fitting> Text::Fit() const {
  const Box2 room = GetRect().LocalBox();
  const auto isSame = [&](const Room& last) {
    return last.box == room && last.fontSize == fontSize && last.font == font && last.align == align &&
           last.wrap == wrap && last.shrink == shrink && last.lineSpacing == lineSpacing && last.text == text;
  };
  if (fitted && isSame(fitted->room)) return fitted->fitting;
  fitted = Fitted{{text, room, fontSize, font, align, wrap, shrink, lineSpacing}, std::nullopt};

  const auto letters = ReadLetters(text, font);
  const Setting setting(*this, letters, room.Size());
  if (!setting.fits) return std::nullopt;
  // The gap above the first line and below the last is not ink.
  const float height = HeightOf(setting.lines.size(), lineSpacing) * setting.size;
  const Vec2 size{WidestOf(setting.lines) * setting.size, height - (kLineHeight - 1) * setting.size};
  const Vec2 low = room.min + (room.Size() - Vec2(size.x, height)) * AnchorPoint(align);
  const Vec2 gap{0, (kLineHeight - 1) / 2 * setting.size};
  fitted->fitting = Fitting{setting.size, {low + gap, low + gap + size}};
  return fitted->fitting;
}

std::optional<Box2> Text::ScreenInk() const {
  const auto fitting = Fit();
  if (!fitting) return std::nullopt;
  const Rect& rect = GetRect();
  const Box2 local = rect.LocalBox();
  const Box2 screen = rect.ScreenBox();
  const Vec2 scale = screen.Size() / glm::max(local.Size(), Vec2(1e-3F));
  return Box2{screen.min + (fitting->box.min - local.min) * scale, screen.min + (fitting->box.max - local.min) * scale};
}

void Text::Rebuild(const Look& look) {
  const Vec2 room = look.high - look.low;
  const auto letters = ReadLetters(text, font);
  const Setting setting(*this, letters, room);
  const float size = setting.size;
  const auto& lines = setting.lines;

  GlyphAtlas& atlas = UiSystem::Current().Glyphs();
  geometry = std::make_unique<Geometry>(Geometry{look, atlas.Page()});
  const float density = std::min(look.pixelsPerUnit, GlyphAtlas::kLargestPixelSize / size);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(size * density)));
  const Vec2 alignment = AnchorPoint(align);
  const float top = look.high.y - (room.y - HeightOf(lines.size(), lineSpacing) * size) * (1 - alignment.y);
  auto* modifier = GetNode().Get<TextGeometryModifier>();

  const auto addLayer = [&](float thickening, std::optional<Color> plain, Vec2 offset) {
    std::vector<QuadVertex> layer;
    Vec2 pen{0, top - (kLineHeight / 2 + kBaselineDrop) * size};
    for (const Line& line : lines) {
      pen.x = look.low.x + (room.x - line.width * size) * alignment.x;
      for (const Letter& letter : line.letters) {
        const auto [box, uv] = atlas.Get(font, letter.character, pixelSize, thickening);
        const Vec2 origin = glm::round(pen * density) + glm::round(offset * size * density);
        AddQuad(layer, {(origin + box.min) / density, (origin + box.max) / density}, uv,
                plain.value_or(letter.color.value_or(look.color)));
        pen.x += letter.advance * size;
      }
      const Vec2 foot = pen + Vec2(0, kBaselineDrop - 0.5F) * size;
      geometry->caret = {foot, foot + Vec2(kCaretWidth, 1) * size};
      pen.y -= kLineHeight * lineSpacing * size;
    }
    if (modifier) modifier->ModifyQuads(layer);
    geometry->vertices.insert(geometry->vertices.end(), layer.begin(), layer.end());
  };
  const bool outlined = outline.a > 0;
  const float weight = outlined && font == Font::Body ? kOutlinedBodyWeight * size * density : 0;
  const float thickening = outlined ? weight + std::max(kOutlineWidth * size * density, kThinnestOutlinePixels) : 0;
  if (shadow.a > 0) addLayer(thickening, shadow, kShadowOffset);
  if (outlined) addLayer(thickening, outline, Vec2(0));
  addLayer(weight, std::nullopt, Vec2(0));
}

}  // namespace engine::ui
