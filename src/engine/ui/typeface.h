#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// How much of each pixel a character covers, the top row first.
struct GlyphBitmap {
  IVec2 size{0};
  /// From the pen, on the baseline, to the top left corner; y upwards.
  IVec2 bearing{0};
  std::vector<std::uint8_t> coverage;
};

/// One of the game's font files.
class Typeface {
 public:
  static Typeface& Of(Text::Font font);
  /// The same, but the body font stands in for a character that another lacks.
  static Typeface& For(Text::Font font, char32_t character);

  bool Has(char32_t character) { return MetricsOf(character).present; }
  /// As a share of the font size.
  float Advance(char32_t character) { return MetricsOf(character).advance; }
  GlyphBitmap Render(char32_t character, int pixelSize);

 private:
  struct Native;
  struct Metrics {
    bool present = false;
    float advance = 0;
  };

  explicit Typeface(std::string_view path);
  ~Typeface();
  const Metrics& MetricsOf(char32_t character);

  std::unique_ptr<Native> native;
  std::unordered_map<char32_t, Metrics> metrics;
};

}  // namespace engine::ui
