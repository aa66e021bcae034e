/*
 * Builds the sky as one coloured triangle mesh, the dome first and the clouds after it. Both are
 * laid out in degrees of bearing and elevation, and a single step turns each point into a position
 * on the unit sphere. Clouds mix white into the dome's own gradient, so they tint with the sky
 * behind them.
 */
#include "engine/render/sky.h"

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

/// Lays triangles on the dome, whose points are given as degrees of bearing and elevation.
class SkyPainter {
 public:
  SkyPainter(Color horizon, Color zenith) : horizon(horizon), zenith(zenith) {}

  void AddDome() {
    constexpr std::array kElevations{0.0F, 3.0F, 8.0F, 16.0F, 28.0F, 48.0F, 90.0F};
    constexpr int kSectorDegrees = 20;
    for (std::size_t ring = 1; ring < kElevations.size(); ++ring) {
      for (int bearing = 0; bearing < 360; bearing += kSectorDegrees) {
        const Vec2 low(bearing, kElevations[ring - 1]);
        const Vec2 high(bearing + kSectorDegrees, kElevations[ring]);
        for (const Vec2& at : {low, Vec2(low.x, high.y), high, low, high, Vec2(high.x, low.y)}) Add(at, ColorAt(at.y));
      }
    }
  }

  /// A row of angular puffs on one flat base, tallest in the middle.
  void AddCloud(Vec2 base, float size, Random& random) {
    // At least three puffs keep the divisor `puffs - 1` above zero.
    const int puffs = random.Int(3, 6);
    for (int i = 0; i < puffs; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(puffs - 1) * 2 - 1;
      const float radius = size * (1 - 0.5F * std::abs(along)) * random.Float(0.8F, 1.15F);
      AddPuff(base + Vec2(along * size * 0.42F * static_cast<float>(puffs), 0), radius, random);
    }
  }

  Mesh mesh;

 private:
  // Changes fastest near the horizon: at 17 degrees the colour is 63% of the way to the zenith's,
  // at 90 degrees over 99%.
  Color ColorAt(float elevation) const { return Lerp(horizon, zenith, 1 - std::exp(-elevation / 17)); }

  void AddPuff(Vec2 base, float radius, Random& random) {
    constexpr int kFacets = 5;
    constexpr float kHazyBelow = 12;
    // A base at 6 degrees gives 0.775, so low clouds keep more of the sky's colour.
    const float clarity = Lerp(0.55F, 1.0F, base.y / kHazyBelow);
    Vec2 previous = base + Vec2(radius * 1.35F, 0);
    for (int i = 1; i <= kFacets; ++i) {
      const float angle = kPi * static_cast<float>(i) / kFacets;
      const Vec2 next = base + Vec2(std::cos(angle) * 1.35F, std::sin(angle)) * radius * random.Float(0.92F, 1.08F);
      for (const Vec2& at : {base, previous, next}) {
        Add(at, Lerp(ColorAt(at.y), kWhite, clarity * Lerp(0.66F, 1.0F, (at.y - base.y) / radius * 1.6F)));
      }
      previous = next;
    }
  }

  // Vertices are not shared, so the index is simply the vertex's own place in the list.
  void Add(Vec2 at, Color color) {
    mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back({.position = FromEuler({-at.y, at.x, 0}) * kForward, .color = ToBytes(color)});
  }

  Color horizon;
  Color zenith;
};

}  // namespace

Asset<Mesh> BuildSky(Color horizon, Color zenith, int clouds) {
  SkyPainter painter(horizon, zenith);
  painter.AddDome();
  // The fixed seed gives the same sky for the same arguments.
  Random random(7);
  for (int i = 0; i < clouds; ++i) {
    // With 8 clouds, cloud 1 lands between 45 and 72 degrees. With none, the loop and its division
    // are skipped.
    const float bearing = (static_cast<float>(i) + random.Float(0, 0.6F)) * 360 / static_cast<float>(clouds);
    const float elevation = i % 2 == 0 ? random.Float(3.5F, 9) : random.Float(11, 24);
    painter.AddCloud({bearing, elevation}, random.Float(1.8F, 2.8F) + elevation * 0.07F, random);
  }
  return std::make_shared<Mesh>(std::move(painter.mesh));
}

}  // namespace engine
