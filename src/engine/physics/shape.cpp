/*
 * Gives solids, ground and meshes one common way to be searched: VisitPieces hands out the convex
 * pieces near an area, and overlaps, casts and sweeps test those one by one. Ground triangles are
 * made afresh from the heights on each visit, while mesh triangles are kept once placed and shared
 * by copies of the shape. The bounds are checked before any piece, so they must enclose them all.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/height_field.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

/// Widens searches so that rounding loses nothing on a border.
constexpr Vec3 kSlack{0.01F};

}  // namespace

/// A mesh's triangles in the world, worked out when they are first needed. A model is built part by part,
/// so neighbours in the list lie close together and whole runs can be passed over by their bounds.
class Shape::PlacedMesh {
 public:
  PlacedMesh(Asset<Mesh> mesh, const Mat4& transform) : mesh(std::move(mesh)), transform(transform) {}

  template <class Visit>
  void VisitTriangles(const Bounds& area, Visit visit) {
    if (runs.empty()) Place();
    for (const Run& run : runs) {
      if (!Intersect(run.bounds, area)) continue;
      for (const Triangle& triangle : run.triangles) {
        if (Intersect(BoundsOf(triangle), area)) visit(triangle);
      }
    }
  }

 private:
  static constexpr std::size_t kRunLength = 32;

  struct Run {
    Bounds bounds;
    std::vector<Triangle> triangles;
  };

  void Place() {
    // A mirroring transform reverses the order of the corners; swapping two of them below restores
    // the side that each triangle faces.
    const bool mirrored = glm::determinant(transform) < 0;
    const auto corner = [&](std::size_t i) {
      return Vec3(transform * Vec4(mesh->vertices[mesh->indices[i]].position, 1));
    };
    // An incomplete triple at the end is left out: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
      if (triangle.Normal() == kZero) continue;
      if (mirrored) std::swap(triangle.b, triangle.c);
      // A full run starts the next: 70 triangles make runs of 32, 32 and 6.
      if (runs.empty() || runs.back().triangles.size() == kRunLength) runs.emplace_back();
      runs.back().triangles.push_back(triangle);
      for (const Vec3& point : {triangle.a, triangle.b, triangle.c}) runs.back().bounds.Include(point);
    }
  }

  Asset<Mesh> mesh;
  Mat4 transform;
  std::vector<Run> runs;
};

Shape::Shape(const Convex& solid) : bounds(BoundsOf(solid)), solid(solid) {}

Shape::Shape(std::shared_ptr<const HeightField> field, Vec3 origin) : heights(std::move(field)), origin(origin) {
  // Needs at least one height, since an empty range has no smallest or largest.
  const auto [lowest, highest] = std::ranges::minmax(heights->heights);
  bounds = {origin + kUp * lowest, origin + Vec3(heights->Extent(), highest, heights->Extent())};
}

// The box comes from the mesh's own bounds, so no triangle is placed until a search gets past it.
Shape::Shape(Asset<Mesh> source, const Mat4& transform)
    : bounds(source->bounds.Transformed(transform)), mesh(std::make_shared<PlacedMesh>(source, transform)) {}

template <class Visit>
void Shape::VisitGround(const Bounds& area, Visit visit) const {
  const auto cellAt = [&](float offset) {
    // A row of 5 points makes 4 cells, numbered 0 to 3. With a spacing of 2, an offset of 7 falls
    // in cell 3, while 20 is held to cell 3 and -1 to cell 0.
    return static_cast<int>(std::clamp(offset / heights->spacing, 0.0F, static_cast<float>(heights->points - 2)));
  };
  const auto corner = [&](int x, int z) {
    return origin + Vec3(static_cast<float>(x) * heights->spacing, heights->heights[z * heights->points + x],
                         static_cast<float>(z) * heights->spacing);
  };
  const IVec2 first{cellAt(area.min.x - origin.x), cellAt(area.min.z - origin.z)};
  const IVec2 last{cellAt(area.max.x - origin.x), cellAt(area.max.z - origin.z)};
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec3 east = corner(x + 1, z);
      const Vec3 north = corner(x, z + 1);
      // Each cell is cut from east to north, and both halves are wound the same way round so that
      // they face the same side.
      for (const Triangle& half : {Triangle{corner(x, z), north, east}, Triangle{east, north, corner(x + 1, z + 1)}}) {
        if (Intersect(BoundsOf(half), area)) visit(half);
      }
    }
  }
}

template <class Visit>
void Shape::VisitPieces(const Bounds& area, Visit visit) const {
  const Bounds searched = Grown(area, kSlack);
  if (!Intersect(bounds, searched)) return;
  if (solid) visit(*solid);
  if (heights) VisitGround(searched, visit);
  if (mesh) mesh->VisitTriangles(searched, visit);
}

std::optional<float> Shape::GroundHeight(Vec3 point) const {
  // Endless growth up and down leaves only x and z to decide whether the point is over the ground.
  if (!heights || !Intersect(bounds, Grown({point, point}, {0, kInfinity, 0}))) return std::nullopt;
  return origin.y + heights->HeightAt(point.x - origin.x, point.z - origin.z);
}

void Shape::CollectPieces(const Bounds& area, std::vector<Convex>& pieces) const {
  VisitPieces(area, [&](const Convex& piece) { pieces.push_back(piece); });
}

bool Shape::Overlaps(const Shape& other) const {
  // The solid does the asking where there is one. This swaps at most once, because the side then
  // asking has a solid.
  if (!solid && other.solid) return other.Overlaps(*this);
  const Convex own = solid.value_or(Box{bounds.Center(), kNoRotation, bounds.Size() * 0.5F});
  bool found = false;
  other.VisitPieces(bounds, [&](const Convex& piece) { found = found || Overlap(own, piece); });
  return found;
}

std::optional<Touch> Shape::Cast(const Ray& ray, float length) const {
  const auto inside = Clip(ray, length, Grown(bounds, kSlack));
  if (!inside) return std::nullopt;

  // A long ray over the ground is followed a cell or two at a time, up to its first hit.
  const float reach = inside->to - inside->from;
  const float cells = heights ? glm::length(Flat(ray.direction)) * reach / heights->spacing : 0;
  // Crossing 10 cells gives 6 strides of under two cells each. Other shapes count 0 cells and take
  // a single stride.
  const int strides = 1 + static_cast<int>(cells / 2);
  const float stride = reach / static_cast<float>(strides);
  std::optional<Touch> nearest;
  for (int i = 0; i < strides; ++i) {
    const float from = inside->from + stride * static_cast<float>(i);
    // Only the search is cut into strides: each cast runs from the ray's own start, so that
    // distances compare.
    VisitPieces(Swept({ray.At(from), ray.At(from)}, ray.direction * stride),
                [&](const Convex& piece) { KeepNearer(nearest, physics::Cast(piece, ray, length)); });
    // A piece can reach past its stride, and a hit out there may still be beaten by a piece of the
    // next one.
    if (nearest && nearest->distance <= from + stride) break;
  }
  return nearest;
}

std::optional<Touch> Shape::Sweep(const Capsule& capsule, Vec3 direction, float length) const {
  std::optional<Touch> nearest;
  VisitPieces(Swept(BoundsOf(capsule), direction * length),
              [&](const Convex& piece) { KeepNearer(nearest, physics::Sweep(piece, capsule, direction, length)); });
  return nearest;
}

}  // namespace engine::physics
