/*
 * Turns an image's fields into quads for the painter. `Paint` first settles the visible box from
 * the aspect and the fill, then takes one of three paths: nine slices for a sprite with borders, a
 * sector for a radial fill, or a single quad. Shares of the picture count from its bottom left,
 * and `Uv` flips them because texture rows count from the top.
 */
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

/// The texture coordinates of a point of the picture, given as shares from its bottom left.
Vec2 Uv(Vec2 share) { return {share.x, 1 - share.y}; }

// The smaller of the two scales wins, so the result touches the box on one axis and is centred on
// the other: a 50x50 shape in a 200x100 box has scales 4 and 2 and becomes 100x100.
Box2 WithAspect(const Box2& box, Vec2 shape) {
  const Vec2 scale = box.Size() / shape;
  const Vec2 half = shape * std::min(scale.x, scale.y) / 2.0F;
  return {box.Center() - half, box.Center() + half};
}

/// Triangles from the centre out to the edge, split at the corners.
void AddSector(std::vector<QuadVertex>& vertices, const Box2& box, float from, float to, Color color) {
  const auto vertex = [&](Vec2 share) { return QuadVertex{{box.min + box.Size() * share, 0}, Uv(share), color}; };
  const auto onEdge = [&](float degrees) {
    const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
    // Dividing by the larger component pushes the direction out from the circle to the square's
    // edge.
    return vertex(0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  // The first corner lies strictly after `from`, so no piece is empty. From 0 to 90 the pieces are
  // 0 to 45 and 45 to 90; a start at 45 goes straight to corner 135.
  for (float corner = 45 + 90 * std::floor((from + 45) / 90); from < to; corner += 90) {
    const float next = std::min(corner, to);
    // The painter takes vertices in fours, so the last one is repeated to make a triangle.
    vertices.insert(vertices.end(), {vertex(Vec2(0.5F)), onEdge(from), onEdge(next), onEdge(next)});
    from = next;
  }
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Extends<Graphic>().Add("sprite", &Image::sprite).Add("cameraView", &Image::cameraView);
  fields.Add("material", &Image::ReadMaterial).Add("preserveAspect", &Image::preserveAspect);
  fields.Add("fill", &Image::fill).Add("fillAmount", &Image::fillAmount);
  fields.Add("fillStartDegrees", &Image::fillStartDegrees);
}

// A string names a shared material, which is copied so that changes to this image's material do
// not reach other users.
void Image::ReadMaterial(const Value& value) {
  material = value.IsString() ? std::make_shared<Material>(*Read<Asset<Material>>(value))
                              : Read<std::shared_ptr<Material>>(value);
}

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Paint(Painter& painter, const Box2& box) {
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  if (!(amount > 0) || box.Size().x <= 0 || box.Size().y <= 0) return;

  const bool showsSprite = sprite && cameraView.empty();
  const Box2 whole = showsSprite && preserveAspect ? WithAspect(box, sprite->size) : box;
  const Vec2 share{fill == Fill::Horizontal ? amount : 1, fill == Fill::Vertical ? amount : 1};
  const Box2 shown{whole.min, whole.min + whole.Size() * share};
  // A sliced bar gets shorter rather than being cut off, and so keeps its round end.
  if (showsSprite && sprite->border != Vec4(0) && fill != Fill::Radial) return PaintSliced(painter, shown);

  std::vector<QuadVertex> vertices;
  if (fill == Fill::Radial) {
    AddSector(vertices, whole, fillStartDegrees, fillStartDegrees + 360 * amount, color);
  } else {
    // The picture is cut to the same share as the box, so a partial fill crops it and does not
    // squeeze it.
    AddQuad(vertices, shown, {Uv(Vec2(0)), Uv(share)}, color);
  }
  Asset<Texture> texture = showsSprite ? sprite->texture : nullptr;
  if (!cameraView.empty()) texture = Texture::CameraView(cameraView);
  painter.Draw(vertices, texture, material);
}

void Image::PaintSliced(Painter& painter, const Box2& box) const {
  const Vec2 low{sprite->border.x, sprite->border.y};
  const Vec2 high{sprite->border.z, sprite->border.w};
  // Borders shrink when the box is too small for both of them. The small lower limit avoids a
  // division by zero when there are none.
  Vec2 scale = glm::min(box.Size() / glm::max(low + high, Vec2(1e-3F)), Vec2(1));
  // Corners stay round: the ends of a bar follow its thickness, and a frame's corners shrink alike on both axes.
  for (const int axis : {0, 1}) {
    const int other = 1 - axis;
    if (low[other] + high[other] > 0 || low[axis] + high[axis] <= 0) continue;
    // Runs for an axis with borders when the other has none, and may enlarge them: a 30x20 sprite
    // with side borders of 10, in a 200x40 box, gets min(40 / 20, 200 / 20) = 2, so ends 20 wide.
    scale[axis] = std::min(box.Size()[other] / sprite->size[other], box.Size()[axis] / (low[axis] + high[axis]));
  }
  if (low.x + high.x > 0 && low.y + high.y > 0) scale = Vec2(std::min(scale.x, scale.y));

  const std::array<Vec2, 4> stops{box.min, box.min + low * scale, box.max - high * scale, box.max};
  const std::array<Vec2, 4> uvs{Uv(Vec2(0)), Uv(low / sprite->size), Uv(1.0F - high / sprite->size), Uv(Vec2(1))};
  std::vector<QuadVertex> vertices;
  vertices.reserve(36);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto part = [&](const std::array<Vec2, 4>& at) {
        return Box2{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      AddQuad(vertices, part(stops), part(uvs), color);
    }
  }
  painter.Draw(vertices, sprite->texture, material);
}

}  // namespace engine::ui
