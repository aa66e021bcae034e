/*
 * Builds skins from cross-sections, orients them and cuts their faces into triangles. `Loft` joins
 * the rings and then has `FaceOutwards` settle the direction of all faces at once, which works
 * because it winds them consistently. `Triangulate` keeps the direction of whatever face it is
 * given.
 */
#include "engine/render/model/surface.h"

#include <algorithm>
#include <numeric>

namespace engine::model {
namespace {

/// The direction of a polygon, as long as twice its area.
Vec3 AreaOf(const Surface& surface, const std::vector<int>& corners) {
  Vec3 area = kZero;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // For a closed outline the choice of origin cancels out, and the dents of a concave one
    // subtract themselves. A unit square gives length 2.
    area += glm::cross(surface.points[corners[i]].position, surface.points[corners[(i + 1) % corners.size()]].position);
  }
  return area;
}

}  // namespace

Surface Surface::Loft(const std::vector<Ring>& rings, bool endless) {
  Surface surface;
  std::vector<int> starts;
  for (const Ring& ring : rings) {
    starts.push_back(static_cast<int>(surface.points.size()));
    surface.points.insert(surface.points.end(), ring.begin(), ring.end());
  }
  const auto count = [&](int ring) { return static_cast<int>(rings[ring].size()); };
  // The remainder closes the ring after its last side, and sends every side of a tip to its one
  // point.
  const auto at = [&](int ring, int side) { return starts[ring] + side % count(ring); };
  const int last = static_cast<int>(rings.size()) - 1;

  for (int band = 0; band < last; ++band) {
    // Four rings make three bands at 0, 0.5 and 1. A lone band sits in the middle, which also
    // avoids dividing by zero.
    const float along = last == 1 ? 0.5F : static_cast<float>(band) / static_cast<float>(last - 1);
    for (int side = 0; side < std::max(count(band), count(band + 1)); ++side) {
      std::vector corners{at(band, side), at(band, side + 1), at(band + 1, side + 1), at(band + 1, side)};
      // A tip repeats its index, so the quad shrinks to a triangle; between two tips only two
      // corners remain and the face is dropped. Indices are compared, not positions.
      corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
      if (corners.size() > 2) surface.faces.push_back({std::move(corners), band, side, along});
    }
  }
  for (const int end : {0, last}) {
    if (endless || count(end) < 3) continue;
    std::vector<int> corners(rings[end].size());
    std::iota(corners.begin(), corners.end(), starts[end]);
    // The sides run forwards along the first ring and backwards along the last, so only the first
    // cap is reversed to match them.
    if (end == 0) std::ranges::reverse(corners);
    surface.faces.push_back({std::move(corners), std::max(end - 1, 0), 0, end == 0 ? 0.0F : 1.0F});
  }
  surface.FaceOutwards();
  return surface;
}

void Surface::FaceOutwards() {
  float volume = 0;
  // The sum is six times the enclosed volume, negative when the faces look inwards.
  for (const Face& face : faces) volume += glm::dot(points[face.corners[0]].position, AreaOf(*this, face.corners));
  if (volume >= 0) return;
  for (Face& face : faces) std::ranges::reverse(face.corners);
}

std::vector<std::array<int, 3>> Surface::Triangulate(const Face& face) const {
  const Vec3 normal = AreaOf(*this, face.corners);
  const auto turnsInward = [&](int a, int b, int c) {
    const Vec3 origin = points[a].position;
    return glm::dot(glm::cross(points[b].position - origin, points[c].position - origin), normal) >= 0;
  };

  std::vector<std::array<int, 3>> triangles;
  std::vector<int> left = face.corners;
  // A bent quad folds along its shorter diagonal.
  const auto span = [&](int a, int b) { return glm::distance(points[left[a]].position, points[left[b]].position); };
  // The first corner tried cuts off along diagonal 1-3, so a shift by one makes it 0-2. The margin
  // keeps rounding from deciding between equal diagonals.
  if (left.size() == 4 && span(0, 2) < 0.99F * span(1, 3)) std::rotate(left.begin(), left.begin() + 1, left.end());
  const auto cornerAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear is a corner that does not bend inwards and whose triangle holds no other remaining
  // corner, not even on its edge.
  const auto isEar = [&](const std::array<int, 3>& ear) {
    return turnsInward(ear[0], ear[1], ear[2]) && std::ranges::none_of(left, [&](int p) {
             return std::ranges::find(ear, p) == ear.end() && turnsInward(ear[0], ear[1], p) &&
                    turnsInward(ear[1], ear[2], p) && turnsInward(ear[2], ear[0], p);
           });
  };
  while (left.size() >= 3) {
    // An outline that crosses itself may have no ear; then its last corner is cut off.
    std::size_t tip = 0;
    while (tip + 1 < left.size() && !isEar(cornerAt(tip))) ++tip;
    triangles.push_back(cornerAt(tip));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
  }
  return triangles;
}

}  // namespace engine::model
