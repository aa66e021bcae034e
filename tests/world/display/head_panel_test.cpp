#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "world/display/screen_room.h"
#include "world/maps/trace_type.h"
#include "world/world_test.h"

namespace game {
namespace {

using engine::Box2;
using engine::Vec2;

using HeadPanelTest = WorldTest;

// A creature's or a follower's label, wherever it stands, lies whole on the screen and clear of the HUD's buttons, its
// stick and the player's bars, on a wide screen as on an ordinary one.
TEST_F(HeadPanelTest, StaysWholeOnTheScreenAndOutFromUnderTheHud) {
  Node& holder = Make("{}", {0, 0, 0});
  Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
  panel.SetActive(true);
  panel.Child(1).SetActive(true);  // the countdown of a fainted creature, the widest part
  const engine::Camera& camera = *engine::Camera::Main();
  const auto boxOf = [](const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };

  for (const engine::IVec2& shape : {engine::IVec2{1280, 720}, engine::IVec2{1680, 720}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    const Box2 screen{Vec2(0), engine::ScreenSize()};
    std::vector<std::pair<std::string, Box2>> hud;
    for (const auto* button : Hud().GetNode().GetAllInChildren<engine::ui::Button>()) {
      if (button->GetNode().IsActiveInScene()) hud.emplace_back(button->GetNode().Path(), boxOf(button->GetNode()));
    }
    for (const char* part : {"Joystick", "stats", "gold", "missionLines"}) {
      hud.emplace_back(part, boxOf(*player.Find(fmt::format("GamePanel/{}", part))));
    }
    const std::pair<std::string, Vec2> places[] = {
        {"on the attack button", playtest::CenterOf(*player.Find("GamePanel/atk_bt"))},
        {"on the roll button", playtest::CenterOf(*player.Find("GamePanel/roll_bt"))},
        {"on the stick", playtest::CenterOf(*player.Find("GamePanel/Joystick"))},
        {"past the right edge", {screen.max.x - 4, screen.max.y / 2}},
        {"past the top", {screen.max.x / 2, screen.max.y - 2}},
        {"in the top left corner, on the player's bars", {2, screen.max.y - 2}},
        {"on the mission lines", playtest::CenterOf(*player.Find("GamePanel/missionLines"))},
    };
    for (const auto& [where, pixel] : places) {
      SCOPED_TRACE(fmt::format("at {}x{}, {}", shape.x, shape.y, where));
      const engine::Ray ray = camera.ScreenPointToRay(pixel);
      holder.SetPosition(ray.At(7));
      player.Step();
      const auto box = ScreenBoxOfWorldLabel(panel, camera, panel.Find("damagePoint"));
      ASSERT_TRUE(box);
      EXPECT_TRUE(screen.Contains(box->min) && screen.Contains(box->max));
      for (const auto& [name, part] : hud) EXPECT_FALSE(Overlap(*box, part)) << name;
    }
  }
  engine::Platform::Current().SetScreenSize({1280, 720});
}

// A label that would lie on a marker of the way, or on its distance, moves off them, so that both can be read.
TEST_F(HeadPanelTest, KeepsOffTheMarkersOfTheWay) {
  const engine::Camera& camera = *engine::Camera::Main();
  Node& holder = Make("{}", {0, 0, 0});
  Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
  panel.SetActive(true);
  Node& target = Make("{}", {0, 0, 0});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  const auto labelBox = [&] { return ScreenBoxOfWorldLabel(panel, camera, panel.Find("damagePoint")).value(); };
  const auto boxOf = [](const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };
  const Vec2 screen = engine::ScreenSize();
  // The label's own middle, its left end and its right end on the marker.
  for (const float share : {0.5F, 0.1F, 0.9F}) {
    SCOPED_TRACE(share);
    holder.SetPosition(camera.ScreenPointToRay(screen * Vec2(0.3F, 0.65F)).At(7));
    player.Step();
    const Box2 natural = labelBox();
    const Vec2 onLabel{natural.min.x + share * natural.Size().x, natural.Center().y};
    target.SetPosition(camera.ScreenPointToRay(onLabel).At(7));
    player.Step();
    player.Step();
    ASSERT_TRUE(Overlap(natural, boxOf(trace)));
    EXPECT_FALSE(Overlap(labelBox(), boxOf(trace)));
    EXPECT_FALSE(Overlap(labelBox(), boxOf(*trace.Find("distance"))));
  }
}

// A follower or a creature out of view would have its label brought to the edge of the screen, naming nothing that can
// be seen: it is not drawn until its owner comes into view.
TEST_F(HeadPanelTest, ALabelShowsOnlyWhileItsOwnerIsInView) {
  const engine::Node& eye = engine::Camera::Main()->GetNode();
  const struct {
    const char* where;
    engine::Vec3 place;
    bool drawn;
  } cases[] = {
      {"ahead", eye.Position() + eye.Forward() * 8.0F, true},
      {"beside the camera", eye.Position() + eye.Right() * 4.0F + eye.Forward() * 0.5F, false},
      {"behind the camera", eye.Position() - eye.Forward() * 4.0F, false},
  };
  for (const char* tag : {"Mount", "Enemy"}) {
    Node& holder = Make("{}", {0, 0, 0});
    Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
    panel.SetTag(tag);
    panel.SetActive(true);
    for (const auto& [where, place, drawn] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", tag, where));
      holder.SetPosition(place);
      player.Step();
      const float alpha = panel.Require<engine::ui::Group>().alpha;
      EXPECT_EQ(alpha, drawn ? 1 : 0);
    }
    holder.Destroy();
  }
}

// A label keeps its size on the screen wherever its owner stands before the camera: a follower that comes up beside
// the camera does not spread its name across the picture.
TEST_F(HeadPanelTest, KeepsItsSizeOnTheScreenBesideTheCamera) {
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Node& eye = camera.GetNode();
  const auto at = [&eye](float ahead, float right) {
    return eye.Position() + eye.Forward() * ahead + eye.Right() * right;
  };
  const struct {
    const char* where;
    engine::Vec3 place;
  } cases[] = {
      {"close ahead", at(1.5F, 0)},
      {"close beside", at(1.2F, 1.2F)},
      {"at the camera's shoulder", at(0.6F, 0.5F)},
  };
  for (const char* tag : {"Mount", "Enemy"}) {
    Node& holder = Make("{}", {0, 0, 0});
    Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
    panel.SetTag(tag);
    panel.SetActive(true);
    const auto height = [&] {
      player.Step();
      const auto box = ScreenBoxOfWorldLabel(panel, camera, panel.Find("damagePoint"));
      return box ? box->Size().y : 0.0F;
    };
    holder.SetPosition(at(7, 0));
    const float natural = height();
    ASSERT_GT(natural, 0);
    for (const auto& [where, place] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", tag, where));
      holder.SetPosition(place);
      EXPECT_NEAR(height(), natural, natural * 0.05F);
    }
    holder.Destroy();
  }
}

}  // namespace
}  // namespace game
