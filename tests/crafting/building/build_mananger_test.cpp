#include <algorithm>

#include "crafting/camp_test.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "world/hud/game_panel.h"
#include "world/props/prop3d.h"

namespace game {
namespace {

using testing::SizeIs;

class BuildingTest : public CampTest {
 protected:
  static Node& Placed() { return engine::RequireNode("Buildings"); }
  static auto& Records() { return Progress().buildData; }

  void BuildPiece(std::string_view name, Vec3 point) {
    if (!Builder().isDIY) player.Tap("buildingModel_bt");
    player.Tap(fmt::format("BuildingPanel/{}", name));
    AimAt(point);
    player.Tap("put_bt");
  }
};

TEST_F(BuildingTest, MovingABuildingChangesItsRecordAndCostsNothing) {
  const BuildData& record = Place(B_WorkBench);
  EXPECT_EQ(Count(B_WorkBench), 0);
  Put(0, B_WorkBench);
  const float heading = Placed().Child(0).Euler().y;

  Builder().ChoseBuilding();
  AimAt(kYard + Vec3(4, 0, 0));
  player.Tap("rotateBuilding_bt");
  player.Tap("put_bt");
  EXPECT_THAT(Records(), SizeIs(1));
  EXPECT_EQ(Count(B_WorkBench), 1);
  EXPECT_NEAR(record.posX, kYard.x + 4, 0.3);
  EXPECT_NEAR(engine::DeltaAngle(heading, record.Angles().y), 90, 3);

  const Vec3 place = record.Position();
  Builder().ChoseBuilding(&Placed().Child(0));
  AimAt(kYard);
  player.Tap("exitBuild_bt");
  EXPECT_LT(glm::distance(Placed().Child(0).Position(), place), 0.001F);
  EXPECT_TRUE(Placed().Child(0).Require<engine::NavObstacle>().IsRunning());

  Restart();
  EXPECT_LT(glm::distance(Placed().Require("B_WorkBench").Position(), place), 0.001F);
}

TEST_F(BuildingTest, TheCarriedItemPaysWhateverHappensToThePocket) {
  Carry(B_Bed);
  Put(0, B_Furnace);
  Put(7, B_Bed);
  AimAt(kYard);
  player.Tap("put_bt");
  EXPECT_EQ(std::tuple(Records().at(0)->propID, Count(B_Bed), Count(B_Furnace)), std::tuple(B_Bed, 0, 1));

  Carry(B_Furnace);
  Inventory().DestroyKnapsackData(Pocket());
  AimAt(kYard + Vec3(5, 0, 0));
  player.Tap("put_bt");
  EXPECT_THAT(Records(), SizeIs(1));
  EXPECT_FALSE(Builder().isPickUp);
  EXPECT_EQ(Placed().ChildCount(), 1);
}

TEST_F(BuildingTest, NothingIsPutDownWithoutAPlacementRule) {
  Place(B_Bed);
  Put(1, M_Wood, 5);
  Builder().SwitchBuildingModel();
  Builder().ChoseBuilding(&Placed().Child(0));
  EXPECT_FALSE(Builder().isDIY);

  AimAt(kYard + Vec3(4, 0, 0));
  ThePlayer().cameraContrlos->SwitchCameraView(ViewState::AtkHalf);
  Builder().PutDownBuilding();
  EXPECT_TRUE(Builder().isPickUp);

  ThePlayer().cameraContrlos->SwitchCameraView(ViewState::BulidingHalf);
  AimAt(kYard + Vec3(0, 9, 0));
  Builder().PutDownBuilding();
  EXPECT_TRUE(Builder().isPickUp);
  EXPECT_EQ(Count(M_Wood), 5);
}

// A red ghost shows why: what stands in its room is outlined, and where the crosshair finds no ground within reach
// the ghost hangs in the air along the aim instead of waiting where it last stood.
// While he carries a building the pick button is held back, so that only the building's own buttons stand by the
// put-down button: for what he came within reach of meanwhile and for what was in reach as he began. Either offers
// its button once the building is put down or put back, whichever way he leaves the building view.
TEST_F(BuildingTest, WhatIsWithinReachWhileCarryingOffersItsButtonAfterwards) {
  const auto herbAtHand = [] {
    return &engine::Load<engine::Template>("Prop/D_HsGrass_Pile")
                ->Instantiate(ThePlayer().GetNode().Position() + Vec3(0.8F, 0, 0), engine::kNoRotation)
                .Require<Prop3D>();
  };
  float across = 0;
  for (const bool isReachedFirst : {false, true}) {
    for (const std::string_view leave : {"put_bt", "exitBuild_bt"}) {
      SCOPED_TRACE(fmt::format("{}, left by {}", isReachedFirst ? "reached first" : "reached while carrying", leave));
      const Prop3D* herb = nullptr;
      if (isReachedFirst) {
        herb = herbAtHand();
        player.Wait(0.2);
        ASSERT_TRUE(Hud().pickUpButton->IsActiveSelf());
      }
      Carry(B_WorkBench);
      // Each bench put down stands clear of the last.
      AimAt(kYard + Vec3(across += 3, 0, 4));
      if (!isReachedFirst) herb = herbAtHand();
      player.Wait(0.2);
      ASSERT_EQ(ThePlayer().currentProp3D, herb);
      EXPECT_FALSE(Hud().pickUpButton->IsActiveSelf());
      player.Tap(leave);
      player.Wait(0.2);
      EXPECT_TRUE(Hud().pickUpButton->IsActiveSelf());
      herb->GetNode().DestroyNow();
      player.Wait(0.1);
    }
  }
}

// Refused, the ghost reads red over the grass, not the brown of a faint red laid over green; allowed, it reads blue.
TEST_F(BuildingTest, ARefusedGhostIsPlainlyRedOnTheGround) {
  Place(B_Furnace, kYard + Vec3(6, 0, 0));
  Carry(B_WorkBench);
  Node& ghost = *Builder().currentObj;
  // The ghost's colour is the mean of the pixels that change when it is taken away.
  const auto ghostColour = [&](Vec3 at) {
    AimAt(at);
    const engine::Image shown = player.GetRuntime().Capture();
    ghost.SetActive(false);
    const engine::Image hidden = player.GetRuntime().Capture();
    ghost.SetActive(true);
    Vec3 sum = engine::kZero;
    int count = 0;
    for (int y = 0; y < shown.size.y; ++y) {
      for (int x = 0; x < shown.size.x; ++x) {
        const std::uint8_t* a = shown.At(x, y);
        const std::uint8_t* b = hidden.At(x, y);
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
        sum += Vec3(a[0], a[1], a[2]);
        ++count;
      }
    }
    EXPECT_GT(count, 1000);
    return sum / static_cast<float>(std::max(count, 1));
  };
  const Vec3 refused = ghostColour(kYard + Vec3(5.2F, 0, 0));
  EXPECT_FALSE(Builder().canPut);
  EXPECT_GT(refused.r, 2.5F * std::max(refused.g, refused.b)) << refused.r << " " << refused.g << " " << refused.b;
  const Vec3 allowed = ghostColour(kYard + Vec3(-2, 0, 0));
  EXPECT_TRUE(Builder().canPut);
  EXPECT_GT(allowed.b, allowed.r);
}

TEST_F(BuildingTest, ARedGhostShowsWhatKeepsItFromItsPlace) {
  Place(B_Furnace, kYard + Vec3(6, 0, 0));
  const Node& furnace = Placed().Child(0);
  const auto* effect = ThePlayer().cameraContrlos->GetNode().Get<engine::OutlineEffect>();
  const auto isOutlined = [&] {
    const auto outlined = effect->Outlined();
    return effect->IsEnabled() && std::ranges::any_of(outlined, [&](const engine::MeshRenderer* mesh) {
             return &mesh->GetNode() == &furnace || mesh->GetNode().Parent() == &furnace;
           });
  };
  Carry(B_WorkBench);
  AimAt(kYard + Vec3(5.2F, 0, 0));
  EXPECT_FALSE(Builder().canPut);
  EXPECT_TRUE(isOutlined());
  // In red, unlike the yellow of what is in reach.
  const engine::Color line = effect->ColorOf(furnace.Require<engine::MeshRenderer>());
  EXPECT_GT(line.r, 0.9F);
  EXPECT_LT(std::max(line.g, line.b), 0.2F);
  AimAt(kYard + Vec3(-2, 0, 0));
  EXPECT_TRUE(Builder().canPut);
  EXPECT_FALSE(isOutlined());

  AimAt(kYard + Vec3(5.2F, 0, 0));
  EXPECT_TRUE(isOutlined());
  player.Tap("put_bt");
  EXPECT_TRUE(Builder().isPickUp);
  Builder().CancelClick();
  EXPECT_FALSE(isOutlined());

  Carry(B_WorkBench);
  AimAt(kYard + Vec3(0, 30, 0));
  const engine::Ray aim = Hud().AimRay();
  EXPECT_FALSE(Builder().canPut);
  EXPECT_NEAR(glm::distance(Builder().currentObj->Position(), aim.At(BuildingConstraints::kReach / 2)), 0, 0.05F);
}

// From the camera's first pitch the building view looks down on the ground a few metres ahead; looking further down,
// the player's hat stays small and never comes over the building in the crosshair.
TEST_F(BuildingTest, TheCarriedBuildingStaysInViewAheadOfThePlayer) {
  ThePlayer().SetPlayerPosition(kYard, engine::kZero);
  Carry(B_WorkBench);
  player.Wait(1.5);
  const Node& bench = *Builder().currentObj;
  EXPECT_TRUE(Builder().canPut);
  const float ahead = glm::distance(engine::Flat(bench.Position()), engine::Flat(kYard));
  EXPECT_GT(ahead, 3);
  EXPECT_LT(ahead, 6.5F);

  const engine::Camera& eye = *engine::Camera::Main();
  Node& pivot = *ThePlayer().cameraContrlos->CameraPivot;
  for (const float pitch : {20, 35, 50, 65}) {
    pivot.SetEuler({pitch, pivot.Euler().y, 0});
    player.Wait(1.5);
    const Vec3 head = ThePlayer().GetNode().Position() + Vec3(0, 1.75F, 0);
    const engine::Vec2 hat = eye.WorldToScreen(head);
    const float brim = glm::distance(hat, engine::Vec2(eye.WorldToScreen(head + eye.GetNode().Right() * 0.4F)));
    EXPECT_GT(glm::distance(hat, engine::Vec2(eye.WorldToScreen(bench.Position()))), brim) << pitch;
    EXPECT_LT(brim, 0.2F * engine::ScreenSize().y) << pitch;
  }
}

TEST_F(BuildingTest, WithNothingMovableInReachTheButtonsDoNothing) {
  for (Node* inReach : {static_cast<Node*>(nullptr), &GameScene::instance->croplands->Child(0)}) {
    Builder().currentObj = inReach;
    const auto before = inReach ? inReach->Rotation() : engine::kNoRotation;
    Builder().ChoseBuilding();
    Builder().RotateBuilding();
    Builder().PutDownBuilding();
    EXPECT_FALSE(Builder().isPickUp);
    EXPECT_EQ(inReach ? inReach->Rotation() : engine::kNoRotation, before);
  }
}

TEST_F(BuildingTest, APieceCostsFiveWoodAndIsDeletedForGood) {
  Put(0, M_Wood, 9);
  BuildPiece("Roof_Metal", kYard);
  BuildPiece("Roof_Metal", kYard + Vec3(6, 0, 0));
  EXPECT_THAT(Records(), SizeIs(1));
  EXPECT_TRUE(Builder().isPickUp);

  player.Tap("deleteModel_bt");
  AimAt(kYard);
  ASSERT_EQ(Builder().rayTargetObj, &Placed().Child(0));
  Builder().DeleteBuild();
  player.Step();
  Builder().DeleteBuild();
  EXPECT_EQ(std::tuple(SavedProgress().buildData.size(), Placed().ChildCount(), Count(M_Wood)), std::tuple(0U, 0, 4));
}

TEST_F(BuildingTest, ALargeCampStandsWholeInTheFirstFrame) {
  constexpr int kPieces = 500;
  for (int i = 0; i < kPieces; ++i) {
    auto& record = *Records().emplace_back(std::make_shared<BuildData>());
    record.name = i % 2 == 0 ? "Roof_Metal" : "Wall_Wood";
    record.SetPlace(kYard - 3.0F * Vec3(i % 20, 0, i / 20), engine::kZero);
  }
  player.Restart();
  player.Step();
  EXPECT_EQ(Placed().ChildCount(), kPieces);
}

TEST_F(BuildingTest, BadRecordsAreKeptButNotBuilt) {
  for (const char* name : {"../UIPanel/MenuPanel", "Manager", "B_Rail_Lv2", "", "Wall_Wood", "B_Bed"}) {
    auto& record = *Records().emplace_back(std::make_shared<BuildData>());
    record.name = name;
    record.SetPlace(kYard, engine::kZero);
  }
  Records()[4]->posX = 1e300;
  Restart();
  EXPECT_THAT(Records(), SizeIs(6));
  ASSERT_EQ(Placed().ChildCount(), 1);
  EXPECT_EQ(Placed().Child(0).Name(), "B_Bed");
}

}  // namespace
}  // namespace game
