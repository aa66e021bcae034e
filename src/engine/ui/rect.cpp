/*
 * Works out where UI rectangles lie and moves their nodes to match. A query such as LocalBox
 * climbs through BoxOf to the ancestors' rectangles, fits those first and then calls FitInto,
 * which shifts the node by as much as its anchor has moved since the last fit. Const queries can
 * therefore move nodes. Changes of size or pivot go the other way: Reshaped fits the descendants
 * at once and then invalidates the layout. A screen canvas ends the climb, since its box comes
 * from the screen alone.
 */
#include "engine/ui/rect.h"

#include "engine/platform/platform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr Vec2 kDefaultSize{100, 100};

/// Done at once, so that a position given to a child right afterwards is not shifted by its anchor's move.
void FitChildren(const Node& node, const Box2& box) {
  for (const Node* child : node.Children()) {
    const auto* rect = child->Get<Rect>();
    // A child without a Rect hands its parent's box on unchanged, just as BoxOf skips such a node
    // on the way up.
    FitChildren(*child, rect ? rect->FitInto(box) : box);
  }
}

}  // namespace

float ScreenScale() {
  // A screen of 2400 by 1080 gives 1.875 and 1.5; the smaller one wins, so the canvas becomes 1600
  // by 720 units. The lower bound of one pixel keeps the scale above zero, because CoverScreen
  // divides by it.
  const Vec2 scale = glm::max(ScreenSize(), Vec2(1)) / Canvas::kLeastSize;
  return std::min(scale.x, scale.y);
}

// The table is indexed by the enum's value, so both must keep the same order.
Vec2 AnchorPoint(Anchor anchor) {
  // clang-format off
  static constexpr std::array<Vec2, 16> kPoints{{
      {0, 1}, {0.5, 1}, {1, 1}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 0}, {0.5, 0}, {1, 0},
      {0.5, 0.5}, {0.5, 1}, {0.5, 0.5}, {0.5, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}}};
  // clang-format on
  return kPoints.at(static_cast<std::size_t>(anchor));
}

Box2 BoxOf(const Node* node) {
  for (; node; node = node->Parent()) {
    if (const auto* rect = node->Get<Rect>()) return rect->LocalBox();
  }
  return {Canvas::kLeastSize * -0.5F, Canvas::kLeastSize * 0.5F};
}

Rect& EnsureRect(Node& node) {
  if (auto* rect = node.Get<Rect>()) return *rect;
  const auto* graphic = node.Get<Graphic>();
  return graphic ? graphic->GetRect() : node.Add<Rect>();
}

Vec2 ScreenToNode(const Node& node, Vec2 pixel) {
  const Mat4& world = node.WorldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // An axis scaled to nothing leaves no inverse. Callers must expect infinity here, as
  // ScrollView::OnDrag does.
  if (std::abs(glm::determinant(axes)) < 1e-9F) return Vec2(kInfinity);
  return glm::inverse(axes) * (pixel - Vec2(world[3]));
}

void Rect::Describe(Fields<Rect>& fields) {
  fields.Add("anchor", &Rect::anchor).Add("at", &Rect::at).Add("size", &Rect::size);
  fields.Add("pivot", &Rect::pivot).Add("margin", &Rect::margin);
}

void Rect::OnLoaded() {
  Node& node = GetNode();
  if (const auto* image = node.Get<Image>(); !size && image && image->sprite) size = image->sprite->size;
  // The anchor counts as zero until the first fit, so `at` goes in as a plain offset and LocalBox
  // then adds the anchor. With TopLeft, `at` (20, -20) and a parent box from (-640, -360) to (640,
  // 360), a node at the origin ends up at (-620, 340).
  node.SetLocalPosition(node.LocalPosition() + Vec3(Fills(0) ? 0 : at.x, Fills(1) ? 0 : at.y, 0));
  LocalBox();
}

void Rect::OnEnable() { InvalidateLayout(GetNode()); }

void Rect::OnHierarchyChanged() {
  // Before the first fit the optional is empty, which differs even from a null parent.
  if (fittedParent != GetNode().Parent()) InvalidateLayout(GetNode());
}

bool Rect::Fills(int axis) const {
  if (anchor <= Anchor::Fill) return anchor == Anchor::Fill;
  // Relies on the enum's order: the bands before FillLeft stretch along x, the others along y.
  return axis == (anchor < Anchor::FillLeft ? 0 : 1);
}

Box2 Rect::FitInto(const Box2& parentBox) const {
  if (coversScreen) return {*size * -0.5F, *size * 0.5F};

  const Vec2 ownPivot = Pivot();
  Vec2 extent = size.value_or(kDefaultSize);
  Vec2 newAnchor = parentBox.min + parentBox.Size() * AnchorPoint(anchor);
  for (const int axis : {0, 1}) {
    if (!Fills(axis)) continue;
    extent[axis] = parentBox.Size()[axis] - margin[axis] - margin[axis + 2];
    // In a parent from -100 to 100 with margins 8 and 12, the extent is 180. A pivot of 0.5 then
    // lies at -2, and the box runs from -92 to 88.
    newAnchor[axis] = parentBox.min[axis] + margin[axis] + extent[axis] * ownPivot[axis];
  }

  Node& node = GetNode();
  const Vec3 position = node.LocalPosition();
  // Under a new parent the node keeps its distance to the anchor, unless it has been given a place there.
  const bool placed = fittedParent && fittedParent != node.Parent() && Vec2(position) != fittedPosition;
  // An unmoved anchor leaves the node untouched, so repeated fits add no rounding drift.
  if (!placed && newAnchor != anchorPosition) {
    node.SetLocalPosition({Vec2(position) - anchorPosition + newAnchor, position.z});
  }
  anchorPosition = newAnchor;
  fittedPosition = node.LocalPosition();
  fittedParent = node.Parent();
  return {-extent * ownPivot, extent * (1.0F - ownPivot)};
}

Box2 Rect::LocalBox() const { return FitInto(coversScreen ? Box2{} : BoxOf(GetNode().Parent())); }

Vec2 Rect::Size() const {
  const Vec2 fitted = LocalBox().Size();
  const Vec2 given = size.value_or(kDefaultSize);
  return {Fills(0) ? fitted.x : given.x, Fills(1) ? fitted.y : given.y};
}

void Rect::SetSize(Vec2 newSize) {
  const Vec2 growth = newSize - Size();
  if (growth == Vec2(0)) return;
  size = newSize;
  // Along a filled axis the margins set the size, so they give up the growth in proportion to the
  // pivot, which stays where it is. Growing by 20 with a pivot of 0.25 takes 5 off the left margin
  // and 15 off the right.
  margin -= Vec4(growth * Pivot(), growth * (1.0F - Pivot()));
  Reshaped();
}

Vec2 Rect::Pivot() const { return coversScreen ? Vec2(0.5F) : pivot.value_or(AnchorPoint(anchor)); }

void Rect::SetPivot(Vec2 newPivot) {
  // Along an unfilled axis the node stays and its box shifts around it; along a filled one the box
  // stays and the node moves.
  pivot = newPivot;
  Reshaped();
}

void Rect::Reshaped() const {
  FitChildren(GetNode(), LocalBox());
  InvalidateLayout(GetNode());
}

Vec2 Rect::AnchoredPosition() const {
  LocalBox();
  return fittedPosition - anchorPosition;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  LocalBox();
  // Stored as the fitted position too, so that a later change of parent sees an unmoved node and
  // keeps this offset.
  fittedPosition = anchorPosition + position;
  GetNode().SetLocalPosition({fittedPosition, GetNode().LocalPosition().z});
}

std::array<Vec3, 4> Rect::WorldCorners() const {
  UiSystem::Current().UpdateLayouts();
  const auto [low, high] = LocalBox();
  const Node& node = GetNode();
  return {node.ToWorld({low, 0}), node.ToWorld({low.x, high.y, 0}), node.ToWorld({high, 0}),
          node.ToWorld({high.x, low.y, 0})};
}

Box2 Rect::ScreenBox() const {
  Bounds bounds;
  for (const Vec3& corner : WorldCorners()) bounds.Include(corner);
  return {bounds.min, bounds.max};
}

bool Rect::ContainsScreenPoint(Vec2 pixel) const {
  const Box2 box = LocalBox();
  return box.Contains(ScreenToNode(GetNode(), pixel));
}

Vec2 Rect::ScreenToLocal(Vec2 pixel) const {
  LocalBox();
  return ScreenToNode(GetNode(), pixel);
}

void Canvas::Describe(Fields<Canvas>& fields) {
  fields.Add("space", &Canvas::space).Add("order", &Canvas::order).Add("depthTested", &Canvas::depthTested);
}

float Canvas::ScaleFactor() const { return space == Space::Screen ? ScreenScale() : 1; }

void Canvas::CoverScreen() {
  if (space != Space::Screen) return;
  Node& node = GetNode();
  Rect& rect = EnsureRect(node);
  rect.anchor = Anchor::Center;
  rect.coversScreen = true;
  rect.size = ScreenSize() / ScreenScale();
  // Dividing by the parent's scale makes one canvas unit cover ScreenScale pixels whatever the
  // canvas hangs under.
  node.SetLocalScale(Vec3(ScreenScale()) / (node.Parent() ? node.Parent()->WorldScale() : kOne));
  node.SetPosition({ScreenSize() * 0.5F, 0});
  rect.Reshaped();
}

void Canvas::OnEnable() {
  CoverScreen();
  UiSystem::Current().AddCanvas(*this);
}

}  // namespace engine::ui
