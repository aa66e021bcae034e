/*
 * Turns a landscape document into a grid of heights, a set of named places and a list of coats of
 * paint. The constructor starts from flat ground, reads the places, and then lets each stroke
 * change the heights in the document's order, so that later strokes work on what earlier ones
 * left. Strokes and coats are both regions, which find their places by name and must be bound
 * before their depth is asked for.
 */
#include "engine/render/landscape/landscape.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/landscape/noise.h"

namespace engine {
namespace {

constexpr int kMostPoints = 1025;
/// The size of the bays and capes in a wobbling edge, in metres.
constexpr float kWobbleSize = 19;

struct Document {
  static void Describe(Fields<Document>& fields) {
    fields.Add("size", &Document::size).Add("spacing", &Document::spacing).Add("places", &Document::places);
    fields.Add("shape", &Document::shape).Add("paint", &Document::paint);
  }

  float size = 100;
  float spacing = 2;
  Value places;
  Value shape;
  Value paint;
};

/// Changes the heights in its region.
class Stroke : public Region {
 public:
  static void Describe(Fields<Stroke>& fields) {
    fields.Extends<Region>().Add("blend", &Stroke::blend).Add("level", &Stroke::level).Add("profile", &Stroke::profile);
    fields.Add("grade", &Stroke::grade).Add("raise", &Stroke::raise).Add("bumps", &Stroke::bumps);
  }

  // Changes the field in place. The region's depth is taken with the height of the moment, so a
  // height limit sees the ground as earlier strokes shaped it.
  void Apply(HeightField& field, std::uint32_t seed) const {
    const IVec2 first = Extent().min / field.spacing;
    const IVec2 last = glm::min(IVec2(Extent().max / field.spacing) + 1, field.points - 1);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        float& height = field.heights[z * field.points + x];
        const Vec2 point = Vec2(x, z) * field.spacing;
        const float depth = Depth({point.x, height, point.y});
        if (depth <= 0) continue;
        // A road's height goes before a profile, and a profile before a level. With none of them
        // the target is the present height, so `raise` alone lifts the ground as it is.
        float target = (grade             ? RoadHeight(point)
                        : profile.empty() ? level.value_or(height)
                                          : ProfileAt(depth)) +
                       raise;
        if (bumps.x != 0) target += bumps.x * RuggedNoise(point / bumps.y, seed);
        // With a blend of 4, a point 2 m inside moves half of the way to its target. A blend of 0
        // is kept from smoothstep, which would divide by it.
        height = glm::mix(height, target, blend > 0 ? glm::smoothstep(0.0F, blend, depth) : 1);
      }
    }
  }

 private:
  // The profile must not be empty and must be sorted by depth. Between (0, 0) and (4, 2), a depth
  // of 1 gives 0.5; beyond either end the height of that end holds.
  float ProfileAt(float depth) const {
    const auto next = std::ranges::upper_bound(profile, depth, {}, [](Vec2 point) { return point.x; });
    if (next == profile.begin()) return next->y;
    if (next == profile.end()) return profile.back().y;
    return Lerp(next[-1].y, next->y, (depth - next[-1].x) / (next->x - next[-1].x));
  }

  // The nearest area is the one in which the point lies deepest, or least far outside. A region
  // that names no place gives 0.
  float RoadHeight(Vec2 point) const {
    const Area* nearest = nullptr;
    for (const Place* place : within) {
      for (const Area& area : place->areas) {
        if (!nearest || area.Depth(point) > nearest->Depth(point)) nearest = &area;
      }
    }
    return nearest ? nearest->RoadHeight(point) : 0;
  }

  float blend = 0;
  std::optional<float> level;
  /// Pairs of a depth inside the region and the height there.
  std::vector<Vec2> profile;
  bool grade = false;
  float raise = 0;
  /// Their height either way, and their width.
  Vec2 bumps{0, 1};
};

}  // namespace

void Landscape::Coat::Describe(Fields<Coat>& fields) {
  fields.Extends<Region>().Add("color", &Coat::color).Add("blend", &Coat::blend);
  fields.Add("vary", &Coat::vary).Add("glow", &Coat::glow);
}

Asset<Landscape> Landscape::Find(std::string_view path) {
  return content::Cached<Landscape>(path, [path]() -> Asset<Landscape> {
    const Value* document = content::FindDocument(path);
    return document ? std::make_shared<Landscape>(content::ResolveInheritance(*document)) : nullptr;
  });
}

Landscape::Landscape(const Value& source) {
  const auto document = Read<Document>(source);
  const float cells = std::round(document.size / document.spacing);
  // Written as a negation so that NaN fails too, and checked before the cast to int. A size of 100
  // with a spacing of 2 gives 50 cells, hence 51 points on a side.
  if (!(document.spacing > 0 && cells >= 1 && cells < kMostPoints)) {
    source.Fail(fmt::format("expected a size of 1 to {} times the spacing", kMostPoints - 1));
  }
  const int points = static_cast<int>(cells) + 1;
  const auto field = std::make_shared<HeightField>(
      HeightField{points, document.spacing, std::vector<float>(static_cast<std::size_t>(points) * points)});
  // Set before the places are read and the strokes bound, since both look at `heights`. The
  // strokes go on writing through `field`, which is the same grid.
  heights = field;

  ReadPlaces(document.places);
  std::uint32_t seed = 0;
  for (Stroke& stroke : Read<std::vector<Stroke>>(document.shape)) {
    stroke.Bind(*this);
    // RuggedNoise uses its seed and the next one, so steps of two keep the strokes' bumps apart. A
    // stroke inserted in the middle changes the bumps of those after it.
    stroke.Apply(*field, seed += 2);
  }
  coats = Read<std::vector<Coat>>(document.paint);
  for (Coat& coat : coats) coat.Bind(*this);
}

void Landscape::ReadPlaces(const Value& document) {
  // Copied for its grid alone; the loop overwrites every height with noise. Row by row, as in the
  // height field: with 51 points, index 52 is x = 1, z = 1.
  HeightField wander = *heights;
  for (int i = 0; i < wander.points * wander.points; ++i) {
    wander.heights[i] = RuggedNoise(Vec2(i % wander.points, i / wander.points) * wander.spacing / kWobbleSize, 1);
  }
  for (const auto& [name, value] : document.Members()) {
    std::vector<Area> areas;
    for (const Value& item : value.IsList() ? value.Items() : std::vector{value}) areas.push_back(Area::Read(item));
    places.try_emplace(name, std::move(areas), wander);
  }
}

// The pointers lead into the map, whose entries stay where they are, so they hold for as long as
// the landscape does.
std::vector<const Place*> Landscape::PlacesNamed(const Value& names) const {
  std::vector<const Place*> named;
  for (const Value& name : names.IsString() ? std::vector{names} : names.Items()) {
    const auto found = places.find(name.AsString());
    // Fail has to throw here, because the next line reads `found`.
    if (found == places.end()) name.Fail(fmt::format("the landscape has no place \"{}\"", name.AsString()));
    named.push_back(&found->second);
  }
  return named;
}

}  // namespace engine
