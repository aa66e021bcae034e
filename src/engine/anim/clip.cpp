/*
 * Turns a clip's keys into a pose at one moment. Evaluate finds the two keys around the moment,
 * interpolates each track between them, adds its waves, and lets Apply store the result in the
 * sample of the track's target.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

void Apply(Channel channel, Vec3 value, Sample& sample) {
  switch (channel) {
    case Channel::Turn:
      sample.change.rotation = FromEuler(value);
      break;
    case Channel::Move:
      sample.change.position = value;
      break;
    case Channel::Scale:
      sample.change.scale = value;
      break;
    case Channel::Tint:
      // Keeps the alpha, as the Alpha case keeps the colour, so both tracks can act on one target
      // in either order.
      sample.color = {value.r, value.g, value.b, sample.color.a};
      break;
    case Channel::Alpha:
      sample.color.a = value.x;
      break;
  }
}

}  // namespace

Sample Sample::Blend(const Sample& from, const Sample& to, float share) {
  if (share >= 1) return to;
  return {{Lerp(from.change.position, to.change.position, share),
           Slerp(from.change.rotation, to.change.rotation, share), Lerp(from.change.scale, to.change.scale, share)},
          Lerp(from.color, to.color, share)};
}

void Clip::Evaluate(float progress, std::span<Sample> samples) const {
  const float share = loop ? progress - std::floor(progress) : Clamp01(progress);
  // Before its first key a loop is still in the stretch that closes the previous pass. With keys
  // at 0.2, 0.8 and 1.2, a share of 0.1 becomes 1.1, three quarters of the way from 0.8 to 1.2.
  const float time = loop && share < times.front() ? share + 1 : share;
  const auto later = std::ranges::upper_bound(times, time) - times.begin();
  const auto from = std::max<std::ptrdiff_t>(later - 1, 0);
  const auto to = std::min(later, std::ssize(times) - 1);
  const float span = times[to] - times[from];
  // Outside the keys both indices meet, the span is 0, and the end key's value holds.
  const float t = span > 0 ? (time - times[from]) / span : 0;

  std::ranges::fill(samples, Sample{});
  for (const Track& track : tracks) {
    Vec3 value = Lerp(track.values[from], track.values[to], linear ? t : t * t * (3 - 2 * t));
    if (!linear) value += (track.slopes[from] * (1 - t) - track.slopes[to] * t) * (t * (1 - t) * span);
    for (const auto& wave : track.waves)
      value += wave.amplitude * std::sin(2 * kPi * (wave.cycles * share + wave.phase));
    Apply(track.channel, value, samples[track.target]);
  }
}

}  // namespace engine::anim
