/*
 * Walks a canvas's nodes depth first and turns their graphics into batches of clipped quads.
 * `Paint` sets the matrix and tint for a node before its graphic calls back into `Draw`, which
 * transforms the quads, cuts them to the open clips and adds them to a batch that keeps the
 * drawing order. Clips form a stack that follows the walk. World canvases are painted in their own
 * plane and moved into the world at the end.
 */
#include "engine/ui/painter.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/controls.h"

namespace engine::ui {
namespace {

constexpr int kCircleSides = 48;
constexpr float kSunkScale = 0.94F;
/// A button wider than this, such as a backdrop that closes its window, does not sink.
constexpr float kWidestSinkingButton = 600;
constexpr Color kHeldTint{0.88F, 0.88F, 0.88F, 1};
constexpr Color kDimmedTint{0.62F, 0.62F, 0.62F, 0.7F};

// Boxes that merely share an edge do not overlap, so neighbouring cells do not keep each other out
// of a batch.
bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box2 BoundsOf(std::span<const QuadVertex> vertices) {
  Box2 bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const QuadVertex& vertex : vertices) {
    bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
  }
  return bounds;
}

/// Leaves in `kept` the part of a convex polygon that is on the inner side of `edge`.
void Cut(const std::vector<QuadVertex>& polygon, Vec3 edge, std::vector<QuadVertex>& kept) {
  // `kept` is cleared first and must therefore be another vector than `polygon`.
  kept.clear();
  const auto side = [&](const QuadVertex& vertex) { return glm::dot(edge, Vec3(Vec2(vertex.position), 1)); };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const QuadVertex& from = polygon[i];
    const QuadVertex& to = polygon[(i + 1) % polygon.size()];
    if (side(from) >= 0) kept.push_back(from);
    if ((side(from) >= 0) == (side(to) >= 0)) continue;
    // The two sides have different signs here, so the divisor is not 0. With sides 3 and -1, t is
    // 3 / 4, and position, texture coordinates and colour are all blended there.
    const float t = side(from) / (side(from) - side(to));
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
}

template <class T>
T* Running(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

}  // namespace

// The corners go round the box, which `Cut` and `PushClip` rely on when they join each vertex to
// the next.
void AddQuad(std::vector<QuadVertex>& vertices, const Box2& box, const Box2& uv, Color color) {
  vertices.push_back({{box.min, 0}, uv.min, color});
  vertices.push_back({{box.min.x, box.max.y, 0}, {uv.min.x, uv.max.y}, color});
  vertices.push_back({{box.max, 0}, uv.max, color});
  vertices.push_back({{box.max.x, box.min.y, 0}, {uv.max.x, uv.min.y}, color});
}

void Painter::PaintInto(std::vector<QuadBatch>& output) {
  const Node& root = canvas.GetNode();
  const bool inWorld = canvas.space == Canvas::Space::World;
  Inherited inherited{.box = BoxOf(root.Parent())};
  if (inWorld) {
    // A canvas scaled to nothing has no inverse matrix and shows nothing.
    if (glm::determinant(root.WorldMatrix()) == 0) return;
    inherited.toPlane = glm::inverse(root.WorldMatrix());
  }
  Paint(root, inherited);

  for (Batch& batch : batches) {
    if (inWorld) {
      for (QuadVertex& vertex : batch.quads.vertices) vertex.position = root.ToWorld(vertex.position);
      batch.quads.depthTested = canvas.depthTested;
    }
    batch.quads.pixelsPerUnit = pixelsPerUnit;
    output.push_back(std::move(batch.quads));
  }
}

void Painter::Paint(const Node& node, Inherited inherited) {
  if (const auto* rect = node.Get<Rect>()) inherited.box = rect->FitInto(inherited.box);
  if (const auto* group = Running<Group>(node)) inherited.tint.a *= group->alpha;
  // Leaves out the whole subtree, as alpha is only multiplied on the way down.
  if (inherited.tint.a <= 0) return;

  const auto* button = Running<Button>(node);
  if (button && button->IsHeld() && button->sinks && inherited.box.Size().x <= kWidestSinkingButton) {
    const Vec3 centre = node.ToWorld({inherited.box.Center(), 0});
    // Scales about the centre: with the centre at 100, an edge at 150 goes to 100 * 0.06 + 150 *
    // 0.94 = 147. `inherited` is this call's own copy, so the children sink along but the siblings
    // do not.
    inherited.toPlane = glm::scale(glm::translate(inherited.toPlane, centre * (1 - kSunkScale)), Vec3(kSunkScale));
    inherited.tint = inherited.tint * kHeldTint;
  }

  if (auto* graphic = Running<Graphic>(node); graphic && graphic->color.a > 0) {
    matrix = inherited.toPlane * node.WorldMatrix();
    // The dimmed tint goes to the button's own graphic and is not handed down, unlike the held
    // tint.
    tint = button && !button->interactable ? inherited.tint * kDimmedTint : inherited.tint;
    graphic->Paint(*this, inherited.box);
  }

  const auto* clip = Running<Clip>(node);
  if (clip) {
    // Set again because a node may have no graphic, or its graphic may have moved the matrix by
    // `SnapToPixels`. The clip is pushed after the graphic is painted, so it cuts the children and
    // not the node's own picture.
    matrix = inherited.toPlane * node.WorldMatrix();
    PushClip(inherited.box, clip->round);
  }
  for (const Node* child : node.Children()) {
    // A nested canvas is left out along with all below it.
    if (child->IsActiveSelf() && !child->Get<Canvas>()) Paint(*child, inherited);
  }
  if (clip) clips.pop_back();
}

void Painter::PushClip(const Box2& box, bool round) {
  polygon.clear();
  if (round) {
    const float radius = std::min(box.Size().x, box.Size().y) / 2;
    for (int i = 0; i < kCircleSides; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / kCircleSides;
      polygon.push_back({{box.Center() + radius * Vec2(std::sin(angle), std::cos(angle)), 0}});
    }
  } else {
    AddQuad(polygon, box, {}, kWhite);
  }
  for (QuadVertex& corner : polygon) corner.position = matrix * Vec4(corner.position, 1);

  Region region{.bounds = BoundsOf(polygon)};
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i].position;
    const Vec2 along = Vec2(polygon[(i + 1) % polygon.size()].position) - from;
    Vec2 inwards{along.y, -along.x};
    // A mirroring matrix reverses the direction in which the corners run, so the normal is checked
    // against the centre, which is inside any of these shapes.
    if (glm::dot(inwards, region.bounds.Center() - from) < 0) inwards = -inwards;
    // The third number makes the product 0 on the edge itself: through (10, 0) with normal (1, 0)
    // the edge is (1, 0, -10), and a point at x = 12 gives 2, which is inside.
    region.edges.emplace_back(inwards, -glm::dot(inwards, from));
  }
  clips.push_back(std::move(region));
}

void Painter::SnapToPixels() {
  if (canvas.space == Canvas::Space::Screen) matrix[3] = glm::round(matrix[3]);
}

void Painter::Draw(std::span<const QuadVertex> quads, const Asset<Texture>& texture, const Asset<Material>& material,
                   float alpha) {
  placed.clear();
  const Color factor = tint.WithAlpha(tint.a * alpha);
  // Vertices left over after the last full four are ignored.
  for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
    std::array<QuadVertex, 4> quad;
    std::ranges::transform(quads.subspan(first, 4), quad.begin(), [&](const QuadVertex& vertex) {
      return QuadVertex{{Vec2(matrix * Vec4(vertex.position, 1)), 0}, vertex.uv, vertex.color * factor};
    });
    AddClipped(quad);
  }
  if (placed.empty()) return;

  // Measured after clipping, so parts that were cut away do not stop a graphic from joining an
  // earlier batch.
  const Box2 bounds = BoundsOf(placed);
  Batch& batch = BatchFor(texture, material, bounds);
  batch.covered.push_back(bounds);
  batch.quads.vertices.insert(batch.quads.vertices.end(), placed.begin(), placed.end());
}

void Painter::AddClipped(std::span<const QuadVertex> quad) {
  const Box2 bounds = BoundsOf(quad);
  if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) return;
  polygon.assign(quad.begin(), quad.end());
  for (const Region& clip : clips) {
    // A quad must pass all open clips, so missing the bounds of one is enough to drop it before
    // any cutting.
    if (!Overlap(bounds, clip.bounds)) return;
    for (const Vec3& edge : clip.edges) {
      Cut(polygon, edge, remainder);
      polygon.swap(remainder);
    }
  }
  // Splits the convex polygon into quads that fan out from corner 0. Five corners give (0, 1, 2,
  // 3) and (0, 3, 4, 4), the repeated corner making a triangle; fewer than three give nothing.
  for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
    placed.insert(placed.end(), {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]});
  }
}

Painter::Batch& Painter::BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Box2& bounds) {
  const auto suits = [&](const Batch& batch) {
    return batch.quads.texture == texture && batch.quads.material == material;
  };
  // The earliest batch that is not under anything this graphic covers: that leaves most room for what is drawn over it.
  Batch* earliest = nullptr;
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    // Tested before the overlap, since quads are appended: a matching batch may itself lie under
    // this graphic and still draws it on top. Going further back past an overlap would put the
    // graphic beneath what it should cover.
    if (suits(*batch)) earliest = &*batch;
    if (std::ranges::any_of(batch->covered, [&](const Box2& other) { return Overlap(bounds, other); })) break;
  }
  return earliest ? *earliest : batches.emplace_back(Batch{.quads = {.texture = texture, .material = material}});
}

}  // namespace engine::ui
