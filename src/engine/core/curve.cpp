/*
 * Evaluates keyed curves and reads them from content; reading rejects keys whose x runs backwards,
 * because evaluation relies on that order to find the segment around x.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"

namespace engine {

void Curve::Describe(Fields<Curve>& fields) {
  fields.Add("keys", &Curve::keys).Add("smooth", &Curve::smooth).Add("wrap", &Curve::wrap);
}

float Curve::Evaluate(float x) const {
  if (keys.empty()) return 0;
  const float first = keys.front().x;
  const float span = keys.back().x - first;
  if (wrap != Wrap::Clamp && span > 0) {
    // The mod is never negative, so x left of the first key wraps too. PingPong folds a double
    // span: with keys at 0 and 2, x = 3 gives offset 3, which becomes 4 - 3 = 1.
    const float offset = glm::mod(x - first, wrap == Wrap::Loop ? span : 2 * span);
    x = first + (offset > span ? 2 * span - offset : offset);
  }
  // The strict comparison puts x at or after `previous` and before `next`, so the division below
  // is never by zero, even when keys share an x.
  const auto next = std::ranges::find_if(keys, [x](Vec2 key) { return key.x > x; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const Vec2 previous = *std::prev(next);
  const float t = (x - previous.x) / (next->x - previous.x);
  return Lerp(previous.y, next->y, smooth ? glm::smoothstep(0.0F, 1.0F, t) : t);
}

void Codec<Curve>::Read(const Value& value, Curve& out, const ReadContext& context) {
  if (value.IsNumber()) {
    out = Curve::Constant(engine::Read<float>(value));
  } else if (value.IsList()) {
    out = {engine::Read<std::vector<Vec2>>(value)};
  } else {
    DescriptionOf<Curve>().Read(&out, value, context);
  }
  if (!std::ranges::is_sorted(out.keys, {}, [](Vec2 key) { return key.x; })) value.Fail("the keys are out of order");
}

}  // namespace engine
