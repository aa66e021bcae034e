/*
 * Reads lists of floats and colours from document values, reporting any other shape through
 * `Value::Fail`.
 */
#include "engine/core/codec.h"

#include <fmt/core.h>

namespace engine {

void detail::ReadFloats(const Value& value, float* out, int count) {
  // The length must match exactly, because the loop below reads and writes `count` entries.
  if (!value.IsNumber() && (!value.IsList() || std::ssize(value.Items()) != count)) {
    value.Fail(fmt::format("expected a list of {} numbers", count));
  }
  for (int i = 0; i < count; ++i) out[i] = Read<float>(value.IsNumber() ? value : value.Items()[i]);
}

void Codec<Color>::Read(const Value& value, Color& out, const ReadContext&) {
  if (value.IsList()) {
    // Three numbers get alpha 1; any other length must be four.
    const Vec4 channels = value.Items().size() == 3 ? Vec4(engine::Read<Vec3>(value), 1) : engine::Read<Vec4>(value);
    out = {channels.r, channels.g, channels.b, channels.a};
    return;
  }
  const auto color = Color::Parse(value.AsString());
  if (!color) value.Fail(fmt::format("\"{}\" is neither a colour of the palette nor \"#rrggbb\"", value.AsString()));
  out = *color;
}

}  // namespace engine
