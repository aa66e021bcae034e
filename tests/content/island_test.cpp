// Walks the real island: all that is placed must be reachable, and must be enough for every recipe and mission.
#include <algorithm>
#include <functional>
#include <set>

#include "creatures/ai/enemy_ai.h"
#include "creatures/spawning/enemy_born.h"
#include "engine/nav/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "framework/config/prop_data.h"
#include "playtest/player.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "world/camera/see_through.h"
#include "world/hud/game_panel.h"
#include "world/player/player_ctrl.h"
#include "world/props/prop3d.h"
#include "world/scene/extras.h"
#include "world/scene/game_scene.h"
#include "world/scene/teleport_pad.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr const char* kAreas[] = {"Long_Hall", "Crystal_Caves", "Goblin_Cave"};

std::string Where(const Node& node) {
  const Vec3 at = node.Position();
  return fmt::format("{} at ({:.0f}, {:.1f}, {:.0f})", node.Path(), at.x, at.y, at.z);
}

class Island : public testing::Test {
 protected:
  Island() { player.Wait(0.1); }

  template <class T>
  static std::vector<T*> All() {
    std::vector<T*> all;
    for (const Node* root : engine::World::Current().Roots())
      std::ranges::copy(root->GetAllInChildren<T>(true), std::back_inserter(all));
    return all;
  }

  /// Walks the player at a run from a point the way given, both in the frame of `frame`, and answers where he ends in
  /// it.
  Vec3 Walk(const Node& frame, Vec3 from, Vec3 towards, double seconds) {
    Node& walker = player.WaitFor("Player");
    auto& body = walker.Require<engine::CharacterController>();
    walker.SetPosition(frame.ToWorld(from));
    player.Step();
    const Vec3 way = engine::Normalized(engine::Flat(frame.Rotation() * towards));
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      body.SimpleMove(way * 4.0F);
      player.Step();
    }
    return frame.ToLocal(walker.Position());
  }

  /// The kinds of world object and creature that stand on the island or in a boss area.
  static std::set<PropID> Placed() {
    std::set<PropID> kinds;
    for (const auto* object : All<Prop3D>()) kinds.insert(object->propID);
    for (const auto* spawner : All<EnemyBorn>()) {
      for (const auto& quota : spawner->enemyBorn) kinds.insert(quota.propID);
    }
    for (const char* area : kAreas) {
      engine::Load<engine::Template>(std::string("Scene/") + area)->Check([&](const Node& root) {
        for (const auto* boss : root.GetAllInChildren<EnemyAI>(true)) kinds.insert(boss->prop);
      });
    }
    return kinds;
  }

  /// Whether the player can walk from the camp to within `reach` of the place, measured on the level.
  bool CanWalkTo(Vec3 place, float reach) const {
    const auto path = engine::FindNavPath(camp, place);
    return !path.empty() && glm::length(engine::Flat(path.back() - place)) <= reach;
  }

  /// Whether level rays from a body's middle run its radius in every direction without meeting a solid.
  static bool IsClear(Vec3 middle, float radius) {
    constexpr int kDirections = 12;
    const auto solids = engine::LayerMask::Of({"Default", "Terrain"});
    for (int i = 0; i < kDirections; ++i) {
      const float angle = 2 * engine::kPi * static_cast<float>(i) / kDirections;
      if (engine::Raycast({middle, Vec3(std::sin(angle), 0, std::cos(angle))}, radius, solids)) return false;
    }
    return true;
  }

  playtest::Player player{{.scene = "GameScene"}};
  Vec3 camp = player.WaitFor("Player").Position();
};

TEST_F(Island, EverythingPlacedCanBeWalkedTo) {
  // The largest rocks keep the player this far from their middle.
  constexpr float kReach = 2.6F;
  // A logo piece floats over open ground, to be walked through.
  constexpr float kTouch = 1;
  std::vector<const Node*> places;
  for (const auto* object : All<Prop3D>()) places.push_back(&object->GetNode());
  for (const char* area : kAreas) places.push_back(player.Find(std::string("BossScenes/") + area));
  for (const Node* place : places) EXPECT_TRUE(CanWalkTo(place->Position(), kReach)) << Where(*place);
  const auto pieces = All<LogoPiece>();
  EXPECT_EQ(pieces.size(), 4);
  for (const auto* piece : pieces)
    EXPECT_TRUE(CanWalkTo(piece->GetNode().Position(), kTouch)) << Where(piece->GetNode());
  for (const auto* spawner : All<EnemyBorn>()) {
    EXPECT_TRUE(CanWalkTo(spawner->GetNode().Position(), spawner->radius / 2)) << Where(spawner->GetNode());
  }
}

// Creatures appear where they have room, not in a crag or a gate, and where the player can get at them.
TEST_F(Island, CreaturesAppearOnOpenGroundThatThePlayerCanReach) {
  constexpr int kDraws = 60;
  // The player comes this near a creature to strike it.
  constexpr float kStrike = 1.5F;
  for (const auto* spawner : All<EnemyBorn>()) {
    const Node& volume = spawner->GetNode();
    for (const auto& quota : spawner->enemyBorn) {
      float room = 0;
      engine::Load<engine::Template>("Enemy/" + PropName(quota.propID))->Check([&](Node& body) {
        room = body.Require<engine::NavAgent>().radius;
      });
      for (int draw = 0; draw < kDraws; ++draw) {
        const auto point = EnemyBorn::RandomPoint(volume.Position(), spawner->radius, quota.propID);
        ASSERT_TRUE(point) << Where(volume) << " has no room for " << PropName(quota.propID);
        const std::string where = fmt::format("{}, {} at ({:.1f}, {:.1f}, {:.1f})", Where(volume),
                                              PropName(quota.propID), point->x, point->y, point->z);
        EXPECT_TRUE(CanWalkTo(*point, kStrike)) << where << " cannot be reached";
        EXPECT_TRUE(IsClear(*point + engine::kUp * (2 * room), room)) << where << " stands in something solid";
      }
    }
  }
}

TEST_F(Island, EveryKindIsPlacedAndEveryIngredientAndGoalCanBeHad) {
  const auto placed = Placed();
  for (const auto& [id, name] : engine::EnumEntries<PropID>()) {
    EXPECT_TRUE(KindDigit(id) < 6 || placed.contains(id)) << name << " is nowhere on the island";
  }

  // What bare hands, the camp's own plots and pen, and the water collector lead to, with no purchase or reward.
  std::set<PropID> had{PropID::W_Fist, PropID::B_Knapsack, PropID::B_Cropland, PropID::B_Rail};
  std::set<std::pair<PropGetType, PropID>> goals{{PropGetType::Build, PropID::B_Cropland},
                                                 {PropGetType::Build, PropID::B_Rail}};
  const auto has = [&](PropID id) { return had.contains(id); };
  const auto gain = [&](PropGetType way, const std::vector<PropID>& ids) {
    had.insert(ids.begin(), ids.end());
    for (const PropID id : ids) goals.insert({way, id});
  };
  for (std::size_t before = 0; std::exchange(before, goals.size()) != goals.size();) {
    for (const auto& row : PropData::mapAssetsGoData) {
      if (!placed.contains(row.prop) || std::ranges::none_of(row.getTool, has)) continue;
      gain(PropGetType::Gether, row.propArr);
      gain(PropGetType::Gether, {row.prop});
    }
    for (const auto& row : PropData::mapAssetsZooData) {
      if (!placed.contains(row.prop)) continue;
      gain(PropGetType::Gether, row.propArr);
      gain(PropGetType::Hunting, {row.prop});
      if (row.tamePoint > 0 && std::ranges::any_of(row.liveFoods, has)) gain(PropGetType::Tame, {row.prop});
    }
    for (const auto& row : PropData::makeData) {
      if (!std::ranges::all_of(row.propArr, has) || std::ranges::none_of(row.makePos, has)) continue;
      gain(PropGetType::Make, {row.makePropID});
      if (KindDigit(row.makePropID) == static_cast<int>(PropType::Bulidng)) gain(PropGetType::Build, {row.makePropID});
    }
    if (has(PropID::B_WaterDevice)) had.insert(PropID::C_Water);
  }

  for (const auto& row : PropData::makeData) {
    EXPECT_TRUE(goals.contains({PropGetType::Make, row.makePropID})) << "MakeDataConfigs, " << PropName(row.makePropID);
  }
  for (const auto& row : PropData::buildUpgradeData) {
    EXPECT_TRUE(std::ranges::all_of(row.propIDArr, has)) << "BuildUpgradeDataConfigs, level " << row.lv;
  }
  for (const auto* table : {&PropData::missionData, &PropData::achievementData}) {
    for (const auto& row : *table) {
      EXPECT_TRUE(goals.contains({row.propGetType, row.missionPropID})) << "mission " << row.id << ", " << row.title;
    }
  }
}

// A new game opens with the first mission's branches in view, and walking straight to the nearest bush, the first thing
// that his hand reaches is that bush, not a stone on the way that the first press would take instead.
TEST_F(Island, TheWayToTheFirstBushPassesNothingElseToPick) {
  Node& walker = player.WaitFor("Player");
  const auto& hand = walker.Require<PlayerCtrl>();
  const Prop3D* bush = nullptr;
  for (const Prop3D* prop : All<Prop3D>()) {
    const auto distance = [&](const Prop3D* one) { return glm::distance(one->GetNode().Position(), camp); };
    if (prop->propID == PropID::D_Bush && (!bush || distance(prop) < distance(bush))) bush = prop;
  }
  ASSERT_TRUE(bush);
  const Vec3 seen(engine::Camera::Main()->WorldToViewport(bush->GetNode().Position()));
  EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << Where(bush->GetNode());
  auto& body = walker.Require<engine::CharacterController>();
  const Vec3 way = engine::Normalized(engine::Flat(bush->GetNode().Position() - camp));
  for (double t = 0; t < 4 && !hand.currentProp3D; t += 1.0 / 60) {
    body.SimpleMove(way * 4.0F);
    player.Step();
  }
  ASSERT_TRUE(hand.currentProp3D);
  EXPECT_EQ(hand.currentProp3D, bush) << Where(hand.currentProp3D->GetNode());
}

// The tent is open at its ends and its cloth is thin; neither it nor its crates let a walker through or hold him.
TEST_F(Island, TheCampsTentAndCratesStopAWalkerWhoSlidesAlongThem) {
  const Node& tent = player.WaitFor("Scenery/shelter");
  const auto walk = [&](Vec3 from, Vec3 towards, double seconds) { return Walk(tent, from, towards, seconds); };
  // Into the open end, and into the long side: he halts at the cloth.
  EXPECT_GT(walk({0, 0.5F, 4}, {0, 0, -1}, 2).z, 1.45F);
  EXPECT_LT(walk({-4, 0.5F, 0}, {1, 0, 0}, 2).x, -1.55F);
  // Along the crates, pressed a little toward them, he slides past instead of sticking.
  const Vec3 past = walk({3.1F, 0.5F, 2.6F}, {-0.1F, 0, -1}, 1.5);
  EXPECT_LT(past.z, -2.5F);
  EXPECT_GT(past.x, 1.6F);
}

// The pen is entered only by its gate. Its fence stops a walker from either side, by its posts as by its rails and by
// the hay in its corner, and one who presses against it as he walks along it slides on, inside it to the gate and out.
TEST_F(Island, ThePensFenceHoldsAWalkerOnHisSideAndLetsHimSlideAlongIt) {
  // The fence runs along x and z = -6 and 6, the gate leaves x = -2 to 2 of the front open, the hay is by the front
  // left corner; the rails are 0.3 m thick, and he stops 0.35 m from them, give or take a few centimetres.
  constexpr float kInside = 5.85F - 0.3F;
  constexpr float kOutside = 6.15F + 0.3F;
  const Node& pen = player.WaitFor("B_Rail_Lv1");
  const struct {
    const char* what;
    Vec3 from, towards;
    double seconds;
    std::function<bool(Vec3)> isRight;
  } walks[] = {
      {"into the front from inside, by the hay",
       {-3, 0.5F, 4.5F},
       {0, 0, 1},
       1.5,
       [](Vec3 at) { return at.z < kInside + 0.05F; }},
      {"into the hay's corner from outside",
       {-5, 0.5F, 7.5F},
       {0, 0, -1},
       1.5,
       [](Vec3 at) { return at.z > kOutside - 0.05F; }},
      {"into a post from outside", {-6.9F, 0.5F, 1}, {1, 0, 0}, 1.5, [](Vec3 at) { return at.x < -kOutside + 0.05F; }},
      {"along the left side inside",
       {-5, 0.5F, -4},
       {-0.25F, 0, 1},
       1,
       [](Vec3 at) { return at.z > -1 && at.x > -kInside - 0.05F; }},
      {"along the back outside",
       {-4, 0.5F, -6.8F},
       {1, 0, 0.25F},
       1,
       [](Vec3 at) { return at.x > -0.8F && at.z < -kOutside + 0.05F; }},
      {"along the front inside, from the hay and out at the gate",
       {-4, 0.5F, 5.3F},
       {1, 0, 0.3F},
       2,
       [](Vec3 at) { return at.z > kOutside; }},
  };
  for (const auto& [what, from, towards, seconds, isRight] : walks) {
    const Vec3 at = Walk(pen, from, towards, seconds);
    EXPECT_TRUE(isRight(at)) << what << ": ended at " << at.x << ", " << at.z;
  }
}

// A farm plot's boards are low enough to step over, as he walks on to a plot to till, sow and harvest it.
TEST_F(Island, AFarmPlotsBoardsAreSteppedOver) {
  const Node& plot = player.WaitFor("Croplands").Child(1);
  // The plot lies on its back: its own y runs along the ground. From 3 m off each side, on to its middle.
  for (const Vec3& way : {Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}}) {
    const Vec3 at = Walk(plot, -way * 4.7F + Vec3{0, 0, 0.5F}, way, 1.1);
    EXPECT_LT(std::max(std::abs(at.x), std::abs(at.y)), 1.2F) << way.x << " " << way.y;
  }
}

// Whatever stands on the island or in a boss area and looks solid is: a walker slides along it rather than through it.
// The teleport pads are stood on, and driftwood is low enough to step over.
TEST_F(Island, WhatStandsOnTheIslandAndInTheAreasIsSolid) {
  constexpr std::string_view kSteppedOver = "driftwood";
  for (const std::string_view place : {"BigScene/Scenery", "Long_Hall", "Crystal_Caves", "Goblin_Cave"}) {
    if (place != "BigScene/Scenery") GameScene::instance->SwitchGameScenePrefabs(std::string(place));
    player.Wait(0.1);
    const Node* root = player.Find(place);
    ASSERT_TRUE(root) << place;
    for (const auto* look : root->GetAllInChildren<engine::MeshRenderer>(true)) {
      const Node& node = look->GetNode();
      if (node.GetInParents<EnemyAI>() || node.GetInParents<TeleportPad>() || node.Name() == kSteppedOver) continue;
      const auto colliders = node.GetAllInChildren<engine::Collider>(true);
      EXPECT_TRUE(std::ranges::any_of(colliders, [](const auto* collider) { return !collider->IsTrigger(); }))
          << Where(node) << " can be walked through";
    }
  }
}

// The crystal cave's creatures find their way round its crystals, which the camera looks through.
TEST_F(Island, TheCrystalCavesPathsGoRoundItsCrystals) {
  // An agent keeps this far from what stands in its way.
  constexpr float kClearance = 0.3F;
  GameScene::instance->SwitchGameScenePrefabs("Crystal_Caves");
  player.Wait(0.1);
  int crystals = 0;
  for (const auto* look : player.Find("Crystal_Caves")->GetAllInChildren<engine::MeshRenderer>()) {
    const Node& node = look->GetNode();
    if (!node.Get<SeeThrough>()) continue;
    ++crystals;
    const auto walkable = engine::NearestNavPoint(node.Position(), kClearance);
    EXPECT_FALSE(walkable && glm::length(engine::Flat(*walkable - node.Position())) < kClearance)
        << Where(node) << " stands on a path";
  }
  EXPECT_GT(crystals, 40);
}

// Walked straight up to from every side that nothing else blocks, everything that can be gathered near the camp
// offers its pick button where the player comes to a stop, be it solid or walked into, and whatever the mission's
// marker is on nearby.
class NearTheCamp : public GameTest, public testing::WithParamInterface<std::string_view> {
 public:
  static constexpr std::string_view kAfterTheLesson = kAfterTutorial;
  /// The lesson has come to mining a rock, and its marker stands on something in the camp.
  static constexpr std::string_view kInTheLesson = R"({"gold":0,"guideStep":5})";

 protected:
  NearTheCamp() : GameTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(TheLesson, NearTheCamp,
                         testing::Values(NearTheCamp::kAfterTheLesson, NearTheCamp::kInTheLesson),
                         [](const auto& info) { return info.param == NearTheCamp::kInTheLesson ? "InIt" : "AfterIt"; });

TEST_P(NearTheCamp, EveryThingToGatherOffersItsButtonFromEverySide) {
  constexpr float kCampRadius = 40;
  constexpr float kStartMetres = 3.5F;
  constexpr int kSides = 8;
  constexpr float kSpeed = 4;
  constexpr Vec3 kChest{0, 1, 0};
  const auto solids = engine::LayerMask::Of({"Default", "Collider", "Building"});
  Node& walker = player.WaitFor("Player");
  auto& body = walker.Require<engine::CharacterController>();
  const auto& hand = walker.Require<PlayerCtrl>();
  const Vec3 camp = walker.Position();
  std::vector<Prop3D*> near;
  for (const Node* root : engine::World::Current().Roots()) {
    // A creature that stood in his way or struck him would stop him short: they are sent away.
    for (auto* spawner : root->GetAllInChildren<EnemyBorn>()) spawner->GetNode().SetActive(false);
    for (Prop3D* prop : root->GetAllInChildren<Prop3D>()) {
      if (glm::length(engine::Flat(prop->GetNode().Position() - camp)) <= kCampRadius) near.push_back(prop);
    }
  }
  for (const auto& creature : GameScene::instance->bigMapEnemyList) {
    if (creature) creature->Destroy();
  }
  ASSERT_GT(near.size(), 50);

  for (Prop3D* prop : near) {
    Node& node = prop->GetNode();
    int sidesTried = 0;
    for (int side = 0; side < kSides; ++side) {
      const float angle = 2 * engine::kPi * static_cast<float>(side) / kSides;
      const Vec3 way(-std::sin(angle), 0, -std::cos(angle));
      const auto ground = engine::NearestNavPoint(node.Position() - way * kStartMetres, 1);
      if (!ground) continue;
      // Only a side from which the way is open up to the thing itself, and which does not begin inside a solid
      // neighbour, which a ray from within would not meet.
      const auto first = engine::Raycast({*ground + kChest, way}, kStartMetres, solids);
      if (first && !first->collider->GetNode().IsUnder(node)) continue;
      const auto around = engine::OverlapSphere(*ground + kChest, body.Radius(), solids, engine::Triggers::Ignore);
      if (std::ranges::any_of(around, [&](const auto* solid) { return !solid->GetNode().IsUnder(node); })) continue;
      ++sidesTried;
      walker.SetPosition(*ground + engine::kUp * 0.3F);
      // Facing the way he walks, as the stick turns him.
      walker.SetEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
      player.Wait(0.3);
      // As far as its middle: a solid one stops him at its side.
      for (float t = 0; t < kStartMetres / kSpeed; t += engine::Runtime::kFrameSeconds) {
        body.SimpleMove(way * kSpeed);
        player.Step();
      }
      player.Wait(0.5);
      // Only a marked thing that is before him too may have the button instead.
      const Prop3D* held = hand.currentProp3D;
      const bool isMarkedBefore =
          held && UI().HasUITrace(held->GetNode()) && !hand.ReachPreference(held->GetNode().Position()).first;
      EXPECT_TRUE(Hud().pickUpButton->IsActiveSelf() && (held == prop || isMarkedBefore))
          << Where(node) << " from " << side * 360 / kSides << " degrees, where " << Where(walker) << " stopped, with "
          << (held ? Where(held->GetNode()) : "nothing") << " in hand";
    }
    EXPECT_GT(sidesTried, 0) << Where(node) << " cannot be come at";
  }
}

}  // namespace
}  // namespace game
