/*
 * Turns the measures written in a part into a skin of points and faces. `BuildShape` finds the
 * kind of shape whose measures are set, bundles them with the part, style and detail, and hands
 * them to that kind's builder. Most builders make a row of cross-sections and let `Surface::Loft`
 * join, cap and orient them; a sheet makes its triangles itself. At any detail but near, shapes
 * get fewer sides and no bevel. Points may refer to bones within the part's own values, so the
 * part has to outlive the surface.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine::model {
namespace {

using Ring = Surface::Ring;

constexpr int kUsualSides = 8;
constexpr int kUsualLimbSides = 6;
constexpr int kMostSides = 64;

/// A shape's measures together with how finely it is to be made.
struct Recipe {
  int Sides(int usual) const {
    const int sides = std::clamp(style.sides.value_or(usual), 3, kMostSides);
    // Keeps about three fifths of the sides, but at least four unless there were only three: 8
    // becomes (24 + 2) / 5 = 5, 6 becomes 4, and 3 stays 3.
    return detail == Detail::near ? sides : std::max(std::min(sides, 4), (sides * 3 + 2) / 5);
  }
  float Bevel() const { return detail == Detail::near ? part.bevel : 0; }

  const Value& measures;
  const Part& part;
  const Style& style;
  Detail detail;
};

template <class T>
std::vector<T> ReadPoints(const Value& value, std::size_t least) {
  auto points = Read<std::vector<T>>(value);
  if (points.size() < least) value.Fail(fmt::format("expected at least {} points", least));
  return points;
}

/// Points round the y axis. Half a step of `phase` puts a flat side in front.
Ring Circle(float radius, float height, int sides, float phase = 0.5F) {
  // A ring without width is a single point, which Loft joins to its neighbour with triangles and
  // leaves without a cap.
  if (radius == 0) return {{Vec3(0, height, 0)}};
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // Angles run from the z axis towards x. Four sides at the usual phase stand at 45, 135, 225
    // and 315 degrees, so that a side and not a corner crosses the z axis.
    const float angle = (static_cast<float>(i) + phase) * 2 * kPi / static_cast<float>(sides);
    ring.push_back({{std::sin(angle) * radius, height, std::cos(angle) * radius}});
  }
  return ring;
}

// Each profile point is a radius and a height. The profile may run up or down, as Loft turns the
// faces outwards afterwards.
Surface Revolve(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  rings.reserve(profile.size());
  for (const Vec2& point : profile) rings.push_back(Circle(point.x, point.y, sides));
  return Surface::Loft(rings);
}

Surface Lathe(const Recipe& recipe) { return Revolve(ReadPoints<Vec2>(recipe.measures, 2), recipe.Sides(kUsualSides)); }

Surface Cone(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.measures);
  return Revolve({{size.x, 0}, {0, size.y}}, recipe.Sides(kUsualLimbSides));
}

Surface Cylinder(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.measures);
  const float top = size.x * recipe.part.taper.x;
  const float bevel = recipe.Bevel();
  const int sides = recipe.Sides(kUsualSides);
  if (bevel <= 0) return Revolve({{size.x, 0}, {top, size.y}}, sides);
  // With radius 1, height 2, no taper and a bevel of 0.1, the profile is (0.9, 0), (1, 0.1), (1,
  // 1.9), (0.9, 2).
  return Revolve({{size.x - bevel, 0}, {size.x, bevel}, {top, size.y - bevel}, {top - bevel, size.y}}, sides);
}

Surface Ball(const Recipe& recipe) {
  const auto radii = Read<Vec3>(recipe.measures);
  const int sides = recipe.Sides(kUsualSides);
  const bool counted = recipe.part.rings > 0 && recipe.detail == Detail::near;
  // A ring count of the part's own holds only for near detail. Otherwise the bands follow the
  // sides, which are already reduced: 8 sides give 5 bands, and 5 sides give 3.
  const int bands = std::clamp(counted ? recipe.part.rings : sides / 2 + 1, 2, kMostSides);
  const float sweep = std::min(recipe.part.arc, 180.0F) * kDegToRad;
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    // The angle is measured from the top, and the rings run from the lower rim up to it. An arc of
    // 180 starts at the bottom pole; one of 90 starts at the equator and makes a dome, whose flat
    // base is Loft's cap.
    const float angle = sweep * static_cast<float>(bands - i) / static_cast<float>(bands);
    // Rings that are turned against each other break a rough ball into triangles, like a stone.
    const float phase = recipe.style.rough > 0.0F ? -0.5F * static_cast<float>(i) : 0.5F;
    Ring& ring =
        rings.emplace_back(Circle(std::sin(angle) < 1e-4F ? 0 : std::sin(angle), std::cos(angle), sides, phase));
    // The rings belong to a ball of radius 1 until here, where each axis gets its own radius.
    for (Surface::Point& point : ring) point.position *= radii;
  }
  return Surface::Loft(rings);
}

Surface Box(const Recipe& recipe) {
  const Vec3 half = Read<Vec3>(recipe.measures) / 2.0F;
  // Staying below half the smallest measure keeps the inset corners from passing the middle and
  // the sections in rising order.
  const float bevel = std::min({recipe.Bevel(), half.x * 0.95F, half.y * 0.95F, half.z * 0.95F});
  const auto section = [&](float height, bool chamfered) {
    // The share runs from 0 at the bottom to 1 at the top, so the bottom keeps its full size. A
    // box without height would divide by zero, and takes 0 instead.
    const Vec2 taper = Lerp(Vec2(1), recipe.part.taper, half.y > 0 ? height / half.y / 2 + 0.5F : 0);
    Ring ring;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      const auto add = [&](Vec2 inset) {
        const Vec2 at = (Vec2(half.x, half.z) - inset) * corner * taper;
        ring.push_back({{at.x, height, at.y}});
      };
      // A chamfered corner becomes two points, each drawn in along one axis. Which comes first
      // alternates from corner to corner, so that the ring goes round without crossing itself.
      const Vec2 first = corner.x == corner.y ? Vec2(bevel, 0) : Vec2(0, bevel);
      add(chamfered ? first : Vec2(bevel));
      // The end sections repeat their inset corner, because joined rings need equal counts: eight
      // points here, as in the chamfered sections.
      if (bevel > 0) add(chamfered ? bevel - first : Vec2(bevel));
    }
    return ring;
  };
  if (bevel <= 0) return Surface::Loft({section(-half.y, false), section(half.y, false)});
  return Surface::Loft(
      {section(-half.y, false), section(bevel - half.y, true), section(half.y - bevel, true), section(half.y, false)});
}

Surface Extrusion(const Recipe& recipe) {
  const auto outline = ReadPoints<Vec2>(recipe.measures, 3);
  const std::size_t count = outline.size();
  float area = 0;
  // The sum is twice the outline's signed area. Only its sign is used: positive when the outline
  // runs counter-clockwise.
  for (std::size_t i = 0; i < count; ++i) area += glm::cross(Vec3(outline[i], 0), Vec3(outline[(i + 1) % count], 0)).z;
  const auto inward = [&](std::size_t edge) {
    const Vec2 along = outline[(edge + 1) % count] - outline[edge % count];
    // The left-hand normal points inwards on a counter-clockwise outline; the sign turns it round
    // for a clockwise one.
    return Vec2(Normalized({-along.y, along.x, 0})) * glm::sign(area);
  };
  const auto section = [&](float z, float inset) {
    Ring ring;
    for (std::size_t i = 0; i < count; ++i) {
      // Adding `count` keeps the unsigned index from dropping below zero at the first corner;
      // `inward` wraps it again.
      const Vec2 before = inward(i + count - 1);
      // Moves the corner so that both its edges shift by `inset`. At a right angle the normals add
      // up to a length of 1.41 and are divided by 1; on a straight line they add up to 2 and are
      // divided by 2. The floor of 0.25 limits the spike at a very sharp corner.
      const Vec2 mitre = (before + inward(i)) / std::max(1 + glm::dot(before, inward(i)), 0.25F);
      ring.push_back({Vec3(outline[i] + mitre * inset, z)});
    }
    return ring;
  };

  const float half = recipe.part.depth / 2;
  const float bevel = recipe.Bevel();
  if (bevel <= 0) return Surface::Loft({section(-half, 0), section(half, 0)});
  // Here the two full-size sections would meet or change places, so a single one in the middle
  // replaces them.
  if (bevel >= half) return Surface::Loft({section(-half, bevel), section(0, 0), section(half, bevel)});
  return Surface::Loft(
      {section(-half, bevel), section(bevel - half, 0), section(half - bevel, 0), section(half, bevel)});
}

/// A point written as `numbers` numbers and, optionally, a bone.
struct Joint {
  static std::vector<Joint> ReadAll(const Value& list, std::size_t numbers, std::size_t least) {
    std::vector<Joint> joints;
    for (const Value& value : list.Items()) {
      const std::vector<Value>& items = value.Items();
      if (items.size() != numbers && items.size() != numbers + 1) {
        value.Fail(fmt::format("expected {} numbers and, optionally, a bone", numbers));
      }
      Vec4 read(0);
      // With three numbers the fourth component stays 0, and so does the joint's radius.
      for (std::size_t i = 0; i < numbers; ++i) read[static_cast<int>(i)] = Read<float>(items[i]);
      joints.push_back({read, read.w, items.size() > numbers ? &items.back() : nullptr});
    }
    if (joints.size() < least) list.Fail(fmt::format("expected at least {} points", least));
    return joints;
  }

  Vec3 position;
  float radius;
  const Value* bone;
};

Surface Limb(const Recipe& recipe) {
  std::vector<Joint> joints = Joint::ReadAll(recipe.measures, 4, 2);
  if (recipe.part.round && recipe.detail == Detail::near) {
    // Each pass rounds off the last joint and reverses the list, so the second pass treats the
    // other end and restores the order. An end of radius 1 gets a further ring of radius 0.55,
    // 0.65 beyond it. An end of radius 0 is a tip already.
    for (int end = 0; end < 2; ++end) {
      const Joint last = joints.back();
      const Vec3 outwards = Normalized(last.position - joints[joints.size() - 2].position);
      if (last.radius > 0)
        joints.push_back({last.position + outwards * last.radius * 0.65F, last.radius * 0.55F, last.bone});
      std::ranges::reverse(joints);
    }
  }

  std::vector<Ring> rings;
  Vec3 across = kRight;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Joint& joint = joints[i];
    // At the ends the index is held in range, so the joint is compared with itself and the
    // direction comes from its one neighbour.
    const Vec3 before = Normalized(joint.position - joints[std::max<std::size_t>(i, 1) - 1].position);
    const Vec3 after = Normalized(joints[std::min(i + 1, joints.size() - 1)].position - joint.position);
    const Vec3 along = Normalized(before + after);
    // The width lies level, and is carried from joint to joint so that the limb does not twist.
    if (i == 0 && std::abs(along.y) < 0.9F) across = glm::cross(kUp, along);
    // Removes what points along the limb, which keeps the width square to it after a bend.
    across = Normalized(across - along * glm::dot(across, along));
    const Vec3 thickness = glm::cross(across, along) * recipe.part.flat;
    Ring& ring = rings.emplace_back(Circle(joint.radius, 0, recipe.Sides(kUsualLimbSides)));
    for (Surface::Point& point : ring) {
      point = {joint.position + across * point.position.x + thickness * point.position.z, joint.bone};
    }
  }
  return Surface::Loft(rings);
}

Surface Sheet(const Recipe& recipe) {
  Surface surface;
  Surface::Face face{.along = 0.5F};
  for (const Joint& joint : Joint::ReadAll(recipe.measures, 3, 3)) {
    face.corners.push_back(static_cast<int>(surface.points.size()));
    surface.points.push_back({joint.position, joint.bone});
  }
  // Both sides are cut alike, or those of a bent sheet would not lie on each other.
  for (const auto [a, b, c] : surface.Triangulate(face)) {
    // A sheet encloses no volume to orient it by, so each triangle is added once for either side.
    surface.faces.push_back({{a, b, c}, 0, 0, face.along});
    surface.faces.push_back({{c, b, a}, 0, 0, face.along});
  }
  return surface;
}

Surface Torus(const Recipe& recipe) {
  constexpr int kTubeSides = 4;
  const auto radii = Read<Vec2>(recipe.measures);
  const int segments = recipe.Sides(kUsualSides + 2);
  const int tubeSides = recipe.part.rings > 0 ? std::clamp(recipe.part.rings, 3, kMostSides) : kTubeSides;
  const bool whole = recipe.part.arc >= 360;
  std::vector<Ring> rings;
  for (int i = 0; i <= segments; ++i) {
    // The last ring of a whole torus takes the share of the first, so that the seam meets exactly,
    // without rounding.
    const float share = static_cast<float>(whole ? i % segments : i) / static_cast<float>(segments);
    // The arc is centred on the forward axis: 180 degrees run from -90 to 90.
    const Vec3 outwards = AngleAxis((share - 0.5F) * std::min(recipe.part.arc, 360.0F), kUp) * kForward;
    for (Surface::Point& point : rings.emplace_back(Circle(radii.y, 0, tubeSides))) {
      // The tube's circle is stood upright: its z becomes the distance from the centre, its x the
      // height.
      point.position = outwards * (radii.x + point.position.z) + kUp * point.position.x * recipe.part.flat;
    }
  }
  return Surface::Loft(rings, whole);
}

struct ShapeKind {
  Value Part::*measures;
  Surface (*build)(const Recipe&);
};

constexpr std::array<ShapeKind, 9> kShapes{{{&Part::box, Box},
                                            {&Part::ball, Ball},
                                            {&Part::cylinder, Cylinder},
                                            {&Part::cone, Cone},
                                            {&Part::lathe, Lathe},
                                            {&Part::limb, Limb},
                                            {&Part::extrude, Extrusion},
                                            {&Part::sheet, Sheet},
                                            {&Part::ring, Torus}}};

}  // namespace

Surface BuildShape(const Part& part, const Style& style, Detail detail) {
  std::optional<Surface> surface;
  for (const ShapeKind& kind : kShapes) {
    const Value& measures = part.*kind.measures;
    if (measures.IsNull()) continue;
    // The search goes on after the first match just to catch this: with both a box and a ball set,
    // the complaint falls on the ball, which is later in the table.
    if (surface) measures.Fail("a part has only one shape");
    surface = kind.build({measures, part, style, detail});
  }
  return surface.value_or(Surface());
}

}  // namespace engine::model
