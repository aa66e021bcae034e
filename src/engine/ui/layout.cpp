/*
 * Sizes and places the children of layout nodes in one recursive walk. `Arrange` lets a layout
 * size its children, descends into them, then lets `FitSize` adapt the node to its content, and
 * places the children last, when their sizes are final. Layouts differ in how they size, measure
 * and place, and share `Items` and `InnerBox`. Nothing is cached between these steps: each one
 * reads the present rectangles, so their order matters.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// A node's position is that of its pivot, so the corner's offset from the pivot is taken off: with
// the pivot in the middle of a 100 wide item that offset is -50, and a left edge at 20 puts the
// pivot at 70. The depth is kept.
void PlaceAt(const Rect& item, Vec2 bottomLeft) {
  const Vec2 pivot = bottomLeft - item.LocalBox().min;
  item.GetNode().SetLocalPosition({pivot, item.GetNode().LocalPosition().z});
}

/// A box of `size` within `room`.
Box2 Aligned(Vec2 size, const Box2& room, Anchor align) {
  // Content larger than the room makes the difference negative, so it sticks out on the sides away
  // from the anchor.
  const Vec2 corner = room.min + (room.Size() - size) * AnchorPoint(align);
  return {corner, corner + size};
}

template <class T>
T* SwitchedOn(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

void Arrange(Node& node, const Box2& parentBox) {
  auto* layout = SwitchedOn<Layout>(node);
  auto* fit = SwitchedOn<FitSize>(node);
  const auto arrangeChildren = [&] {
    const auto* rect = node.Get<Rect>();
    const Box2 box = rect ? rect->FitInto(parentBox) : parentBox;
    if (layout) layout->SizeChildren();
    for (Node* child : node.Children()) {
      if (child->IsActiveSelf()) Arrange(*child, box);
    }
  };
  // Widths go down the tree and heights come back up, so a node that changed its size goes over its children again.
  arrangeChildren();
  // `Apply` measures children that the first pass has already sized. The second pass hands them
  // the new box, which those that fill or stretch depend on.
  if (fit && fit->Apply()) arrangeChildren();
  if (layout) layout->PlaceChildren();
}

}  // namespace

void RebuildLayout(Node& node) { Arrange(node, BoxOf(node.Parent())); }

void Layout::Describe(Fields<Layout>& fields) { fields.Add("padding", &Layout::padding).Add("align", &Layout::align); }

void Layout::OnEnable() { InvalidateLayout(GetNode()); }

void Layout::OnHierarchyChanged() { InvalidateLayout(GetNode()); }

// Inactive children are left out and so take up no cell or gap. A child without a rectangle is
// given one here.
std::vector<Rect*> Layout::Items() const {
  std::vector<Rect*> items;
  for (Node* child : GetNode().Children()) {
    if (child->IsActiveSelf()) items.push_back(&EnsureRect(*child));
  }
  return items;
}

Box2 Layout::InnerBox() const {
  const Box2 box = BoxOf(&GetNode());
  return {box.min + Vec2(padding.left, padding.bottom), box.max - Vec2(padding.right, padding.top)};
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Extends<Layout>().Add("cellSize", &GridLayout::cellSize).Add("spacing", &GridLayout::spacing);
  fields.Add("columns", &GridLayout::columns);
}

// Adding one spacing to the room accounts for the last column, which has no gap after it: 320 wide
// with cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps a rounding error from
// losing that third column. The result is at least 1, since callers divide by it.
int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  constexpr float kRoundingSlack = 0.01F;
  const float room = InnerBox().Size().x + spacing.x + kRoundingSlack;
  return std::max(1, static_cast<int>(room / std::max(1.0F, cellSize.x + spacing.x)));
}

void GridLayout::SizeChildren() {
  for (Rect* item : Items()) item->SetSize(cellSize);
}

Vec2 GridLayout::ContentSize() const {
  const int count = static_cast<int>(Items().size());
  const int perRow = ColumnCount();
  const int rows = (count + perRow - 1) / perRow;
  // A single row that is not full is only as wide as its cells, so that it can be aligned.
  const int used = std::clamp(count, 1, perRow);
  // Taking one spacing off leaves gaps between cells only. With no items there are 0 rows, and the
  // limit turns the negative height into 0.
  return glm::max(Vec2(used, rows) * (cellSize + spacing) - spacing, Vec2(0));
}

void GridLayout::PlaceChildren() {
  const Box2 block = Aligned(ContentSize(), InnerBox(), align);
  const int perRow = ColumnCount();
  int index = 0;
  for (const Rect* item : Items()) {
    const Vec2 offset = Vec2(index % perRow, index / perRow) * (cellSize + spacing);
    // Rows go down while y goes up, so a cell's bottom is its top less its height. With 3 columns,
    // index 4 falls in column 1 of row 1.
    PlaceAt(*item, {block.min.x + offset.x, block.max.y - offset.y - cellSize.y});
    ++index;
  }
}

void LineLayout::Describe(Fields<LineLayout>& fields) { fields.Extends<Layout>().Add("spacing", &LineLayout::spacing); }

// Changes only the extent across the line; the one along it stays the item's own.
void LineLayout::SizeChildren() {
  const float room = InnerBox().Size()[across];
  for (Rect* item : Items()) {
    if (!item->Fills(across)) continue;
    Vec2 size = item->Size();
    size[across] = room;
    item->SetSize(size);
  }
}

Vec2 LineLayout::ContentSize() const {
  Vec2 total{0};
  const auto items = Items();
  for (const Rect* item : items) {
    const Vec2 size = item->Size();
    total[along] += size[along] + (item == items.front() ? 0 : spacing);
    total[across] = std::max(total[across], size[across]);
  }
  return total;
}

void LineLayout::PlaceChildren() {
  const Box2 room = InnerBox();
  const Box2 block = Aligned(ContentSize(), room, align);
  float taken = 0;
  for (const Rect* item : Items()) {
    const Vec2 size = item->Size();
    Vec2 corner = Aligned(size, room, align).min;
    // Across the line each item is aligned by itself in the room; along it, the items follow one
    // another from the start of the aligned block. A column starts at the top and goes down.
    corner[along] = along == 0 ? block.min.x + taken : block.max.y - taken - size.y;
    PlaceAt(*item, corner);
    taken += size[along] + spacing;
  }
}

void FitSize::Describe(Fields<FitSize>& fields) {
  fields.Add("width", &FitSize::width).Add("height", &FitSize::height);
}

void FitSize::OnEnable() { InvalidateLayout(GetNode()); }

// A layout on the node takes precedence over a text; with neither, the size stays as it was.
bool FitSize::Apply() {
  Rect& rect = EnsureRect(GetNode());
  const Vec2 before = rect.Size();
  const auto needed = [&] {
    if (const auto* layout = GetNode().Get<Layout>()) return layout->ContentSize() + layout->padding.Total();
    const auto* text = GetNode().Get<Text>();
    return text ? text->PreferredSize() : before;
  };
  // The height that a text needs depends on its width.
  if (width) rect.SetWidth(needed().x);
  // `needed` is asked again, so the height is measured at the width just set.
  if (height) rect.SetHeight(needed().y);
  return rect.Size() != before;
}

}  // namespace engine::ui

void engine::Codec<engine::ui::Padding>::Read(const Value& value, ui::Padding& out, const ReadContext&) {
  const auto edges = engine::Read<Vec4>(value);
  out = {edges.x, edges.y, edges.z, edges.w};
}
