#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "crafting/building/build_mananger.h"
#include "engine/audio/mixer.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "framework/config/prop_data.h"
#include "framework/config/table_rows.h"
#include "world/display/screen_room.h"
#include "world/hud/stat_bar.h"
#include "world/player/building_contacts.h"
#include "world/world_test.h"

namespace game {
namespace {

using GamePanelTest = WorldTest;

TEST_F(GamePanelTest, BarsRoundToEvenAndWarnAtTwenty) {
  EXPECT_EQ(BarWidth(121, 50, 100), 60);
  EXPECT_EQ(BarWidth(123, 50, 100), 62);
  Progress().foodFullValue = 21;
  DataManager::instance->UpdateFoodFull(-1);
  EXPECT_TRUE(player.IsActive("propertyImgs/hungry"));
  DataManager::instance->UpdateFoodFull(1);
  EXPECT_FALSE(player.IsActive("propertyImgs/hungry"));
}

// Hunger and thirst run down by themselves. The first time in a visit that either falls to half, and only then, the
// player is told so, and where food and drink are, once no story dialog is up to hide it.
TEST_F(GamePanelTest, TheFirstFallOfANeedToHalfSaysWhyAndWhatToDo) {
  const std::string& hint = Hud().needsHint;
  ASSERT_FALSE(hint.empty());
  const auto said = [&] { return player.IsActive("GamePanel/dialog") && Label("GamePanel/dialog/Text") == hint; };
  Progress().moistureValue = Progress().maxMoistureValue / 2 + 2;
  DataManager::instance->UpdateMoisture(-1);
  EXPECT_FALSE(said()) << "above half";
  UI().ShowDialogPanel({"story"});
  DataManager::instance->UpdateMoisture(-1);
  player.Wait(1);
  EXPECT_FALSE(said()) << "under a dialog";
  player.Tap("DialogPanel");
  player.Wait(1);
  EXPECT_TRUE(said());
  // It is read beside the buttons, not under them, and by the player's head, as his own words, beside the bubbles of
  // his needs there.
  for (const char* need : {"propertyImgs/hungry", "propertyImgs/thirsty"}) player.Find(need)->SetActive(true);
  for (const engine::IVec2& shape : {engine::IVec2{960, 720}, engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    player.Step();
    const engine::Box2 bubble = player.Find("GamePanel/dialog")->Require<engine::ui::Rect>().ScreenBox();
    for (const engine::Box2& part : HudKeepOut(0)) EXPECT_FALSE(Overlap(bubble, part)) << "at " << shape.x;
    ASSERT_EQ(Hud().NeedsOverHead().size(), 2U);
    for (const engine::Box2& need : Hud().NeedsOverHead()) EXPECT_FALSE(Overlap(bubble, need)) << "at " << shape.x;
    const engine::Vec2 head(player.Find("propertyImgs")->Position());
    const engine::Vec2 gap = glm::max(bubble.min - head, head - bubble.max);
    EXPECT_LT(glm::max(gap.x, gap.y), 0.1F * static_cast<float>(shape.y)) << "at " << shape.x;
  }
  engine::Platform::Current().SetScreenSize({1280, 720});

  player.Wait(30);
  ASSERT_FALSE(player.IsActive("GamePanel/dialog"));
  DataManager::instance->UpdateFoodFull(-Progress().foodFullValue / 2 - 1);
  DataManager::instance->UpdateMoisture(-1);
  player.Wait(1);
  EXPECT_FALSE(said()) << "a second time";
}

// A claimed mission's lines come 0.7 s after its reward panel goes, and the needs hint that waited for the panel does
// not take that moment: it would be said beside them. It is said once they have been read.
TEST_F(GamePanelTest, TheNeedsHintWaitsForTheLinesOfAMissionJustClaimed) {
  const auto said = [&] {
    return player.IsActive("GamePanel/dialog") && Label("GamePanel/dialog/Text") == Hud().needsHint;
  };
  // Making the shirt, whose claim tells the player to put it on.
  constexpr int kShirt = 14;
  Progress().currentMissionList = {kShirt};
  const MissionData& mission = PropData::missionData.at(kShirt);
  ASSERT_FALSE(mission.dialog.empty());
  Inventory().AddProp(Pocket(), mission.missionPropID, mission.count, false, mission.propGetType);
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("RewardPanel/bg/buttons/single_bt"); }, 5));
  player.Wait(0.5);
  Progress().moistureValue = Progress().maxMoistureValue / 2 + 1;
  DataManager::instance->UpdateMoisture(-2);
  player.Tap("RewardPanel/bg/buttons/single_bt");
  for (int frame = 0; frame < 90 && !player.IsActive("DialogPanel"); ++frame) {
    player.Step();
    ASSERT_FALSE(said()) << "before the lines, at frame " << frame;
  }
  ASSERT_TRUE(player.IsActive("DialogPanel"));
  for (int page = 0; page < 10; ++page) {
    player.Wait(1.6);
    if (!player.IsActive("DialogPanel")) break;
    EXPECT_FALSE(said()) << "beside the lines";
    player.Tap("DialogPanel");
  }
  player.Wait(1.5);
  EXPECT_TRUE(said());
}

TEST_F(GamePanelTest, EachButtonClicksOnceButTheAttackAndPickButtonsAreSilent) {
  int clicks = 0;
  engine::Mixer::Current().onPlay = [&](const engine::AudioClip& clip, float) { clicks += clip.name == "button"; };
  Hud().pickUpButton->SetActive(true);
  const struct {
    const char* button;
    int clicks;
    const char* opens;
  } cases[] = {{"atk_bt", 0, nullptr},           {"pickup_bt", 0, nullptr}, {"roll_bt", 1, nullptr},
               {"missionItems", 1, "TaskPanel"}, {"m_list_bt", 1, nullptr}, {"task_bt", 1, "TaskPanel"},
               {"map_bt", 1, "MapPanel"},        {"setting_bt", 1, nullptr}};
  for (const auto& [button, expected, opens] : cases) {
    clicks = 0;
    player.Tap(fmt::format("GamePanel/{}", button));
    player.Wait(0.1);
    EXPECT_EQ(clicks, expected) << button;
    if (opens) UI().GetExistUIPanel(opens)->SetActive(false);
  }
  engine::Mixer::Current().onPlay = nullptr;
}

// The name under a button of the HUD is part of it: a finger on the name presses the button, as one on its picture.
TEST_F(GamePanelTest, AFingerOnAButtonsNamePressesIt) {
  int clicks = 0;
  engine::Mixer::Current().onPlay = [&](const engine::AudioClip& clip, float) { clicks += clip.name == "button"; };
  for (const char* button : {"knapsack_bt", "make_bt", "material_bt", "topUp_bt", "timerReward"}) {
    clicks = 0;
    const Node& name = *player.Find(fmt::format("GamePanel/{}/Text", button));
    ASSERT_TRUE(name.IsActiveInScene()) << button;
    EXPECT_FALSE(player.WhyUntouchable(name.Path())) << button;
    player.TapAt(playtest::CenterOf(name));
    player.Wait(0.5);
    EXPECT_EQ(clicks, 1) << button;
    for (const char* panel : {"CoreSystemPanel", "GiftBagPanel", "TopUpPanel"}) {
      if (Node* open = UI().GetExistUIPanel(panel)) open->SetActive(false);
    }
    player.Wait(0.5);
  }
  engine::Mixer::Current().onPlay = nullptr;
}

TEST_F(GamePanelTest, TheRingKeepsItsLastFillWhenTheWeaponBreaks) {
  const auto ring = [this] {
    return player.Find("GamePanel/atk_bt/hpProgress/hp_value")->Require<engine::ui::Image>().fillAmount;
  };
  Equip(W_Wood_Spear).hp = 2;
  ThePlayer().weaponCtrl->SetCurrentWeaponHp(EquipmentColumn().Slot(KnapsackManager::kMainWeaponSlot), -1);
  const float worn = ring();
  ASSERT_LT(worn, GamePanel::kRingSpan / 2);
  ThePlayer().weaponCtrl->SetCurrentWeaponHp(EquipmentColumn().Slot(KnapsackManager::kMainWeaponSlot), -1);
  ASSERT_TRUE(Progress().saveWeapon->IsEmpty());
  EXPECT_FLOAT_EQ(ring(), worn);
}

TEST_F(GamePanelTest, FollowingListsAMountOnce) {
  ThePlayer().currentMount = &Tame(Z_Wolf).GetNode().Require<MountCtrl>();
  Hud().OnButtonClick("follow_bt");
  Hud().OnButtonClick("follow_bt");
  EXPECT_EQ(SavedProgress().CurrentMounts.size(), 1U);
}

TEST_F(GamePanelTest, ThePlotThatAskedIsTheOneTilled) {
  Progress().gold = 1000;
  AskToTill(Scene().croplands->Child(4));
  BuildMananger::instance->currentObj = &Scene().croplands->Child(1);
  player.Tap("PopUpPanel/ok_bt");
  player.Wait(1);
  EXPECT_THAT(Progress().croplandUnlockArr, testing::ElementsAre(false, false, false, false, true, false));
  EXPECT_EQ(Progress().gold, 750);
}

TEST_F(GamePanelTest, NoPlotAsksWhileABuildingIsCarried) {
  BuildMananger::instance->isPickUp = true;
  AskToTill(Scene().croplands->Child(4));
  EXPECT_FALSE(player.IsActive("PopUpPanel"));
}

TEST_F(GamePanelTest, TheWayOutOfBuildingWorksInAnyView) {
  player.Tap("GamePanel/buildingModel_bt");
  ASSERT_TRUE(BuildMananger::instance->isDIY);
  Rig().SwitchCameraView(ViewState::Overall);
  player.Tap("GamePanel/exitBuild_bt");
  EXPECT_FALSE(BuildMananger::instance->isDIY);
}

TEST_F(GamePanelTest, TheBigMapMarksThePlayerAnewAtEveryOpening) {
  const auto marker = [this] {
    player.Tap("GamePanel/map_bt");
    const Vec3 place = player.WaitFor("MapPanel/playerPos").LocalPosition();
    player.Tap("MapPanel/close_bt");
    return place;
  };
  const Vec3 first = marker();
  PutPlayerAt(yard + Vec3(5, 0, -10));
  EXPECT_LT(glm::distance(marker() - first, Vec3(6, -12, 0)), 0.5F);
}

TEST_F(GamePanelTest, ATraceCountsMetresAndOutlivesItsTarget) {
  Node& target = Make("{}", {0, 0, -12.9F});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  EXPECT_EQ(Hud().CreateUITrace(target, TraceType{}), nullptr);
  EXPECT_NEAR(trace.Position().y, 0.2F * 720, 1);
  // Its distance faces the middle: above it on the bottom band, where what is behind is shown, and below it on the
  // top band, for what is high up ahead.
  const auto distanceRise = [&] { return trace.Find("distance")->Position().y - trace.Position().y; };
  EXPECT_GT(distanceRise(), 0);
  const Vec3 behind = target.Position();
  target.SetPosition(behind + Vec3(0, 40, 25.8F));
  player.Wait(0.1);
  EXPECT_NEAR(trace.Position().y, 0.8F * 720, 1);
  EXPECT_LT(distanceRise(), 0);
  target.SetPosition(behind);
  player.Wait(0.1);
  target.Destroy();
  player.Wait(0.1);
  EXPECT_EQ(Label("traceUI/distance"), "12m");
}

TEST_F(GamePanelTest, ATraceStaysInItsFrameWhereverItsTargetLies) {
  const Node& eye = engine::Camera::Main()->GetNode();
  const engine::Vec2 screen = engine::ScreenSize();
  for (const auto& [where, place] : {std::pair{"in the camera", eye.Position()},
                                     {"beside the camera", eye.Position() + eye.Right() * 3.0F},
                                     {"behind the camera", eye.Position() - eye.Forward() * 5.0F},
                                     {"ahead", eye.Position() + eye.Forward() * 20.0F}}) {
    SCOPED_TRACE(where);
    const Node& trace = Hud().CreateUITrace(Make("{}", place - yard), TraceType{})->GetNode();
    player.Step();
    const Vec3 at = trace.Position();
    EXPECT_GE(at.x, 0.2F * screen.x - 0.5F);
    EXPECT_LE(at.x, 0.8F * screen.x + 0.5F);
    EXPECT_GE(at.y, 0.2F * screen.y - 0.5F);
    EXPECT_LE(at.y, 0.8F * screen.y + 0.5F);
    EXPECT_TRUE(std::isfinite(trace.FindDescendant("arrow")->Euler().z));
  }
}

// Marker, arrow and distance stand well off every button and its name, the stick and the player's bars and mission
// lines, so that none is hidden nor read as part of a button, and a little off the player himself, wherever the target
// lies round him and on every shape of screen. The room grows with the buttons on a larger screen.
TEST_F(GamePanelTest, ATraceItsArrowAndItsDistanceKeepOffTheHudAndThePlayer) {
  constexpr float kBodyRoom = 4;
  const Node& eye = engine::Camera::Main()->GetNode();
  const auto boxOf = [](const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };
  const auto grown = [](engine::Box2 box, float by) { return engine::Box2{box.min - by, box.max + by}; };
  // Everything that can stand beside the attack button at once.
  for (const char* button : {"exitFollow_bt", "follow_bt", "ride_bt", "tame_bt", "pickup_bt"}) {
    player.Find(fmt::format("GamePanel/{}", button))->SetActive(true);
  }
  const auto hudParts = [&] {
    // Within a pixel of the room that is asked for.
    const float room = kMarkerRoom * engine::ui::ScreenScale() - 1;
    std::vector<engine::Box2> parts;
    for (const auto* button : Hud().GetNode().GetAllInChildren<engine::ui::Button>()) {
      if (!button->GetNode().IsActiveInScene()) continue;
      parts.push_back(grown(boxOf(button->GetNode()), room));
      // Its name too, which can stand below it.
      for (const auto* label : button->GetNode().GetAllInChildren<engine::ui::Text>()) {
        if (const auto ink = label->ScreenInk(); ink && label->GetNode().IsActiveInScene()) {
          parts.push_back(grown(*ink, room));
        }
      }
    }
    for (const char* part : {"Joystick", "stats", "missionLines"}) {
      parts.push_back(grown(boxOf(*player.Find(fmt::format("GamePanel/{}", part))), room));
    }
    // Nor do they sit on the player, when the target lies just behind him.
    parts.push_back(grown(ScreenBoxOfBody(ThePlayer().GetNode(), *engine::Camera::Main()).value(), kBodyRoom));
    return parts;
  };
  Node& target = Make("{}", {0, 0, 0});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  const Node& tip = *trace.FindDescendant("tip");
  for (const engine::IVec2& shape : {engine::IVec2{960, 720}, engine::IVec2{1280, 720}, engine::IVec2{2520, 1080}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    const std::vector<engine::Box2> parts = hudParts();
    ASSERT_GT(parts.size(), 15U);
    const auto covers = [&](const engine::Box2& box) {
      return std::ranges::any_of(parts, [&](const engine::Box2& part) { return Overlap(box, part); });
    };
    for (int yaw = 0; yaw < 360; yaw += 10) {
      for (const float rise : {-3.0F, 0.0F, 12.0F}) {
        SCOPED_TRACE(fmt::format("at {}x{}, {} degrees round, {} m up", shape.x, shape.y, yaw, rise));
        const Vec3 way = engine::AngleAxis(static_cast<float>(yaw), engine::kUp) * eye.Forward();
        target.SetPosition(eye.Position() + engine::Flat(way) * 15.0F + Vec3(0, rise, 0));
        player.Step();
        EXPECT_FALSE(covers(boxOf(trace))) << trace.Position().x << ", " << trace.Position().y;
        EXPECT_FALSE(covers(boxOf(*trace.Find("distance"))));
        if (tip.IsActiveInScene()) {
          EXPECT_FALSE(covers(boxOf(tip))) << tip.Position().x << ", " << tip.Position().y;
        }
        // What lies behind keeps to the bottom band.
        if (glm::dot(way, eye.Forward()) < -0.2F) {
          EXPECT_NEAR(trace.Position().y, 0.2F * engine::ScreenSize().y, 0.5F);
        }
      }
    }
  }
  engine::Platform::Current().SetScreenSize({1280, 720});
}

// A target within a step or two stands outlined by the player, wherever round him it lies: its marker, with its arrow
// and distance, sits on its top, even where that is over the player or the target is between him and the camera, and
// not off above it over whatever lies beyond.
/// Where a model's own points show, which is what the player sees of it.
engine::Box2 OutlineOf(const engine::Node& body) {
  engine::Box2 box{engine::Vec2(1e9F), engine::Vec2(-1e9F)};
  for (const auto* renderer : body.GetAllInChildren<engine::MeshRenderer>()) {
    for (const engine::Vertex& vertex : renderer->GetMesh()->vertices) {
      const engine::Vec3 at = renderer->GetNode().WorldMatrix() * engine::Vec4(vertex.position, 1);
      const engine::Vec2 seen(engine::Camera::Main()->WorldToScreen(at));
      box = {glm::min(box.min, seen), glm::max(box.max, seen)};
    }
  }
  return box;
}

/// A marker with its arrow and distance, on the screen.
engine::Box2 MarkerBoxOf(const engine::Node& trace) {
  const auto boxOf = [](const engine::Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };
  engine::Box2 marker = boxOf(trace);
  for (const char* part : {"distance", "tip"}) {
    if (const engine::Node* shown = trace.FindDescendant(part); shown->IsActiveInScene()) {
      marker = {glm::min(marker.min, boxOf(*shown).min), glm::max(marker.max, boxOf(*shown).max)};
    }
  }
  return marker;
}

TEST_F(GamePanelTest, ANearTargetsMarkerSitsOnItsTop) {
  const auto cub = [&](Vec3 offset) -> Node& { return Dummy(offset).GetNode(); };
  const auto bush = [&](Vec3 offset) -> Node& {
    return Make(fmt::format("{{extends: Prop/{}}}", PropName(D_Bush)), offset, Scene().prop3D);
  };
  const struct {
    const char* where;
    Vec3 offset;
    std::function<Node&(Vec3)> make;
  } cases[] = {{"ahead on the left", Vec3(-1.2F, 0, 1.2F), cub},
               {"just beyond him, behind his body", Vec3(0, 0, 1.6F), cub},
               {"at his right", Vec3(1.6F, 0, 0), cub},
               {"a bush between him and the camera", Vec3(0.4F, 0, -1.3F), bush},
               {"a bush at his right", Vec3(1.3F, 0, 0), bush}};
  for (const auto& [where, offset, make] : cases) {
    SCOPED_TRACE(where);
    Node& target = make(offset);
    const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
    player.Wait(0.1);
    const engine::Box2 seen = OutlineOf(target);
    const engine::Box2 marker = MarkerBoxOf(trace);
    EXPECT_GT(trace.Position().x, seen.min.x);
    EXPECT_LT(trace.Position().x, seen.max.x);
    EXPECT_NEAR(marker.min.y, seen.max.y, 1);
    EXPECT_THAT(Label("traceUI/distance"), testing::MatchesRegex("[01]m"));
    UI().RemoveUITrace(&target);
    target.Destroy();
    player.Step();
  }
}

// A creature is marked over its head at any distance, as its name is, so that the marker never hides its face.
TEST_F(GamePanelTest, AFarCreaturesMarkerStandsOverItsHead) {
  for (const Vec3& offset : {Vec3(-1.5F, 0, 6), Vec3(2, 0, 11)}) {
    SCOPED_TRACE(fmt::format("at {}, {}", offset.x, offset.z));
    Node& target = Dummy(offset).GetNode();
    const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
    player.Wait(0.1);
    const engine::Box2 seen = OutlineOf(target);
    EXPECT_GT(trace.Position().x, seen.min.x);
    EXPECT_LT(trace.Position().x, seen.max.x);
    // The box of its body, by which the marker stands, is that of its clip's poses: a few pixels of ears at most.
    EXPECT_GE(MarkerBoxOf(trace).min.y, seen.max.y - 5);
    UI().RemoveUITrace(&target);
    target.Destroy();
    player.Step();
  }
}

// A story's lines are read over the world, and often tell where to go: the marker of a place that lies under their
// window, or under the narrator beside it, stands clear of them while they are read.
TEST_F(GamePanelTest, AMarkerStandsClearOfAStorysWindow) {
  Node& target = Make("{}", {0, 0, 0});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  UI().ShowDialogPanel({"story"});
  const Node& story = *UI().GetExistUIPanel("DialogPanel");
  const engine::Box2 hidden = story.Require("window").Require<engine::ui::Rect>().ScreenBox();
  for (const char* part : {"window/narrator", "window"}) {
    SCOPED_TRACE(part);
    const engine::Box2 under = story.Require(part).Require<engine::ui::Rect>().ScreenBox();
    target.SetPosition(engine::Camera::Main()->ScreenPointToRay(under.Center()).At(8));
    player.Step();
    EXPECT_FALSE(Overlap(MarkerBoxOf(trace), hidden));
    EXPECT_FALSE(Overlap(MarkerBoxOf(trace), under));
  }
}

// A target straight beyond the player puts its marker above him, where his hunger and thirst show over his head: the
// marker stands clear of them too.
TEST_F(GamePanelTest, AMarkerStandsClearOfTheNeedsOverHisHead) {
  Node& target = Make("{}", {0, 0, 0});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  for (const char* need : {"propertyImgs/hungry", "propertyImgs/thirsty"}) player.Find(need)->SetActive(true);
  player.Step();
  const engine::Vec3 head = ThePlayer().GetNode().Position() + engine::kUp * 1.5F;
  for (const float metres : {6.0F, 9.0F, 14.0F}) {
    SCOPED_TRACE(metres);
    target.SetPosition(head + engine::Flat(engine::Camera::Main()->GetNode().Forward()) * metres);
    player.Step();
    const std::vector<engine::Box2> needs = Hud().NeedsOverHead();
    ASSERT_EQ(needs.size(), 2U);
    for (const engine::Box2& need : needs) EXPECT_FALSE(Overlap(MarkerBoxOf(trace), need));
  }
}

// A thing that the player is led to but that lies under a button is shown from beside the button, with the arrow
// pointing at it in full view.
TEST_F(GamePanelTest, AThingUnderAButtonIsPointedAtFromBesideIt) {
  const auto boxOf = [](const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };
  Hud().pickUpButton->SetActive(true);
  Node& target = Make("{}", {0, 0, 0});
  const Node& trace = Hud().CreateUITrace(target, TraceType{})->GetNode();
  const Node& tip = *trace.FindDescendant("tip");
  for (const char* button : {"pickup_bt", "roll_bt", "atk_bt", "Joystick"}) {
    SCOPED_TRACE(button);
    const engine::Box2 hidden = boxOf(*player.Find(fmt::format("GamePanel/{}", button)));
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(hidden.Center());
    target.SetPosition(ray.At(8));
    player.Step();
    const engine::Vec2 seen(engine::Camera::Main()->WorldToScreen(target.Position()));
    ASSERT_TRUE(hidden.Contains(seen));
    ASSERT_TRUE(tip.IsActiveInScene());
    for (const Node* shown : {&trace, &tip}) {
      const engine::Box2 box = boxOf(*shown);
      EXPECT_FALSE(box.min.x < hidden.max.x && hidden.min.x < box.max.x && box.min.y < hidden.max.y &&
                   hidden.min.y < box.max.y)
          << shown->Name();
    }
    EXPECT_LT(glm::distance(boxOf(tip).Center(), seen), glm::distance(engine::Vec2(trace.Position()), seen));
  }
}

// The buttons for what is in reach can all show at once, beside the pick button: none of them, its label or the tame
// button's ring reaches another, and the ring lies under the tame button's label.
TEST_F(GamePanelTest, TheButtonsOfWhatIsInReachKeepApartAndShowTheirLabels) {
  const auto boxOf = [](const Node& node) { return node.Require<engine::ui::Rect>().ScreenBox(); };
  const char* const shown[] = {"exitFollow_bt", "follow_bt", "ride_bt", "tame_bt", "pickup_bt"};
  for (const char* button : shown) player.Find(fmt::format("GamePanel/{}", button))->SetActive(true);
  const Node& tame = *player.Find("GamePanel/tame_bt");
  EXPECT_LT(tame.Find("halo")->SiblingIndex(), tame.Find("Text")->SiblingIndex());
  for (const engine::IVec2& shape : {engine::IVec2{1280, 720}, engine::IVec2{1680, 720}}) {
    engine::Platform::Current().SetScreenSize(shape);
    player.Step();
    std::vector<std::pair<std::string, engine::Box2>> taken;
    for (const char* button : shown) {
      const Node& node = *player.Find(fmt::format("GamePanel/{}", button));
      for (const char* part : {".", "Text", "halo"}) {
        if (const Node* piece = std::string_view(part) == "." ? &node : node.Find(part)) {
          taken.emplace_back(fmt::format("{}/{}", button, part), boxOf(*piece));
        }
      }
    }
    for (auto a = taken.begin(); a != taken.end(); ++a) {
      for (auto b = std::next(a); b != taken.end(); ++b) {
        if (a->first.substr(0, a->first.find('/')) == b->first.substr(0, b->first.find('/'))) continue;
        EXPECT_FALSE(Overlap(a->second, b->second)) << "at " << shape.x << ": " << a->first << " and " << b->first;
      }
    }
  }
  engine::Platform::Current().SetScreenSize({1280, 720});
}

}  // namespace
}  // namespace game
