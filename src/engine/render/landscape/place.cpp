/*
 * Measures how deep a point lies inside discs, roads and outlines. Each of them becomes a line of
 * points with a width, so one search for the nearest point on the line serves all three. A place
 * then samples its areas once onto a grid of depths, adding the wobble of their edges, and later
 * questions are answered from that grid.
 */
#include "engine/render/landscape/place.h"

#include <algorithm>

namespace engine {
namespace {

/// Cuts every corner, twice.
std::vector<Vec3> Rounded(std::vector<Vec3> line, bool closed) {
  // Each pass replaces a segment by the points at a quarter and three quarters of it: from 0 to 4,
  // these are 1 and 3. An open line keeps its two ends, while a closed one repeats its first new
  // point to stay closed. Heights are smoothed along with the positions.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<Vec3> cut;
    if (!closed) cut.push_back(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
      for (const float t : {0.25F, 0.75F}) cut.push_back(Lerp(line[i - 1], line[i], t));
    }
    cut.push_back(closed ? cut.front() : line.back());
    line = std::move(cut);
  }
  return line;
}

}  // namespace

void Area::Describe(Fields<Area>& fields) {
  fields.Add("disc", &Area::SetDisc).Add("road", &Area::SetRoad).Add("outline", &Area::SetOutline);
  fields.Add("width", &Area::width).Add("wobble", &Area::wobble);
}

Area Area::Read(const Value& value) {
  auto area = engine::Read<Area>(value);
  // The setters leave the line empty when they get too few points, and that ends here.
  if (area.line.empty()) value.Fail("expected a disc, a road of two or more points or an outline of three or more");
  return area;
}

void Area::SetDisc(Vec3 disc) {
  // The centre stands twice because NearestOnLine walks segments and needs at least one. With a
  // radius of 5 the width is 10, so a point 3 m from the centre has a depth of 10 / 2 - 3 = 2.
  line.assign(2, Vec3(disc.x, disc.y, 0));
  width = 2 * disc.z;
}

void Area::SetRoad(const std::vector<std::vector<float>>& points) {
  if (points.size() < 2) return;
  for (std::vector<float> point : points) {
    // A point without a height gets 0.
    point.resize(3);
    line.emplace_back(point[0], point[1], point[2]);
  }
  line = Rounded(line, false);
}

void Area::SetOutline(const std::vector<Vec2>& points) {
  if (points.size() < 3) return;
  for (const Vec2& point : points) line.emplace_back(point, 0);
  line.push_back(line.front());
  line = Rounded(line, true);
  closed = true;
}

Area::Nearest Area::NearestOnLine(Vec2 point) const {
  float leastSquare = kInfinity;
  float height = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec3& from = line[i - 1];
    const Vec2 along(line[i].x - from.x, line[i].y - from.y);
    const Vec2 offset(point.x - from.x, point.y - from.y);
    // The lower bound keeps a disc's segment of no length from dividing by zero.
    const float t = Clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-6F));
    const Vec2 away = offset - along * t;
    if (const float square = glm::dot(away, away); square < leastSquare) {
      leastSquare = square;
      height = glm::mix(from.z, line[i].z, t);
    }
  }
  return {std::sqrt(leastSquare), height};
}

// Counts the edges that a ray towards +x crosses; an odd number means inside. An edge counts only
// when its ends lie on different sides of the ray, which also rules out a division by zero.
bool Area::Encloses(Vec2 point) const {
  bool inside = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec3& a = line[i - 1];
    const Vec3& b = line[i];
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

float Area::Depth(Vec2 point) const {
  const float distance = NearestOnLine(point).distance;
  // The width pushes an outline's edge outwards: with a width of 2, a point 3 m inside the line
  // has a depth of 4, and one 3 m outside has -2.
  return width / 2 + (closed && Encloses(point) ? distance : -distance);
}

float Area::RoadHeight(Vec2 point) const { return NearestOnLine(point).height; }

Box2 Area::Extent() const {
  Bounds bounds;
  for (const Vec3& point : line) bounds.Include(point);
  const float margin = width / 2 + wobble;
  return {Vec2(bounds.min) - margin, Vec2(bounds.max) + margin};
}

Place::Place(std::vector<Area> allAreas, const HeightField& wander) : areas(std::move(allAreas)) {
  for (const Area& area : areas) {
    extent = {glm::min(extent.min, area.Extent().min), glm::max(extent.max, area.Extent().max)};
  }
  const float spacing = wander.spacing;
  const auto pointAt = [&](Vec2 point) { return IVec2(glm::clamp(point, 0.0F, wander.Extent()) / spacing); };
  // One more point on every side, so that the border, which goes on outwards, is out of reach.
  const IVec2 origin = pointAt(extent.min - kReach - spacing);
  const IVec2 size = glm::max(pointAt(extent.max + kReach + spacing) - origin, 1);
  // A height field is square, so the longer side sets the number of points.
  const int points = std::max(size.x, size.y) + 1;
  corner = Vec2(origin) * spacing;
  // Starts at the lowest depth that is kept: farther than `kReach` from its areas, a place reads
  // -30 however far away the point is.
  depths = {points, spacing, std::vector(static_cast<std::size_t>(points) * points, -kReach)};

  for (const Area& area : areas) {
    const IVec2 first = pointAt(area.Extent().min - kReach);
    const IVec2 last = pointAt(area.Extent().max + kReach);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        float& depth = depths.heights[(z - origin.y) * points + x - origin.x];
        // The deepest area wins, which joins overlapping areas into one. The noise is read at the
        // landscape's own grid points, hence the shift by `origin` for the local index only.
        depth = std::max(depth, area.Depth(Vec2(x, z) * spacing) + area.wobble * wander.AtPoint(x, z));
      }
    }
  }
}

// The margin must not exceed `kReach`: depths stop at -30, so a larger one would be met
// everywhere.
bool AnyContains(std::span<const Place* const> places, Vec3 point, float margin) {
  return std::ranges::any_of(places, [&](const Place* place) { return place->DepthAt({point.x, point.z}) > -margin; });
}

}  // namespace engine
