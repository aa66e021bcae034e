#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "world/display/screen_room.h"
#include "world/world_test.h"

namespace game {
namespace {

using engine::Box2;
using engine::Vec2;

using HeadPanelTest = WorldTest;

bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(HeadPanelTest, StaysWholeOnTheScreenAndOutFromUnderTheHudsButtons) {
  Node& holder = Make("{}", {0, 0, 0});
  Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
  panel.SetActive(true);
  panel.Child(1).SetActive(true);  // the countdown of a fainted creature, the widest part
  const engine::Camera& camera = *engine::Camera::Main();
  const Box2 screen{Vec2(0), engine::ScreenSize()};

  std::vector<std::pair<std::string, Box2>> buttons;
  for (const auto* button : Hud().GetNode().GetAllInChildren<engine::ui::Button>()) {
    if (button->GetNode().IsActiveInScene()) {
      buttons.emplace_back(button->GetNode().Path(), button->GetNode().Require<engine::ui::Rect>().ScreenBox());
    }
  }
  const std::pair<std::string, Vec2> places[] = {
      {"on the attack button", playtest::CenterOf(*player.Find("GamePanel/atk_bt"))},
      {"on the roll button", playtest::CenterOf(*player.Find("GamePanel/roll_bt"))},
      {"past the right edge", {screen.max.x - 4, screen.max.y / 2}},
      {"past the top", {screen.max.x / 2, screen.max.y - 2}},
  };
  for (const auto& [where, pixel] : places) {
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    holder.SetPosition(ray.origin + ray.direction * 7.0F);
    player.Step();
    const auto box = ScreenBoxOfWorldLabel(panel, camera, panel.Find("damagePoint"));
    ASSERT_TRUE(box) << where;
    EXPECT_TRUE(screen.Contains(box->min) && screen.Contains(box->max)) << where;
    for (const auto& [name, button] : buttons) EXPECT_FALSE(Overlap(*box, button)) << where << ": " << name;
  }
}

}  // namespace
}  // namespace game
