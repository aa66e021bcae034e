/*
 * Walks a tree of parts and collects its triangles in one mesh builder. `AddPart` works out the
 * copies and mirror images of a part and calls `AddContents` for each, which adds the part's own
 * shape, then an included model, then the child parts, which come back to `AddPart`. Style,
 * matrix, side swapping and seed travel down in a `Context`, so siblings can't affect each other
 * through it. Random numbers come from seeds derived along the way, so the same document gives the
 * same mesh each time.
 */
#include "engine/render/model/assembler.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/text.h"
#include "engine/render/model/bones.h"
#include "engine/render/model/shapes.h"

namespace engine::model {
namespace {

// Ends the recursion of a model that includes itself: the root has depth 0, and a part at depth 17
// fails.
constexpr int kDeepestNesting = 16;
constexpr int kMostCopies = 500;
// Without a `vary` of its own, a face's brightness lies between 0.97 and 1.03.
constexpr float kUsualVariation = 0.03F;
/// Faces that look at least this far up take the colour `top`, and this far down `belly`.
constexpr float kTopFacing = 0.55F;
// The limits are cosines: 0.55 is within about 57 degrees of straight up, and -0.35 within about
// 70 degrees of straight down.
constexpr float kBellyFacing = -0.35F;

// Unsigned arithmetic wraps, so a negative part seed works too. Different indices under one seed
// give different results.
std::uint64_t Derive(std::uint64_t seed, std::size_t index) {
  return (seed ^ seed >> 29U) * 0x9E3779B97F4A7C15ULL + index + 1;
}

Vec3 Spread(Random& random, Vec3 reach) {
  // Braces fix the order of the three draws, which a function call's arguments would not.
  return reach * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}

/// Where each copy of a part lies in its group, before mirroring.
std::vector<Mat4> Placements(const Part& part, const Value& source, Random random) {
  const auto within = [](int count) { return count >= 0 && count <= kMostCopies; };
  // Both factors are checked before they are multiplied, so the product is at most 250000 and
  // can't overflow.
  if (!within(part.repeat.count) || !within(part.around) || !within(part.repeat.count * part.around)) {
    source.Fail(fmt::format("a part has from 0 to {} copies", kMostCopies));
  }
  std::vector<Mat4> spots;
  for (const std::vector<float>& copy : part.copies) {
    if (copy.size() < 3 || copy.size() > 5)
      source.Fail("expected each copy as [x, y, z], then optionally yaw and scale");
    const Quat yaw = AngleAxis(copy.size() > 3 ? copy[3] : 0, kUp);
    spots.push_back(Transform{{copy[0], copy[1], copy[2]}, yaw, Vec3(copy.size() > 4 ? copy[4] : 1)}.Matrix());
  }
  // Without listed copies one identity stands in, so that the loops below still run.
  if (spots.empty()) spots.emplace_back(1);

  std::vector<Mat4> placements;
  // `around` 4 turns the whole row by 0, 90, 180 and 270 degrees about the group's upright axis.
  // With 0 the loop is skipped, and so is the division by it.
  for (int spoke = 0; spoke < part.around; ++spoke) {
    const Mat4 swing =
        glm::mat4_cast(AngleAxis(360 * static_cast<float>(spoke) / static_cast<float>(part.around), kUp));
    for (const Mat4& spot : spots) {
      for (int i = 0; i < part.repeat.count; ++i) {
        const auto step = static_cast<float>(i);
        // Moves and turns add up while scales multiply: a `move` of 2 along x gives 0, 2, 4, and a
        // `scale` of 0.5 gives 1, 0.5, 0.25. Random numbers are drawn even where the jitter is
        // zero, so adding one kind of jitter leaves the others as they were.
        const Transform own{part.at + part.repeat.move * step + Spread(random, part.jitter.at),
                            FromEuler(part.turn + part.repeat.turn * step + Spread(random, part.jitter.turn)),
                            part.scale * glm::pow(part.repeat.scale, Vec3(step))};
        placements.push_back(
            glm::scale(swing * spot * own.Matrix(), Vec3(1 + part.jitter.scale * random.Float(-1, 1))));
      }
    }
  }
  return placements;
}

/// The scales that make a part's mirror images, beginning with the part itself.
std::vector<Vec3> Reflections(const Value& mirror) {
  std::vector<Vec3> reflections{kOne};
  for (const char axis : Read<std::string>(mirror)) {
    if (axis < 'x' || axis > 'z') mirror.Fail("expected the axes to mirror along, such as x or xz");
    // Loops over a copy, because pushing may move the list's storage. "xz" grows it from 1 to 2 to
    // 4: itself, x, z and both.
    for (Vec3 reflection : std::vector(reflections)) {
      reflection[axis - 'x'] *= -1;
      reflections.push_back(reflection);
    }
  }
  return reflections;
}

Bounds BoundsOf(const Surface& surface, const Mat4& matrix) {
  Bounds bounds;
  for (const Surface::Point& point : surface.points) bounds.Include(matrix * Vec4(point.position, 1));
  return bounds;
}

/// Points that coincide move together, so that no crack opens.
void Roughen(Surface& surface, float roughness, Random& random) {
  const Vec3 half = BoundsOf(surface, Mat4(1)).Size() / 2.0F;
  // The sum less the smallest and the largest leaves the middle one: 0.5, 2 and 1 give 3.5 - 0.5 -
  // 2 = 1. It caps the shift along the longest axis, so a long thin shape isn't torn lengthwise.
  const float middle =
      half.x + half.y + half.z - std::min({half.x, half.y, half.z}) - std::max({half.x, half.y, half.z});
  // Matches are sought among the untouched positions, since the loop moves the points as it goes.
  const std::vector<Surface::Point> smooth = surface.points;
  for (std::size_t i = 0; i < smooth.size(); ++i) {
    const auto first = static_cast<std::size_t>(
        std::ranges::find(smooth, smooth[i].position, &Surface::Point::position) - smooth.begin());
    // A later twin takes the position its first point has already been given and draws no random
    // numbers.
    surface.points[i].position = first < i ? surface.points[first].position
                                           : smooth[i].position + Spread(random, glm::min(half, middle) * roughness);
  }
}

/// The colours of one shape.
class Paint {
 public:
  // Resolving reads `style.recolor`, so the member `style` must stay declared ahead of the colour
  // lists.
  Paint(const Part& part, const Style& style)
      : style(style),
        gradient(Resolve(style.color)),
        bands(Resolve(part.bands)),
        stripes(Resolve(part.stripes)),
        top(Resolve(style.top)),
        belly(Resolve(style.belly)) {}

  // The first rule that applies wins: top, belly, bands, stripes, then the gradient. The normal is
  // that of the placed triangle, so a part turned upside down gets its top colour on what now
  // faces up.
  Color Of(const Surface::Face& face, Vec3 normal) const {
    if (!top.empty() && normal.y > kTopFacing) return top[0];
    if (!belly.empty() && normal.y < kBellyFacing) return belly[0];
    if (!bands.empty()) return bands[face.band % bands.size()];
    if (!stripes.empty()) return stripes[face.stripe % stripes.size()];
    if (gradient.size() < 2) return gradient.empty() ? kWhite : gradient[0];
    const float place = face.along * static_cast<float>(gradient.size() - 1);
    // Of three colours, `along` 0.75 gives place 1.5, halfway between the second and the third. At
    // 1 the place is 2, and the cap keeps `from` at 1 so that `from + 1` stays in the list.
    const std::size_t from = std::min(static_cast<std::size_t>(place), gradient.size() - 2);
    return Lerp(gradient[from], gradient[from + 1], place - static_cast<float>(from));
  }

 private:
  std::vector<Color> Resolve(const Value& value) const {
    std::vector<Color> colors;
    if (!value.IsList() && !value.IsNull()) return {ResolveOne(value)};
    for (const Value& item : value.Items()) colors.push_back(ResolveOne(item));
    return colors;
  }

  /// "leaf*0.8" is a darker leaf.
  Color ResolveOne(const Value& value) const {
    const std::vector<std::string_view> words = Split(value.AsString(), '*');
    const auto replacement = style.recolor.find(std::string(words[0]));
    // The name is looked up without its brightness factor, so replacing "leaf" changes "leaf*0.8"
    // as well.
    const std::optional<Color> color =
        replacement == style.recolor.end() ? Color::Parse(words[0]) : Read<Color>(replacement->second);
    const std::optional<double> brightness = words.size() == 2 ? ParseDouble(words[1]) : 1;
    if (!color || !brightness) value.Fail(fmt::format("\"{}\" is no colour", value.AsString()));
    return (*color * static_cast<float>(*brightness)).WithAlpha(color->a);
  }

  const Style& style;
  std::vector<Color> gradient, bands, stripes, top, belly;
};

/// Whether the face looks straight towards one of the part's open sides.
bool IsOpen(const Part& part, const Surface& surface, const Surface::Face& face) {
  // About 8 degrees of tilt are allowed, so sloping sides stay.
  constexpr float kStraight = 0.99F;
  if (part.open.empty()) return false;
  // The sum over its edges holds for a concave face too.
  Vec3 normal = kZero;
  for (std::size_t i = 0; i < face.corners.size(); ++i) {
    const Vec3& corner = surface.points[face.corners[i]].position;
    normal += glm::cross(corner, surface.points[face.corners[(i + 1) % face.corners.size()]].position);
  }
  normal = Normalized(normal);
  return std::ranges::any_of(part.open, [&](Side side) {
    const auto index = static_cast<int>(side);
    Vec3 outwards = kZero;
    // Relies on the order of `Side`, two to an axis with the negative one first: `bottom` is 2, so
    // axis 1 and -1; `front` is 5, so axis 2 and +1.
    outwards[index / 2] = index % 2 == 0 ? -1.0F : 1.0F;
    return glm::dot(normal, outwards) > kStraight;
  });
}

}  // namespace

Assembler::Assembler(const Skeleton& skeleton, Detail detail, float leastSize)
    : skeleton(skeleton), detail(detail), leastSize(leastSize) {}

std::shared_ptr<Mesh> Assembler::Assemble(const Value& document) {
  AddModel(document, {});
  return builder.Finish();
}

void Assembler::AddModel(Value document, const Context& context) {
  // An included model loses these too, so it takes the material and skeleton of the model around
  // it.
  for (const char* key : {"bones", "material", "far", "farShadow", "icon", "sway", "params"}) document.Remove(key);
  AddPart(document, context);
}

void Assembler::AddPart(const Value& value, const Context& outer) {
  if (value.IsNull()) return;
  if (outer.depth > kDeepestNesting) value.Fail("parts are nested too deeply; does a model include itself?");
  const auto part = Read<Part>(value);
  if (!part.when || part.only.value_or(detail) != detail) return;

  // A part meant for one of the two meshes is exempt from the size limit, and so is what lies
  // inside it.
  Context context{
      .style = outer.style.With(part), .keptWhenSmall = outer.keptWhenSmall || part.only, .depth = outer.depth + 1};
  const std::uint64_t seed = Derive(outer.seed, static_cast<std::size_t>(part.seed));
  const std::vector<Mat4> placements = Placements(part, value, Random(seed));
  for (const Vec3& reflection : Reflections(part.mirror)) {
    // Only a flip along x exchanges left and right, and a second one further in undoes it.
    context.swapsSides = outer.swapsSides != (reflection.x < 0);
    for (std::size_t i = 0; i < placements.size(); ++i) {
      // Reflects after placing, so the image lands on the other side of the group's origin rather
      // than flipping on the spot.
      context.matrix = glm::scale(outer.matrix, reflection) * placements[i];
      // The index leaves out the reflection, so mirror images are roughened and shaded alike while
      // copies differ.
      context.seed = Derive(seed, i);
      AddContents(part, context);
    }
  }
}

void Assembler::AddContents(const Part& part, const Context& context) {
  AddShape(part, context);
  if (!part.model.IsNull()) {
    Value reference = Value::EmptyMap();
    reference.origin = part.model.origin;
    reference.Set("extends", part.model);
    if (!part.with.IsNull()) reference.Set("with", part.with);
    AddModel(content::ResolveInheritance(reference), context);
  }

  Context inner = context;
  const auto add = [&](const Value& child) {
    // Advances before the child is looked at, so one that is null or belongs to the other mesh
    // still uses up a seed and its later siblings keep theirs.
    inner.seed = Derive(inner.seed, 1);
    AddPart(child, inner);
  };
  if (part.parts.IsMap()) {
    for (const Value::Member& member : part.parts.Members()) add(member.value);
  } else {
    std::ranges::for_each(part.parts.Items(), add);
  }
}

void Assembler::AddShape(const Part& part, const Context& context) {
  const Style& style = context.style;
  Surface surface = BuildShape(part, style, detail);
  if (surface.faces.empty()) return;
  // Measures the diagonal of the shape's box after placing, so scale counts. For the near mesh the
  // limit is 0, which drops nothing.
  if (!context.keptWhenSmall && glm::length(BoundsOf(surface, context.matrix).Size()) < leastSize) return;
  Random random(context.seed);
  // An unset `rough` compares as less than 0, so it is never dereferenced.
  if (style.rough > 0.0F) Roughen(surface, *style.rough, random);

  std::vector<MeshBuilder::Corner> corners;
  for (const Surface::Point& point : surface.points) {
    corners.push_back({context.matrix * Vec4(point.position, 1)});
    BindToBone(corners.back(), point.bone ? *point.bone : style.bone, context.swapsSides);
  }

  const Paint paint(part, style);
  const bool mirrored = glm::determinant(glm::mat3(context.matrix)) < 0;
  for (const Surface::Face& face : surface.faces) {
    // Drawn before the open faces are skipped, so that opening a side doesn't change the shade of
    // the others.
    const float brightness = 1 + style.vary.value_or(kUsualVariation) * random.Float(-1, 1);
    if (IsOpen(part, surface, face)) continue;
    for (auto [a, b, c] : surface.Triangulate(face)) {
      // An odd number of flips turns triangles inside out; swapping two corners turns them back.
      // Mirrored along both x and z, the determinant is positive and no swap is needed.
      if (mirrored) std::swap(a, b);
      const Vec3 origin = corners[a].position;
      // Lengthening one edge keeps the cross product of a tiny triangle from getting too short to
      // normalise; its direction stays the same.
      const Color color = paint.Of(
          face, Normalized(glm::cross((corners[b].position - origin) * 1000.0F, corners[c].position - origin)));
      builder.AddTriangle({corners[a], corners[b], corners[c]}, (color * brightness).WithAlpha(color.a),
                          style.glow.value_or(0));
    }
  }
}

void Assembler::BindToBone(MeshBuilder::Corner& corner, const Value& bone, bool swapsSides) const {
  // A boned model that is included in a rigid one is a statue.
  if (bone.IsNull() || skeleton.bones.empty()) return;
  const auto indexOf = [&](std::string_view name) {
    const int index = skeleton.IndexOf(swapsSides ? MirroredBoneName(name) : std::string(name));
    if (index < 0) bone.Fail(fmt::format("the model has no bone \"{}\"", name));
    // Fits a byte because `ReadSkeleton` allows at most 255 bones.
    return static_cast<std::uint8_t>(index);
  };
  const std::vector<std::string_view> names = Split(bone.AsString(), '+');
  corner.bone = indexOf(names[0]);
  if (names.size() < 2) return;
  corner.secondBone = indexOf(names[1]);
  // "a+b" shares the corner about evenly between both bones.
  corner.secondWeight = 128;
}

}  // namespace engine::model
