#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "framework/config/prop_data.h"
#include "framework/save/data_manager.h"
#include "framework/scene_fixtures.h"
#include "framework/ui/ui_ctrl.h"

namespace game {
namespace {

using testing::ElementsAre;

using Screens = NewRecordTest;

TEST_F(Screens, TheStoryTellsAMissionsOpeningLinesOnce) {
  const auto pagesOf = [&](std::vector<std::string> story) {
    UI().ShowDialogPanel(std::move(story));
    std::vector<std::string> pages;
    for (player.Wait(0.5); player.IsActive("DialogPanel") && pages.size() < 10; player.Wait(0.5)) {
      pages.push_back(TextAt("DialogPanel/msg"));
      player.Tap("DialogPanel");
    }
    return pages;
  };
  PropData::missionData[1].startDialog = {"one", "two"};
  PropData::missionData[2].startDialog = {"next"};

  Progress().currentMissionList = {1};
  EXPECT_THAT(pagesOf({"one", "two"}), ElementsAre("one", "two"));
  EXPECT_TRUE(DataManager::HasReadOpeningLines(1));
  Progress().currentMissionList = {2};
  EXPECT_THAT(pagesOf({"well done"}), ElementsAre("well done", "next"));
  // Read to their end after a claimed mission's lines, the next one's opening lines are not told when the game goes on.
  EXPECT_TRUE(DataManager::HasReadOpeningLines(2));
  EXPECT_FALSE(DataManager::HasReadOpeningLines(1));
  Progress().currentMissionList = {};
  EXPECT_THAT(pagesOf({"the end"}), ElementsAre("the end"));
}

// The next mission's opening lines, which follow a claimed mission's own in the same window, come in a window that
// grows anew, and a quick second tap, in the beat of the one that closed the last lines, does not skip their first
// page.
TEST_F(Screens, TheNextMissionsLinesComeInAWindowOfTheirOwn) {
  PropData::missionData[2].startDialog = {"next", "after"};
  Progress().currentMissionList = {2};
  UI().ShowDialogPanel({"well done"});
  player.Wait(1);
  const engine::Node& window = *player.Find("DialogPanel")->Require<UI_Ctrl>().scaleImg;
  player.Tap("DialogPanel");
  ASSERT_EQ(TextAt("DialogPanel/msg"), "next");
  EXPECT_LT(window.LocalScale().x, 0.5F);
  player.Wait(0.1);
  player.TapHastilyAt(playtest::CenterOf(*player.Find("DialogPanel")));
  player.Wait(1);
  EXPECT_EQ(TextAt("DialogPanel/msg"), "next");
  EXPECT_FLOAT_EQ(window.LocalScale().x, 1);
  player.Tap("DialogPanel");
  EXPECT_EQ(TextAt("DialogPanel/msg"), "after");
}

TEST_F(Screens, AGridScrollsJustFarEnoughToShowACell) {
  const auto positionFor = [](int cells, int wanted) {
    const std::string yaml = fmt::format(R"(
Rect: {{size: 200}}
ScrollView: {{content: grid}}
children:
  grid:
    Rect: {{anchor: FillTop}}
    GridLayout: {{cellSize: 100, columns: 2}}
    FitSize: {{height: true}}
    children: {{cell: {{Rect: {{}}, repeat: {}}}}})",
                                         cells);
    engine::Node& view = engine::Template::FromYaml("view", yaml)->Instantiate(&UI().Canvas());
    auto& scroll = view.Require<engine::ui::ScrollView>();
    UIManager::ScrollRectSpecificPosition(view.Require<engine::ui::GridLayout>("grid"), wanted, 2, scroll);
    return scroll.VerticalPosition();
  };
  EXPECT_FLOAT_EQ(positionFor(12, 4), 1);
  EXPECT_FLOAT_EQ(positionFor(12, 7), 0.5F);
  EXPECT_NEAR(positionFor(12, 12), 0, 1e-5);
  EXPECT_FLOAT_EQ(positionFor(4, 4), 1);
}

}  // namespace
}  // namespace game
