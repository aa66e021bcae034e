/*
 * Checks how text is broken into lines, coloured and shrunk, and what quads the UI hands to the
 * renderer. The line tests go through Broken, which reads letters, breaks them and joins them
 * again as UTF-8. The shape tests add YAML nodes to a canvas, collect its quads and reduce them to
 * numbers with Extent and Area.
 */
#include <functional>
#include <utility>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/typesetting.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using UiDrawing = UiTest;

// Packs left, bottom, right and top into x, y, z and w, the order that AreAt compares.
Vec4 Extent(const QuadBatch& batch) {
  Bounds bounds;
  for (const QuadVertex& vertex : batch.vertices) bounds.Include(vertex.position);
  return {Vec2(bounds.min), Vec2(bounds.max)};
}

// Half the cross product of the diagonals is the area of a flat quad, provided its four corners
// come in order around it. Overlapping quads count twice.
float Area(const QuadBatch& batch) {
  float area = 0;
  for (std::size_t i = 0; i < batch.vertices.size(); i += 4) {
    const QuadVertex* quad = &batch.vertices[i];
    area += glm::length(glm::cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position)) / 2;
  }
  return area;
}

// The width is in ems: 4.1 holds four full-width letters with a little to spare.
std::vector<std::string> Broken(std::string_view text, float ems) {
  const auto letters = ReadLetters(text, Text::Font::Body);
  std::vector<std::string> lines;
  for (const Line& line : BreakLines(letters, ems)) {
    std::u32string characters;
    for (const Letter& letter : line.letters) characters += letter.character;
    lines.push_back(EncodeUtf8(characters));
  }
  return lines;
}

// A comma may not start a line, so 材 goes down with it; an opening bracket may not end one, and a
// number stays whole. The space at a break is dropped, a letter too wide for the line still gets
// one to itself, and a final newline leaves an empty last line.
TEST_F(UiDrawing, LinesBreakWhereAReaderExpects) {
  EXPECT_THAT(Broken("采集木材石头", 4.1F), ElementsAre("采集木材", "石头"));
  EXPECT_THAT(Broken("采集木材，石头", 4.1F), ElementsAre("采集木", "材，石头"));
  EXPECT_THAT(Broken("采集木（材料）", 4.1F), ElementsAre("采集木", "（材料）"));
  EXPECT_THAT(Broken("采集木1000", 4.1F), ElementsAre("采集木", "1000"));
  EXPECT_THAT(Broken("stone axe", 3.5F), ElementsAre("stone", "axe"));
  EXPECT_THAT(Broken("axe", 0.1F), ElementsAre("a", "x", "e"));
  EXPECT_THAT(Broken("a\r\n\nb\n", 9), ElementsAre("a", "", "b", ""));
}

// Closing punctuation is no company: 采集木材。” would leave 材。” below, so 木 comes down too. The rule
// gives way where the last line would then be too wide: 乙丙。” needs 4 ems and has 3.1.
TEST_F(UiDrawing, NoParagraphEndsInALonelyCharacter) {
  // The story dialog's line holds 616 canvas units of 27-unit letters.
  constexpr float kDialogLine = 616.0F / 27;
  const struct {
    const char* text;
    float ems;
    std::vector<std::string> lines;
  } cases[] = {
      {"“把石头绑在树枝上。恭喜，你追上了一万年前的人。”",
       kDialogLine,
       {"“把石头绑在树枝上。恭喜，你追上了一万年前", "的人。”"}},
      {"“再捡几块石头。挑有棱角的，圆的留着打水漂。”",
       kDialogLine,
       {"“再捡几块石头。挑有棱角的，圆的留着打", "水漂。”"}},
      {"采集木材石头", 5.1F, {"采集木材", "石头"}},
      {"采集木材。”", 4.1F, {"采集", "木材。”"}},
      {"甲乙丙丁。”\n甲乙丙丁。”", 4.1F, {"甲乙", "丙丁。”", "甲乙", "丙丁。”"}},
      {"石头", 1.1F, {"石", "头"}},
      {"甲乙丙。”", 3.1F, {"甲乙", "丙。”"}},
      {"Chop the birch, then go.", 8, {"Chop the birch,", "then go."}},
      {"Rest here for 8 h.", 7, {"Rest here for", "8 h."}},
      {"stone axe", 3.5F, {"stone", "axe"}},
  };
  for (const auto& [text, ems, lines] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Broken(text, ems), lines);
  }
}

// An inner colour hides the outer one until its closing tag: c is blue, d is red again. A closing
// tag with nothing open, an unreadable colour and an unfinished tag are kept as letters.
TEST_F(UiDrawing, ColourTagsNestAndMalformedOnesStayText) {
  const auto letters = ReadLetters("a<color=#ff0000>b<color=#0000ff>c</color>d</color>", Text::Font::Body);
  ASSERT_EQ(letters.size(), 4U);
  EXPECT_FALSE(letters[0].color);
  EXPECT_EQ(letters[2].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(letters[3].color, (Color{1, 0, 0, 1}));
  EXPECT_THAT(Broken("</color><color=?>a<color=", 99), ElementsAre("</color><color=?>a<color="));
}

TEST_F(UiDrawing, ALongTextShrinksIntoItsRectangle) {
  // Six letters of 30 need 180 pixels, have 100 and may not wrap, so they shrink to under 17 each.
  Add("{Rect: {anchor: BottomLeft, size: [100, 40]}, Text: {text: 采集木材石头, size: 30, wrap: false}}");
  const Vec4 extent = Extent(Batches().at(0));
  EXPECT_THAT(extent.x, testing::FloatNear(2, 3));
  EXPECT_THAT(extent.z, testing::FloatNear(98, 3));
  EXPECT_NEAR((extent.y + extent.w) / 2, 20, 1.5);
}

// What the letters of a label cover follows every change of the label, of its rectangle and of the one that it fills,
// however often it was asked for before: it is the same as for a label that is first asked after the change.
TEST_F(UiDrawing, TheInkOfALabelFollowsEveryChangeThatMovesIt) {
  const std::pair<const char*, std::function<void(Node&)>> changes[] = {
      {"its text", [](Node& box) { box.Require<Text>("label").SetText("采集木材"); }},
      {"its size", [](Node& box) { box.Require<Text>("label").SetFontSize(20); }},
      {"its font", [](Node& box) { box.Require<Text>("label").SetFont(Text::Font::Heading); }},
      {"its alignment", [](Node& box) { box.Require<Text>("label").align = Anchor::TopLeft; }},
      {"no wrapping", [](Node& box) { box.Require<Text>("label").wrap = false; }},
      {"its line spacing", [](Node& box) { box.Require<Text>("label").lineSpacing = 1.3F; }},
      {"no shrinking where it overflows",
       [](Node& box) {
         Text& label = box.Require<Text>("label");
         label.lineSpacing = 2;
         label.shrink = false;
       }},
      {"its rectangle",
       [](Node& box) {
         box.Require<Rect>("label").SetSize({150, 90});
       }},
      {"the rectangle that it fills",
       [](Node& box) {
         // The box grows from its bottom left corner, so its middle, where the label sits, moves
         // from x = 100 to 130.
         box.Require<Rect>().SetSize({260, 100});
       }},
  };
  const auto make = [&] {
    return &Add(R"(
      Rect: {anchor: BottomLeft, size: [200, 100]}
      children: {label: {Rect: {size: [200, 100]}, Text: {text: 采集木材石头石头采集, size: 30}}})");
  };
  for (const auto& [change, apply] : changes) {
    SCOPED_TRACE(change);
    Node& asked = *make();
    // Asked before the change, so that an answer remembered from here would differ from the fresh
    // one below.
    const auto before = asked.Require<Text>("label").ScreenInk();
    ASSERT_TRUE(before);
    apply(asked);
    Node& fresh = *make();
    apply(fresh);
    const auto after = fresh.Require<Text>("label").ScreenInk();
    // A change that moved nothing would make the next comparison worthless.
    EXPECT_NE(after, before);
    EXPECT_EQ(asked.Require<Text>("label").ScreenInk(), after);
  }
}

// The rectangle is 100 by 100. A radial fill starts at the top and runs clockwise: 0.375 takes the
// upper right quarter (2500) and half of the lower right one (1250). The round clip leaves a
// circle of radius 50, with an area of 7854.
TEST_F(UiDrawing, FillsAndClipsLeaveTheRightShape) {
  const struct {
    const char* yaml;
    float area;
    Vec4 extent;
  } cases[] = {
      {"Image: {fill: Horizontal, fillAmount: 0.3}", 3000, {0, 0, 30, 100}},
      {"Image: {fill: Radial, fillAmount: 0.375}", 3750, {50, 0, 100, 100}},
      {"Image: {fill: Radial, fillAmount: 0.25, fillStartDegrees: 180}", 2500, {0, 0, 50, 50}},
      {"Clip: {}, children: {a: {Image: {}, position: [60, 0, 0]}}", 4000, {60, 0, 100, 100}},
      {"Clip: {round: true}, children: {a: {Image: {}, scale: 3, rotation: [0, 0, 20]}}", 7854, {0, 0, 100, 100}},
  };
  for (const auto& [yaml, area, extent] : cases) {
    SCOPED_TRACE(yaml);
    Node& node = Add(fmt::format("{{Rect: {{anchor: BottomLeft}}, {}}}", yaml));
    EXPECT_NEAR(Area(Batches().at(0)), area, 30);
    EXPECT_THAT(Extent(Batches().at(0)), IsNear(extent, 0.1F));
    // The next case reads batch 0 again, so this node has to be gone at once.
    node.DestroyNow();
  }
}

TEST_F(UiDrawing, CellsShareBatchesButNothingSlipsUnderWhatCoversIt) {
  Add(R"(
    GridLayout: {}
    children:
      cell: {Image: {}, repeat: 20, children: {count: {Text: {text: "12"}}}})");
  EXPECT_EQ(Batches().size(), 2U);

  // Joining the pictures of the cells in their batch would draw this panel beneath the numbers, so
  // it needs a third one.
  Add("Image: {color: '#00000080'}");
  ASSERT_EQ(Batches().size(), 3U);
  EXPECT_THAT(Extent(Batches().back()), AreAt(0, 0, 1280, 720));
}

TEST_F(UiDrawing, AWorldCanvasIsDrawnWhereItStandsAndTakesNoTouches) {
  const auto& camera = Make("camera", "Camera: {}").Require<Camera>();
  // At scale 0.01 the sign is 2 by 0.5 units around (1, 2).
  Make("sign", "{position: [1, 2, 10], scale: 0.01, Canvas: {space: World}, Rect: {size: [200, 50]}, Image: {}}");
  std::vector<QuadBatch> batches;
  UiSystem::Current().CollectWorldQuads(camera, batches);
  EXPECT_THAT(Extent(batches.at(0)), AreAt(0, 1.75, 2, 2.25));
  EXPECT_TRUE(Batches().empty());
  EXPECT_EQ(NodeAt({1, 2}), nullptr);
}

}  // namespace
}  // namespace engine::ui
