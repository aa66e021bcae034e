/*
 * Checks where rectangles end up after anchoring, reparenting, a change of screen size and
 * automatic layout. Trees are built from YAML, changed, and then read back through Edges as left,
 * bottom, right and top in pixels, with y pointing up. Several tests read the edges right after a
 * change, without running a frame, so asking for a box has to bring its layout up to date.
 */
#include "ui_test.h"

namespace engine::ui {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, RectanglesKeepToTheirAnchorsOnEveryShapeOfScreen) {
  const Node& holder = Add(R"(
    children:
      corner: {Rect: {anchor: TopRight, at: [-20, -10], size: [100, 50]}}
      band: {Rect: {anchor: FillBottom, at: [0, 8], size: 40, margin: [16, 0, 32, 0]}})");
  EXPECT_THAT(Edges(holder.Child(0)), AreAt(1160, 660, 1260, 710));
  EXPECT_THAT(Edges(holder.Child(1)), AreAt(16, 8, 1248, 48));

  Platform::Current().SetScreenSize({1680, 720});
  RunFrames(1);
  EXPECT_THAT(holder.Child(0).Position(), IsNear(Vec3(1660, 710, 0), 0.01F));

  // The canvas shrinks to fit a narrower screen, here by 960 / 1280 = 0.75, so the margin of 20
  // becomes 15. The wider screen above kept its scale and gave the canvas more width.
  Platform::Current().SetScreenSize({960, 720});
  EXPECT_THAT(Edges(holder.Child(0)), AreAt(870, 675, 945, 712.5));
  EXPECT_THAT(Edges(holder.Child(1)), AreAt(12, 6, 936, 36));
}

TEST_F(UiLayout, AMovedNodeKeepsItsNewDistanceToTheAnchor) {
  Node& box = Add("{Rect: {size: 200}, children: {dot: {Rect: {anchor: Right, size: 10}}}}");
  // The right edge is at 100 from the middle, so 70 means 30 inside it. At a width of 400 the edge
  // is at 200 and the dot at 170.
  box.Child(0).SetLocalPosition({70, 5, 0});
  box.Require<Rect>().SetWidth(400);
  RunFrames(1);
  EXPECT_EQ(box.Child(0).LocalPosition(), Vec3(170, 5, 0));
  EXPECT_EQ(box.Require<Rect>("dot").AnchoredPosition(), Vec2(-30, 5));
}

// Keeping the local place keeps the offset from the anchor, here zero, so that node jumps to the
// corner of its new parent.
TEST_F(UiLayout, ANewParentKeepsThePlaceOnScreenOrTheDistanceToTheAnchor) {
  Node& box = Add("Rect: {anchor: BottomLeft, size: 200}");
  Node& stays = Add("Rect: {anchor: TopRight, size: 10}");
  Node& follows = Add("Rect: {anchor: TopRight, size: 10}");
  stays.SetParent(&box, Keep::WorldPlace);
  follows.SetParent(&box, Keep::LocalPlace);
  EXPECT_THAT(Edges(stays), AreAt(1270, 710, 1280, 720));
  EXPECT_THAT(Edges(follows), AreAt(190, 190, 200, 200));
}

TEST_F(UiLayout, AGridReflowsAndGrowsWithItsActiveCells) {
  Node& grid = Add(R"(
    Rect: {anchor: TopLeft, size: 250}
    GridLayout: {cellSize: [100, 50], spacing: 10, padding: 5}
    FitSize: {height: true}
    children:
      cell: {Image: {}, repeat: 3})");
  // Two columns need 5 + 100 + 10 + 100 + 5 = 220 of the 250 pixels, so the third cell starts a
  // second row. The height is 5 + 50 + 10 + 50 + 5 = 120.
  EXPECT_THAT(Edges(grid.Child(2)), AreAt(5, 605, 105, 655));
  EXPECT_THAT(Edges(grid), AreAt(0, 600, 250, 720));

  grid.Child(0).SetActive(false);
  EXPECT_THAT(Edges(grid.Child(2)), AreAt(115, 665, 215, 715));
  EXPECT_THAT(Edges(grid), AreAt(0, 660, 250, 720));
}

TEST_F(UiLayout, ARowThatIsNotFullIsAlignedByItsCells) {
  // Room for four columns of 100, but one row of two cells: centred, they stand in the middle, not in the first two.
  Node& grid = Add(R"(
    Rect: {anchor: TopLeft, size: [430, 200]}
    GridLayout: {cellSize: [100, 50], spacing: 10, align: Center}
    children:
      cell: {Image: {}, repeat: 2})");
  // The two cells are 210 wide, which leaves (430 - 210) / 2 = 110 on either side.
  EXPECT_THAT(Edges(grid.Child(0)), AreAt(110, 595, 210, 645));
  EXPECT_THAT(Edges(grid.Child(1)), AreAt(220, 595, 320, 645));

  // A second row keeps the columns of the first.
  for (int i = 0; i < 3; ++i) Add("{Image: {}}").SetParent(&grid, Keep::LocalPlace);
  RunFrames(1);
  EXPECT_THAT(Edges(grid.Child(0)), AreAt(0, 625, 100, 675));
  EXPECT_THAT(Edges(grid.Child(4)), AreAt(0, 565, 100, 615));
}

TEST_F(UiLayout, AColumnMakesRoomForATextThatWraps) {
  Node& column = Add(R"(
    Rect: {anchor: TopLeft, size: 120}
    ColumnLayout: {spacing: 4, padding: 10}
    FitSize: {height: true}
    children:
      text: {Rect: {anchor: FillTop}, Text: {text: 木材, size: 20}, FitSize: {height: true}}
      button: {Rect: {size: [60, 30]}})");
  // One line of text is 24 high, so the button's top is at 720 - 10 - 24 - 4 = 682. Six letters of
  // 20 do not fit into the inner width of 100, and the second line pushes the button down by
  // another 24.
  EXPECT_THAT(Edges(column.Child(1)), AreAt(30, 652, 90, 682));

  column.Require<Text>("text").SetText("木材木材木材");
  EXPECT_THAT(Edges(column.Child(1)), AreAt(30, 628, 90, 658));
  EXPECT_THAT(Edges(column), AreAt(0, 618, 120, 720));
}

}  // namespace
}  // namespace engine::ui
