#include <algorithm>
#include <cmath>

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

/// A label over a holder, shown as it shows over a creature or a follower.
struct HeldLabel {
  engine::Node* holder;
  engine::Node* panel;
};

class HeadPanelPlaces : public HeadPanelTest {
 protected:
  HeldLabel MakeLabel(const char* tag) {
    Node& holder = Make("{}", {0, 0, 0});
    Node& panel = engine::Instantiate("UI/HeadPanel", &holder);
    panel.SetTag(tag);
    panel.SetActive(true);
    return {&holder, &panel};
  }
  static Box2 BoxOf(const HeldLabel& label) {
    return ScreenBoxOfWorldLabel(*label.panel, *engine::Camera::Main(), label.panel->Find("damagePoint")).value();
  }
  /// Puts the holder where its label, unmoved, would lie with its middle at the pixel.
  void PutLabelAt(const HeldLabel& label, Vec2 pixel) {
    const engine::Camera& camera = *engine::Camera::Main();
    label.holder->SetPosition(camera.ScreenPointToRay(engine::ScreenSize() / 2.0F).At(kDepth));
    player.Step();
    // In the middle of the screen nothing moves the label: that is its own place over the holder.
    const Vec2 rise = BoxOf(label).Center() - engine::ScreenSize() / 2.0F;
    label.holder->SetPosition(camera.ScreenPointToRay(pixel - rise).At(kDepth));
  }

  static constexpr float kDepth = 7;
};

// Two creatures side by side, such as a wild bat beside the pet bat, have their labels side by side too: neither is
// drawn over the other, and the one that gives way moves no further than it must to clear it.
TEST_F(HeadPanelPlaces, TwoLabelsAreNeverDrawnOverEachOther) {
  const HeldLabel pet = MakeLabel("Mount");
  const HeldLabel wild = MakeLabel("Enemy");
  const Vec2 middle = engine::ScreenSize() * Vec2(0.5F, 0.6F);
  const struct {
    const char* where;
    Vec2 apart;
  } cases[] = {
      {"at one place", {0, 0}},
      {"a little aside", {30, 0}},
      {"a little below", {0, -12}},
      {"aside and below", {-60, -20}},
  };
  for (const auto& [where, apart] : cases) {
    SCOPED_TRACE(where);
    PutLabelAt(pet, middle);
    PutLabelAt(wild, middle + apart);
    player.Step();
    const Box2 one = BoxOf(pet);
    const Box2 other = BoxOf(wild);
    EXPECT_FALSE(Overlap(one, other));
    // One stays over its holder; the other, which gave way, is still beside its own: at most its own height and the
    // room between them away.
    const float movedOne = glm::length(one.Center() - middle);
    const float movedOther = glm::length(other.Center() - (middle + apart));
    EXPECT_LT(std::min(movedOne, movedOther), 0.5F);
    EXPECT_LE(movedOne + movedOther, one.Size().y + 2 * kLabelRoom * engine::ui::ScreenScale() + 2);
  }
  pet.holder->Destroy();
  wild.holder->Destroy();
}

// A label under the HUD moves out from under it the shortest way that is clear, found here by trying every place
// around it: one that took the nearest way out of the first button it lay under could end far from its creature.
TEST_F(HeadPanelPlaces, MovesTheLeastWayOutFromUnderTheHud) {
  const HeldLabel label = MakeLabel("Enemy");
  label.panel->Child(1).SetActive(true);  // the countdown of a fainted creature, the widest part
  for (const engine::IVec2& shape : {engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    const Vec2 screen = engine::ScreenSize();
    const float gap = kLabelRoom * engine::ui::ScreenScale();
    std::vector<std::pair<std::string, Vec2>> places;
    for (const auto* button : Hud().GetNode().GetAllInChildren<engine::ui::Button>()) {
      const Node& node = button->GetNode();
      if (node.IsActiveInScene() && button->IsRunning()) places.emplace_back(node.Path(), playtest::CenterOf(node));
    }
    places.emplace_back("the stick", playtest::CenterOf(*player.Find("GamePanel/Joystick")));
    ASSERT_GE(places.size(), 6U);
    for (const auto& [where, pixel] : places) {
      SCOPED_TRACE(fmt::format("at {}x{}, on {}", shape.x, shape.y, where));
      PutLabelAt(label, pixel);
      player.Step();
      const Box2 natural = Moved(BoxOf(label), pixel - BoxOf(label).Center());
      const std::vector<Box2> hud = HudKeepOut();
      // The shortest clear move, tried in steps of a few pixels.
      const float step = 4;
      std::optional<float> shortest;
      for (float x = -screen.x; x <= screen.x; x += step) {
        for (float y = -screen.y; y <= screen.y; y += step) {
          const float length = std::hypot(x, y);
          if (shortest && length >= *shortest) continue;
          const Box2 box = Moved(natural, {x, y});
          if (box.min.x < gap || box.min.y < gap || box.max.x > screen.x - gap || box.max.y > screen.y - gap) continue;
          if (std::ranges::any_of(hud, [&](const Box2& part) { return Overlap(box, part); })) continue;
          shortest = length;
        }
      }
      ASSERT_TRUE(shortest);
      const Box2 placed = BoxOf(label);
      for (const Box2& part : hud) EXPECT_FALSE(Overlap(placed, part));
      EXPECT_LE(glm::length(placed.Center() - natural.Center()), *shortest + 2);
    }
  }
  engine::Platform::Current().SetScreenSize({1280, 720});
  label.holder->Destroy();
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
