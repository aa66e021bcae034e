#include <ranges>

#include "creatures/bosses/boss_ai.h"
#include "engine/platform/platform.h"
#include "engine/render/armature.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/camera/see_through.h"
#include "world/props/prop3d.h"
#include "world/world_test.h"

namespace game {
namespace {

using engine::TouchPhase;
using MovementTest = WorldTest;

TEST_F(MovementTest, TheThumbsDistanceSetsGaitAndSpeedAwayFromTheCamera) {
  Rig().CameraPivot->SetEuler({0, 180, 0});
  for (const auto& [pull, gait] :
       {std::pair(30.0F, PlayerState::Walk), {35, PlayerState::Run}, {65, PlayerState::Run}}) {
    PullStick({0, pull});
    EXPECT_EQ(ThePlayer().currentState, gait) << pull;
    EXPECT_NEAR(WayMadeIn(0.5).z, -2 * pull / 65, 0.1F) << pull;
    ReleaseStick();
    EXPECT_LT(glm::length(WayMadeIn(0.2)), 0.01F);
    EXPECT_EQ(ThePlayer().currentState, PlayerState::Idle);
  }
}

// However far the thumb goes, a mount's feet keep their place: a cycle of its clip covers the same ground, ridden
// or following.
TEST_F(MovementTest, AMountsStrideIsTheSameAtEveryPullAndWhenItFollows) {
  MountAI& wolf = Tame(Z_Wolf);
  player.Wait(0.5);
  MountCtrl& riding = Ride(wolf);
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.isRide; }, 3));
  const Node& body = wolf.GetNode();
  const auto metresPerCycle = [&](float pull) {
    PullStick({0, pull});
    player.Wait(0.6);
    const Vec3 from = body.Position();
    const float start = wolf.anim->Progress();
    player.Wait(1);
    const float cycles = wolf.anim->Progress() - start;
    ReleaseStick();
    player.Wait(0.3);
    return glm::length(engine::Flat(body.Position() - from)) / cycles;
  };
  float back = 1;
  std::vector<float> strides;
  for (const auto& [slow, fast] : {std::pair(14.0F, 30.0F), {36, 65}}) {
    const float stride = metresPerCycle(back * slow);
    strides.push_back(metresPerCycle(-back * fast));
    back = -back;
    EXPECT_NEAR(strides.back(), stride, stride / 10) << "pulled " << slow << " and " << fast;
  }

  riding.InitRideState();
  ASSERT_TRUE(player.WaitUntil([&] { return !wolf.isRide; }, 3));
  PullStick({0, 65});
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.anim->CurrentState() == "Run_1"; }, 3));
  player.Wait(0.5);
  const Vec3 from = body.Position();
  const float start = wolf.anim->Progress();
  player.Wait(1);
  const float cycles = wolf.anim->Progress() - start;
  EXPECT_EQ(wolf.anim->CurrentState(), "Run_1");
  EXPECT_NEAR(glm::length(engine::Flat(body.Position() - from)) / cycles, strides.back(), strides.back() / 10)
      << "following";
}

// Under the rider, a foot on the ground keeps its place: while it bears the body, it moves back under it as fast as
// the body goes forward, at a walk and at a run. The tips are where each leg meets the ground in the resting model.
TEST_F(MovementTest, ARiddenMountsFeetKeepTheirPlaceOnTheGround) {
  struct Foot {
    const char* bone;
    Vec3 tip;
  };
  const struct {
    PropID kind;
    std::vector<Foot> feet;
  } cases[] = {
      {Z_Wolf, {{"forePaw_l", {-0.2F, 0, 0.36F}}}},
      {Z_Charmander, {{"forePaw_l", {-0.42F, 0, 0.42F}}, {"hindPaw_l", {-0.42F, 0, -0.45F}}}},
      {Z_CrabMonster, {{"legA_l", {-1.22F, 0, 0.28F}}, {"legC_l", {-1.02F, 0, -0.78F}}}},
      {Z_Sting, {{"legA_l", {-0.98F, 0, 0.58F}}, {"legC_l", {-0.98F, 0, -0.62F}}}},
  };
  constexpr int kFrames = 120;
  // A foot bears the body while it is in the lowest fifth of its lift.
  constexpr float kBearingShare = 0.2F;
  for (const auto& [kind, feet] : cases) {
    MountAI& mount = Tame(kind);
    player.Wait(0.5);
    MountCtrl& riding = Ride(mount);
    ASSERT_TRUE(player.WaitUntil([&] { return mount.isRide; }, 3));
    auto& armature = *mount.GetNode().GetInChildren<engine::Armature>();
    const auto& skeleton = armature.GetSkeleton();
    const float scale = armature.GetNode().WorldScale().z;
    for (const float pull : {25.0F, 65.0F}) {
      SCOPED_TRACE(fmt::format("{} pulled {}", PropName(kind), pull));
      PullStick({0, pull});
      player.Wait(0.8);
      float footSpeeds = 0;
      float bodySpeeds = 0;
      for (const Foot& foot : feet) {
        const int bone = skeleton.IndexOf(foot.bone);
        ASSERT_GE(bone, 0) << foot.bone;
        const Vec3 offset = foot.tip - skeleton.bones[bone].position;
        std::vector<Vec3> tips;
        const Vec3 from = mount.GetNode().Position();
        for (int frame = 0; frame < kFrames; ++frame) {
          player.Step();
          tips.push_back(Vec3(armature.BoneMatrices()[bone] * engine::Vec4(offset, 1)) * scale);
        }
        bodySpeeds += glm::length(engine::Flat(mount.GetNode().Position() - from)) / (kFrames / 60.0F);
        const auto [low, high] = std::ranges::minmax(tips | std::views::transform([](Vec3 tip) { return tip.y; }));
        const float bearing = low + kBearingShare * (high - low);
        float back = 0;
        int frames = 0;
        for (std::size_t i = 1; i < tips.size(); ++i) {
          if (tips[i].y > bearing || tips[i - 1].y > bearing) continue;
          back += tips[i - 1].z - tips[i].z;
          ++frames;
        }
        ASSERT_GT(frames, 0) << foot.bone;
        footSpeeds += back / static_cast<float>(frames) * 60;
      }
      const float bodySpeed = bodySpeeds / static_cast<float>(feet.size());
      EXPECT_NEAR(footSpeeds / static_cast<float>(feet.size()), bodySpeed, bodySpeed / 10);
      ReleaseStick();
      player.Wait(0.5);
    }
    riding.InitRideState();
    player.Wait(1);
  }
}

// A big follower never hides what the player aims at, nor the player himself.
TEST_F(MovementTest, AFollowerThatTheCameraLooksThroughFadesUntilItIsOutOfTheWay) {
  MountAI& shadow = Tame(Z_Shadow);
  ASSERT_TRUE(player.WaitUntil([&] { return shadow.IsFollower() && shadow.MountAIState == MountAIState::Idle; }, 20));
  const auto& look = *ModelOf(shadow.GetNode()).Require<engine::MeshRenderer>().Materials().front();
  const Node& hero = ThePlayer().GetNode();
  const Vec3 ahead = hero.Position() + hero.Forward() * 3.0F;
  const Vec3 aside = hero.Position() + hero.Right() * 2.6F;
  const Vec3 behind = hero.Position() - hero.Forward() * 1.8F;
  // Touching him, yet taller than he is: whole, it would hide him.
  const Vec3 atHisBack = hero.Position() - hero.Forward() * 1.2F;
  // Off the line to the player, yet close enough to the camera to fill the picture.
  const Vec3 byTheCamera = hero.Position() - hero.Forward() * 3.5F + hero.Right() * 1.8F;
  for (const auto& [view, place, fades] : {std::tuple(ViewState::AtkHalf, ahead, true),
                                           {ViewState::AtkHalf, aside, false},
                                           {ViewState::Overall, ahead, false},
                                           {ViewState::Overall, behind, true},
                                           {ViewState::Overall, atHisBack, true},
                                           {ViewState::Overall, byTheCamera, true}}) {
    Rig().SwitchCameraView(view);
    shadow.navMeshAgent->Warp(place);
    player.Wait(0.5);
    EXPECT_EQ(look.color.a < 1, fades) << "view " << static_cast<int>(view) << " at " << place.x << ", " << place.z;
    // Its label would otherwise float over the player's head.
    EXPECT_EQ(shadow.hpPanel->IsActiveSelf(), !fades);
  }
  MountCtrl& riding = Ride(shadow);
  player.Wait(0.5);
  EXPECT_EQ(look.color.a, 1) << "ridden";
  riding.InitRideState();
}

TEST_F(MovementTest, StickCameraAndButtonWorkAtOnce) {
  PullStick({0, -70});
  player.Touch(TouchPhase::Began, 1, {640, 400});
  player.Touch(TouchPhase::Moved, 1, {660, 400});
  player.Touch(TouchPhase::Began, 2, playtest::CenterOf(*player.Find("atk_bt")));
  const float yaw = Rig().CameraPivot->Euler().y;
  player.Touch(TouchPhase::Moved, 1, {760, 400});
  EXPECT_GT(Rig().CameraPivot->Euler().y, yaw + 10);
  EXPECT_GT(glm::length(WayMadeIn(0.25)), 0.9F);
  EXPECT_EQ(ThePlayer().currentState, PlayerState::Atk);
}

// A sideways drag turns the view about the upright, however far it is tilted and however fast the finger: it neither
// tilts nor leans the view, as a turn about the pivot's own tilted vertical would on a fast flick.
TEST_F(MovementTest, ASidewaysDragOnlyTurnsTheView) {
  for (const float pitch : {0.0F, 30.0F, -35.0F, 60.0F}) {
    Rig().CameraPivot->SetLocalEuler({pitch, 0, 0});
    player.Touch(TouchPhase::Began, 1, {640, 400});
    player.Touch(TouchPhase::Moved, 1, {1000, 400});
    player.Touch(TouchPhase::Ended, 1, {1000, 400});
    const Node& pivot = *Rig().CameraPivot;
    EXPECT_NEAR(CameraControls::GetInpectorEulers(pivot).x, pitch, 0.5F) << pitch;
    EXPECT_NEAR(pivot.Right().y, 0, 1e-4F) << "leaning at " << pitch;
    EXPECT_GT(std::abs(engine::DeltaAngle(0, pivot.LocalEuler().y)), 40) << pitch;
  }
}

// A drag across half the screen's width turns the view a quarter turn, on a wide screen, a narrow one and a phone's.
TEST_F(MovementTest, ADragAcrossHalfTheScreenTurnsTheViewAQuarter) {
  for (const engine::IVec2& size : {engine::IVec2{1280, 720}, {2520, 1080}, {2400, 1080}}) {
    engine::Platform::Current().SetScreenSize(size);
    player.Step();
    Rig().CameraPivot->SetLocalEuler({0, 0, 0});
    const float width = static_cast<float>(size.x);
    const float height = static_cast<float>(size.y) * 0.55F;
    player.Touch(TouchPhase::Began, 1, {width * 0.45F, height});
    for (int step = 1; step <= 25; ++step) {
      player.Touch(TouchPhase::Moved, 1, {width * (0.45F + 0.02F * static_cast<float>(step)), height});
    }
    player.Touch(TouchPhase::Ended, 1, {width * 0.95F, height});
    EXPECT_NEAR(engine::DeltaAngle(0, Rig().CameraPivot->LocalEuler().y), 90, 8) << size.x << "x" << size.y;
  }
}

// A fainted creature and a boss are as solid as a rock to him: walking into one, he cannot shove it away, even where
// he comes nearer than a standing wild creature would let him.
TEST_F(MovementTest, AFaintedCreatureOrABossHoldsItsGroundAgainstHim) {
  for (const PropID kind : {Z_Bat, Z_BatLord, Z_BlackKnight}) {
    EnemyAI& body = Place(kind, {0, 0, 4});
    player.Step();
    if (body.GetNode().Get<BossAI>()) {
      body.SetEnabled(false);
    } else {
      body.SetHp(-body.hp);
      ASSERT_TRUE(body.isDying);
    }
    player.Wait(1);
    const Vec3 place = body.GetNode().Position();
    PutPlayerAt(place - Vec3(0, 0, body.navMeshAgent->radius + 0.2F));
    PullStick({0, 70});
    player.Wait(0.5);
    ReleaseStick();
    EXPECT_LT(glm::distance(body.GetNode().Position(), place), 0.05F) << PropName(kind);
    body.GetNode().DestroyNow();
  }
}

TEST_F(MovementTest, WhileAimingHeStrafesAndFacesAsTheCameraDoes) {
  Rig().SwitchCameraView(ViewState::AtkHalf);
  PullStick({90, 0});
  EXPECT_NEAR(WayMadeIn(0.5).x, 0.9F * 2, 0.1F);
  EXPECT_GT(ThePlayer().GetNode().Forward().z, 0.99F);
}

TEST_F(MovementTest, ARollCarriesDodgesAndNeedsTenStamina) {
  PlayerCtrl& hero = ThePlayer();
  hero.rollValue = 10;
  hero.Roll();
  EXPECT_EQ(hero.rollValue, -20);
  hero.SetHp(-50, true);
  EXPECT_EQ(HpLost(), 0);
  EXPECT_GT(WayMadeIn(0.8).z, 3);

  hero.Roll();
  EXPECT_FALSE(hero.IsRolling());
  EXPECT_THAT(Toasts(), testing::Contains("当前体力不足，无法进行翻滚"));
}

TEST_F(MovementTest, NoMashingOfButtonsLeavesHimLockedOrInvulnerable) {
  PlayerCtrl& hero = ThePlayer();
  engine::Random random(7);
  for (const PropID weapon : {W_Fist, W_Wood_Spear, W_Hand_Gun, W_Small_RPG}) {
    Equip(weapon);
    for (int round = 0; round < 8; ++round) {
      PullStick({0, round % 2 * -70});
      for (int press = 0; press < 12; ++press) {
        PutPlayerAt(yard);
        hero.rollValue = PlayerCtrl::kFullStamina;
        const int action = random.Int(0, 3);
        action == 0 ? hero.Roll() : action == 1 ? hero.Atk() : hero.SetHp(-1, true);
        player.Wait(random.Int(0, 8) * 0.05);
      }
      ReleaseStick();
      ASSERT_TRUE(
          player.WaitUntil([&] { return !hero.isWaitAnimFinish && !hero.IsRolling() && hero.joystick->isMove; }, 2))
          << PropName(weapon) << " in round " << round;
    }
  }
}

TEST_F(MovementTest, ARollCutShortByAnotherClipEnds) {
  ThePlayer().Roll();
  player.Wait(0.2);
  ThePlayer().animator->Play("Hit", AnimLayer::Anim_AllBody);
  player.Wait(0.6);
  EXPECT_FALSE(ThePlayer().IsRolling());
  EXPECT_LT(glm::length(WayMadeIn(0.2)), 0.01F);
}

TEST_F(MovementTest, ARiderDoesNotRoll) {
  Ride(Tame(Z_Wolf));
  ThePlayer().Roll();
  player.Wait(1);
  EXPECT_TRUE(ThePlayer().IsRiding());
  EXPECT_EQ(ThePlayer().rollValue, PlayerCtrl::kFullStamina);
}

// A tree, the camp's tent, a building or a cave's crystals between the camera and the player fade rather than hiding
// him, and come back once the way is clear. Neither the tent's cloth nor a crystal is a wall: the camera stays back
// rather than closing in on the player.
TEST_F(MovementTest, WhatStandsBetweenTheCameraAndThePlayerFades) {
  const Node& camera = Rig().GetNode();
  const struct {
    const char* what;
    const char* yaml;
    Vec3 offset;
    bool fades;
    /// So near the camera that it would fill the view at a tree's faintness.
    bool isAtTheCamera = false;
  } cases[] = {
      {"a birch behind him", "{extends: Prop/D_Birch_Tree}", {0, 0, -2}, true},
      {"a birch just before the camera", "{extends: Prop/D_Birch_Tree}", {0, 0, -3}, true, true},
      {"a birch beside him", "{extends: Prop/D_Birch_Tree}", {3, 0, -2}, false},
      // Its crown's box spans the line of sight; its trunk and leaves do not.
      {"a birch beside the camera's way", "{extends: Prop/D_Birch_Tree}", {1, 0, -1.5F}, false},
      {"a birch whose crown spreads over him", "{extends: Prop/D_Birch_Tree}", {0.9F, 0, 0.6F}, false},
      {"the tent round the camera",
       "{extends: Island/Shelter, MeshRenderer: {model: Models/Scenery/shelter}}",
       {0, 0, -2.6F},
       true},
      {"a furnace behind him", "{extends: Building/B_Furnace}", {0, 0, -2.4F}, true},
      // Lower than the lines to his head and middle, it stands over all of him but his shoulders.
      {"a workbench just behind him", "{extends: Building/B_WorkBench}", {0, 0, -1.4F}, true},
      {"a crystal cluster behind him",
       "{extends: Scene/Crystals, MeshRenderer: {model: Models/Scenery/crystals}}",
       {0, 0, -2.2F},
       true},
  };
  for (const auto& [what, yaml, offset, fades, isAtTheCamera] : cases) {
    SCOPED_TRACE(what);
    Node& thing = Make(yaml, offset);
    player.Wait(1);
    const auto& look = *thing.Require<engine::MeshRenderer>().Materials().front();
    EXPECT_EQ(look.color.a < 1, fades);
    EXPECT_EQ(look.color.a < 0.2F, isAtTheCamera);
    EXPECT_EQ(thing.Require<SeeThrough>().IsFaded(), fades);
    EXPECT_NEAR(glm::distance(camera.LocalPosition(), CameraControls::kFreeOffset), 0, 0.1F);
    thing.SetPosition(thing.Position() + Vec3(12, 0, 0));
    player.Wait(0.5);
    EXPECT_EQ(look.color.a, 1);
    thing.Destroy();
  }
}

// A felled crown that falls across the line of sight fades the tree once and brings it back once, when it lies clear,
// rather than flickering as it leaves the line and crosses it again.
TEST_F(MovementTest, ATreeFelledInTheCamerasWayFadesWithoutFlickering) {
  constexpr int kFrames = 600;
  for (const Vec3& offset : {Vec3(0, 0, -2), Vec3(0.2F, 0, -1.6F), Vec3(-0.15F, 0, -2.5F)}) {
    SCOPED_TRACE(fmt::format("a birch at ({}, {})", offset.x, offset.z));
    auto& tree = Make("{extends: Prop/D_Birch_Tree}", offset, Scene().prop3D).Require<Prop3D>();
    player.Wait(1);
    const auto& look = tree.GetNode().Require<SeeThrough>();
    ASSERT_TRUE(look.IsFaded());
    tree.HideProp();
    int changes = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const bool wasFaded = look.IsFaded();
      player.Step();
      changes += look.IsFaded() != wasFaded ? 1 : 0;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(look.IsFaded());
    tree.GetNode().DestroyNow();
    player.Wait(0.5);
  }
}

// Walking along the camp's tent towards the crates beside it, he is stopped at the mouth of the slot between the two,
// which is barely his width, by a face that he can back away from and slide along.
TEST_F(MovementTest, TheTentAndItsCratesLeaveNoSlotToBeCaughtIn) {
  const Vec3 tent{-1.65F, 0, 3.6F};
  Make("{extends: Island/Shelter, MeshRenderer: {model: Models/Scenery/shelter}}", tent);
  const struct {
    const char* way;
    engine::Vec2 pull;
  } cases[] = {{"back", {0, -70}}, {"back, leaning on the tent", {-35, -60}}, {"back, away from it", {35, -60}}};
  for (const auto& [way, pull] : cases) {
    SCOPED_TRACE(way);
    PutPlayerAt(yard);
    PullStick({0, 70});
    player.Wait(2);
    ReleaseStick();
    // The slot would begin half a metre short of the tent's middle.
    EXPECT_LT(PlayerPosition().z - yard.z - tent.z, -0.5F);
    PullStick(pull);
    const float made = glm::length(WayMadeIn(0.6));
    ReleaseStick();
    EXPECT_GT(made, 1.2F);
  }
}

// Backed against a wall, the camera is pulled in to his head: he fades rather than filling the picture with his hat,
// and is whole again once the camera is back.
TEST_F(MovementTest, ACameraPulledInToHisHeadFadesHim) {
  const auto& look = *ThePlayer().GetNode().Find("body")->Require<engine::MeshRenderer>().Materials().front();
  Node& wall = Make("{BoxCollider: {size: [8, 8, 0.2]}}", {0, 0, -0.7F});
  player.Wait(0.5);
  EXPECT_LT(look.color.a, 0.2F);
  wall.SetPosition({0, 0, -2.5F});
  player.Wait(1);
  EXPECT_EQ(look.color.a, 1);

  // Faded, and then on a mount, which the camera follows instead, he is whole again.
  wall.SetPosition(ThePlayer().GetNode().Position() - ThePlayer().GetNode().Forward() * 0.7F);
  player.Wait(0.5);
  ASSERT_LT(look.color.a, 0.2F);
  Ride(Tame(Z_Wolf));
  player.Wait(1);
  EXPECT_EQ(look.color.a, 1);
  wall.Destroy();
}

TEST_F(MovementTest, TheCameraStaysInFrontOfWallsAndAboveTheGround) {
  const Node& camera = Rig().GetNode();
  Node& wall = Make("{BoxCollider: {size: [8, 8, 0.2]}}", {0, 0, -2});
  player.Wait(0.05);
  EXPECT_GT(camera.Position().z, wall.Position().z);
  wall.Destroy();
  player.Wait(1);
  EXPECT_NEAR(glm::distance(camera.LocalPosition(), CameraControls::kFreeOffset), 0, 0.05F);

  player.Touch(TouchPhase::Began, 0, {640, 100});
  for (int y = 140; y < 700; y += 40) {
    player.Touch(TouchPhase::Moved, 0, {640, static_cast<float>(y)});
    EXPECT_GT(camera.Position().y, yard.y + 0.15F) << y;
  }
  EXPECT_NEAR(CameraControls::GetInpectorEulers(*Rig().CameraPivot).x, -45, 5);
}

}  // namespace
}  // namespace game
