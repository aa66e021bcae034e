#include <algorithm>

#include "creature_test.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "world/camera/camera_controls.h"
#include "world/display/head_hp_panel.h"
#include "world/display/screen_room.h"
#include "world/player/move_joystick.h"

namespace game {
namespace {

using MountsTest = CreatureTest;
using RidingTest = CreatureTest;
using engine::TouchPhase;

const MountManager kMounts = MountManager::Instance();

TEST(MountWeakness, IsThirtyPercentOrLessExactly) {
  EXPECT_TRUE(MountManager::IsWeak(30, 100));
  EXPECT_FALSE(MountManager::IsWeak(31, 100));
  EXPECT_TRUE(MountManager::IsWeak(39, 130));
}

TEST_F(MountsTest, FollowsFightsAndWalksHomeToRest) {
  MountAI& wolf = Tame(Z_Wolf);
  const auto reaches = [&](MountAIState state) {
    return player.WaitUntil([&] { return wolf.MountAIState == state; }, 20);
  };
  ASSERT_TRUE(reaches(MountAIState::Idle));
  EXPECT_LT(wolf.GetDistanceWithTarget(DisUnit::M, ThePlayer().GetNode(), true), 4);

  EnemyAI& cub = Place(Z_CubsWolf, {-4, 0, 0});
  ThePlayer().optionalEnemys = {&cub};
  ASSERT_TRUE(player.WaitUntil([&] { return cub.isDying; }, 30));
  player.Wait(3);
  EXPECT_TRUE(cub.isDying);

  kMounts.MountRest(wolf.soloID);
  ASSERT_TRUE(reaches(MountAIState::Idle));
  EXPECT_EQ(wolf.currentOrder, Order::Stay);
  EXPECT_LT(glm::length(wolf.GetNode().LocalPosition()), 1);
  EXPECT_TRUE(Progress().CurrentMounts.empty() && ThePlayer().followList.empty());
}

// A pet beside him offers 休息 and 骑乘, except while he carries a building: then only the building's own buttons stand
// by the put-down button, however the pet moves about him, and its buttons come back when he leaves that view.
TEST_F(MountsTest, ANearPetsButtonsWaitWhileHeCarriesABuilding) {
  MountAI& wolf = Tame(Z_Wolf);
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.MountAIState == MountAIState::Idle; }, 20));
  wolf.navMeshAgent->Warp(ThePlayer().GetNode().Position() + engine::kRight);
  const auto petButtons = [&] {
    return player.IsActive("GamePanel/exitFollow_bt") || player.IsActive("GamePanel/ride_bt");
  };
  ASSERT_TRUE(player.WaitUntil(petButtons, 2));
  CameraControls& camera = *ThePlayer().cameraContrlos;
  camera.SwitchCameraView(ViewState::BulidingHalf);
  player.Wait(0.1);
  EXPECT_FALSE(petButtons());
  wolf.navMeshAgent->Warp(ThePlayer().GetNode().Position() + engine::kRight * 8.0F);
  player.Wait(0.5);
  wolf.navMeshAgent->Warp(ThePlayer().GetNode().Position() + engine::kRight);
  player.Wait(0.5);
  EXPECT_FALSE(petButtons());
  camera.SwitchCameraView(ViewState::Overall);
  EXPECT_TRUE(player.WaitUntil(petButtons, 1));
}

// A steed beside him offers 骑乘 however a flying pet comes and goes about him, and once the steed is gone the flyer's
// 休息 stays.
TEST_F(MountsTest, ASteedInReachKeepsItsRideButtonWhileAFlyerComesAndGoes) {
  MountAI& bat = Tame(Z_Bat);
  MountAI& crab = Tame(Z_CrabMonster);
  const engine::Vec3 here = ThePlayer().GetNode().Position();
  const auto putAt = [&](MountAI& pet, float metres) {
    pet.navMeshAgent->Warp(here + engine::kRight * metres);
    player.Wait(0.3);
  };
  putAt(crab, 1);
  putAt(bat, -1);
  EXPECT_TRUE(player.IsActive("GamePanel/ride_bt"));
  putAt(bat, -12);
  putAt(bat, -1);
  EXPECT_TRUE(player.IsActive("GamePanel/ride_bt"));
  putAt(crab, 12);
  EXPECT_FALSE(player.IsActive("GamePanel/ride_bt"));
  EXPECT_TRUE(player.IsActive("GamePanel/exitFollow_bt"));
}

TEST_F(MountsTest, AFollowerComesToRestJustBeyondItsWholeReachWithoutFlitting) {
  for (const PropID kind : {Z_Wolf, Z_Bumble, Z_FaerieDragon}) {
    SCOPED_TRACE(PropName(kind));
    MountAI& mount = Tame(kind);
    player.Wait(3);
    PutPlayerAt(yard + Vec3(0, 0, -25));
    int changes = 0;
    MountAIState last = mount.MountAIState;
    for (int frame = 0; frame < 60 * 20; ++frame) {
      player.Step();
      changes += std::exchange(last, mount.MountAIState) != mount.MountAIState;
    }
    EXPECT_EQ(mount.MountAIState, MountAIState::Idle);
    EXPECT_LE(changes, 2);
    const float distance = mount.GetDistanceWithTarget(DisUnit::CM, ThePlayer().GetNode(), true);
    EXPECT_GT(distance, mount.atkDis);
    EXPECT_LT(distance, mount.atkDis + 200);
    kMounts.MountRest(mount.soloID);
    PutPlayerAt(yard);
  }
}

TEST_F(MountsTest, EveryKindOfFollowerLandsItsBlows) {
  for (int id = static_cast<int>(Z_CubsWolf); id <= static_cast<int>(Z_Wolf); ++id) {
    MountAI& mount = Tame(static_cast<PropID>(id));
    player.Wait(3);
    EnemyAI& prey = Place(Z_ChestMonster, {-4, 0, 0});
    ThePlayer().optionalEnemys = {&prey};
    EXPECT_TRUE(player.WaitUntil([&] { return prey.hp < prey.maxHp; }, 10)) << PropName(mount.prop);
    prey.GetNode().DestroyNow();
    kMounts.MountRest(mount.soloID);
    kMounts.RemoveMount(Progress().MountSaveDataList.back());
    player.Step();
  }
}

TEST_F(MountsTest, AFollowerWhoseTargetVanishesMidAttackFollowsAgain) {
  for (const PropID kind : {Z_Wolf, Z_Toadstool}) {
    MountAI& mount = Tame(kind);
    mount.navMeshAgent->Warp(yard + engine::kRight);
    EnemyAI& prey = Place(Z_ChestMonster, {-4, 0, 0});
    ThePlayer().optionalEnemys = {&prey};
    ASSERT_TRUE(player.WaitUntil([&] { return mount.isAttack; }, 10)) << PropName(kind);
    prey.GetNode().DestroyNow();
    mount.AttackEvent();
    mount.Shot();
    EXPECT_TRUE(player.WaitUntil([&] { return mount.MountAIState == MountAIState::Idle; }, 10));
    EXPECT_TRUE(mount.canShowHurt);
    kMounts.MountRest(mount.soloID);
  }
}

TEST_F(MountsTest, AMountsBarAndItsTrailShowTheBluePicture) {
  const auto sprites = [](const engine::Node& panel) {
    return std::pair(panel.Require<engine::ui::Image>("bar/value").sprite,
                     panel.Require<engine::ui::Image>("bar/trail").sprite);
  };
  const auto blue = engine::Sprite::Find("Kit/bar_fill_blue");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(sprites(*Tame(Z_Wolf).hpPanel), std::pair(blue, blue));
  const auto [bar, trail] = sprites(Place(Z_CubsWolf, {-4, 0, 0}).hpPanel->GetNode());
  EXPECT_NE(bar, blue);
  EXPECT_NE(trail, blue);
}

// A flying follower at the player's shoulder, its wing reaching into the line of sight, stays whole; one between the
// camera and the player fades, and one beyond him does not. One that hovers before his face, touching him as it does
// in a fight, stays whole too: faded, it would be a ghost within him.
TEST_F(MountsTest, OnlyAFollowerNearerTheCameraThanThePlayerIsInTheWay) {
  MountAI& bat = Tame(Z_Bat);
  player.Wait(1);
  bat.navMeshAgent->SetEnabled(false);
  const engine::Node& rig = ThePlayer().cameraContrlos->GetNode();
  const Vec3 eye = rig.Position();
  const Vec3 head = ThePlayer().cameraContrlos->CameraPivot->Position();
  const Vec3 toHead = head - eye;
  const Vec3 middle = BodySize(bat.GetNode()) / 2.0F;
  struct Case {
    std::string_view where;
    Vec3 at;
    bool isInTheWay;
  };
  for (const Case& c : {Case{"at his shoulder", head + rig.Right() * 0.6F, false},
                        Case{"between", eye + toHead * 0.5F, true}, Case{"beyond him", head + toHead * 0.5F, false},
                        Case{"before his face", head - glm::normalize(toHead) * 1.0F, false}}) {
    SCOPED_TRACE(c.where);
    // Its wings spread across the view.
    bat.GetNode().SetEuler({0, rig.Euler().y, 0});
    bat.GetNode().SetPosition(c.at - Vec3(0, middle.y, 0));
    EXPECT_EQ(bat.IsInTheCamerasWay(), c.isInTheWay);
  }
}

// A follower near the camera, wherever it hovers there, would fill the view: it fades like one in the way, however
// far it is from the line of sight to the player. Further out, beside that line, it stays whole.
TEST_F(MountsTest, AFollowerThatWouldFillTheViewFades) {
  MountAI& bat = Tame(Z_Bat);
  player.Wait(1);
  bat.navMeshAgent->SetEnabled(false);
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Node& rig = ThePlayer().cameraContrlos->GetNode();
  const Vec3 middle = BodySize(bat.GetNode()) / 2.0F;
  const engine::Vec2 screen = engine::ScreenSize();
  struct Case {
    std::string_view where;
    /// Metres to the camera's right, up and ahead.
    Vec3 at;
    bool fades;
  };
  for (const Case& c : {Case{"just before the camera, to the right", {0.9F, 0, 1.2F}, true},
                        Case{"just before the camera, high on the left", {-0.9F, 0.4F, 1.1F}, true},
                        Case{"over the camera's shoulder", {0.7F, 0.5F, 0.8F}, true},
                        Case{"two metres ahead, to the side", {1.4F, 0, 2.0F}, false},
                        Case{"far ahead, to the side", {3, 0, 6}, false}}) {
    SCOPED_TRACE(c.where);
    bat.GetNode().SetEuler({0, rig.Euler().y, 0});
    const Vec3 at = rig.Position() + rig.Right() * c.at.x + rig.Up() * c.at.y + rig.Forward() * c.at.z;
    bat.GetNode().SetPosition(at - Vec3(0, middle.y, 0));
    EXPECT_EQ(bat.IsInTheCamerasWay(), c.fades);
    // Faded as far as a tree in the way, it would still darken all the view.
    player.Wait(0.5);
    const auto& skin = *bat.GetNode().GetAllInChildren<engine::SkinnedMeshRenderer>().front()->Materials().front();
    EXPECT_LT(skin.color.a, c.fades ? 0.2F : 1.01F);
    EXPECT_GT(skin.color.a, c.fades ? 0.05F : 0.99F);
    // Whole, it leaves most of the picture to be seen.
    const auto seen = ScreenBoxOfBody(bat.GetNode(), camera);
    if (c.fades || !seen) continue;
    const engine::Vec2 size =
        glm::max(glm::min(seen->max, screen) - glm::max(seen->min, engine::Vec2(0)), engine::Vec2(0));
    EXPECT_LT(size.x * size.y, 0.2F * screen.x * screen.y);
  }
}

// A flying follower, sent out before a restart, flies up again from where the restart puts it, behind the player, and
// settles beside him a little above his hat, where the camera behind him shows it whole: not over the top of the view,
// nor between him and the camera, where the view turning round him may leave it.
TEST_F(MountsTest, AFlyingFollowerHoversInViewBesideThePlayerAfterARestartToo) {
  Tame(Z_Bat);
  player.Restart();
  player.Wait(0.5);
  ASSERT_EQ(ThePlayer().followList.size(), 1U);
  MountAI& bat = *ThePlayer().followList[0];
  ASSERT_GT(bat.GetDistanceWithTarget(DisUnit::M, ThePlayer().GetNode(), true), 8);
  ASSERT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Idle; }, 20));
  player.Wait(2);
  EXPECT_EQ(bat.MountAIState, MountAIState::Idle);
  const float head = ThePlayer().cameraContrlos->CameraPivot->Position().y - yard.y;
  const float hover = bat.GetNode().Position().y - yard.y;
  EXPECT_GT(hover, head);
  EXPECT_LT(hover, head + 1);
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::Vec2 screen = engine::ScreenSize();
  const auto seen = ScreenBoxOfBody(bat.GetNode(), camera);
  ASSERT_TRUE(seen);
  EXPECT_GT(seen->min.x, 0);
  EXPECT_LT(seen->max.x, screen.x);
  EXPECT_LT(seen->max.y, 0.8F * screen.y);

  // The view turns round him until the idle flyer hovers a little nearer the camera than he is: it moves out to his
  // side again.
  const Vec3 eye = ThePlayer().cameraContrlos->GetNode().Position();
  const auto nearerTheCamera = [&] {
    const Vec3 ahead = glm::normalize(engine::Flat(engine::Camera::Main()->GetNode().Forward()));
    return -glm::dot(engine::Flat(bat.GetNode().Position() - PlayerPosition()), ahead);
  };
  bat.navMeshAgent->Warp(PlayerPosition() + glm::normalize(engine::Flat(eye - PlayerPosition())) * 1.2F);
  player.Step();
  ASSERT_GT(nearerTheCamera(), 1);
  EXPECT_TRUE(player.WaitUntil([&] { return nearerTheCamera() < 0.5F; }, 5));
  EXPECT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Idle; }, 10));
  EXPECT_LT(nearerTheCamera(), 0.5F);

  // Turned across the view, he has his own right toward the camera: the flyer follows to his side all the same.
  PutPlayerAt(PlayerPosition() + Vec3(8, 0, 0));
  ThePlayer().GetNode().SetEuler({0, 90, 0});
  player.Step();
  ASSERT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Follow; }, 3));
  ASSERT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Idle; }, 10));
  player.Wait(2);
  EXPECT_LT(nearerTheCamera(), 0.5F);
}

// Wherever the player walks and stops, a flying follower settles ahead of him and to his right as the camera sees
// him: whole in the view and not faded. Left where it had stopped, it hung half out of the view on the side that he
// walked away from.
TEST_F(MountsTest, AFlyingFollowerSettlesInViewWhereverThePlayerWalks) {
  MountAI& bat = Tame(Z_Bat);
  ASSERT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Idle; }, 20));
  const engine::Vec2 stick = playtest::CenterOf(*player.Find("GamePanel/Joystick"));
  const engine::Vec2 screen = engine::ScreenSize();
  struct Case {
    std::string_view way;
    engine::Vec2 push;
  };
  for (const Case& c : {Case{"to the right", {90, 0}}, Case{"to the left", {-90, 0}},
                        Case{"toward the camera", {0, -90}}, Case{"away", {0, 90}}}) {
    SCOPED_TRACE(c.way);
    const Vec3 start = PlayerPosition();
    player.Touch(TouchPhase::Began, 1, stick);
    player.Touch(TouchPhase::Moved, 1, stick + c.push);
    player.Wait(2.5);
    player.Touch(TouchPhase::Ended, 1, stick + c.push);
    ASSERT_GT(glm::length(engine::Flat(PlayerPosition() - start)), 4);
    EXPECT_TRUE(player.WaitUntil([&] { return bat.MountAIState == MountAIState::Idle; }, 10));
    player.Wait(1);
    EXPECT_FALSE(bat.IsInTheCamerasWay());
    const auto seen = ScreenBoxOfBody(bat.GetNode(), *engine::Camera::Main());
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->min.x, screen.x / 2);
    EXPECT_LT(seen->max.x, screen.x);
    EXPECT_LT(seen->max.y, screen.y);
  }
}

// A flying follower that comes to the player's fight from his left, or from far behind him, or while he has turned
// across the view, strikes from beside him as the camera sees him: hovering before his face, it would hide his head,
// and between him and the camera it would fill the view.
TEST_F(MountsTest, AFlyingFollowerStrikesFromBesideThePlayerNotBeforeHisFace) {
  MountAI& bat = Tame(Z_Bat);
  player.Wait(3);
  struct Case {
    Vec3 from;
    float facing;
    Vec3 foe;
  };
  for (const Case& c :
       {Case{{-3, 0, 0}, 0, {0, 0, 2}}, Case{{0, 0, -10}, 0, {0, 0, 2}}, Case{{0, 0, -6}, 90, {2, 0, 0}}}) {
    SCOPED_TRACE(fmt::format("from {}, {}, facing {}", c.from.x, c.from.z, c.facing));
    ThePlayer().GetNode().SetEuler({0, c.facing, 0});
    bat.navMeshAgent->Warp(yard + c.from);
    EnemyAI& cub = Place(Z_CubsWolf, c.foe);
    player.Step();
    // It stands where it is and takes what comes.
    cub.SetEnabled(false);
    cub.navMeshAgent->SetEnabled(false);
    cub.hp = cub.maxHp = 1000;
    ThePlayer().optionalEnemys = {&cub};
    int framesInTheWay = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
      player.Step();
      const auto seen = ScreenBoxOfBody(bat.GetNode(), *engine::Camera::Main());
      const Vec3 head = engine::Camera::Main()->WorldToScreen(ThePlayer().cameraContrlos->CameraPivot->Position());
      const float nearerTheCamera =
          -glm::dot(engine::Flat(bat.GetNode().Position() - PlayerPosition()),
                    glm::normalize(engine::Flat(engine::Camera::Main()->GetNode().Forward())));
      framesInTheWay += bat.MountAIState == MountAIState::Attack &&
                        (nearerTheCamera > 0.5F || (seen && seen->Contains(engine::Vec2(head))));
    }
    EXPECT_LT(cub.hp, cub.maxHp);
    EXPECT_EQ(framesInTheWay, 0);
    ThePlayer().optionalEnemys.clear();
    cub.GetNode().DestroyNow();
    player.Wait(1);
  }
}

TEST_F(MountsTest, AnUpgradeIsRefusedFromLevelThree) {
  for (const auto& [level, toast] : {std::pair{2, "进化成功"}, {3, "已达到最高等级"}}) {
    const MountSaveData mount(Z_Wolf, 1, level, "wolf");
    kMounts.MountUpgrade(mount);
    EXPECT_THAT(Toasts(), testing::Contains(toast));
    player.Wait(4);
  }
}

TEST_F(MountsTest, SortingTheMountsOutLeavesThemAsTheyAre) {
  const MountAI& wolf = Tame(Z_Wolf);
  const MountAI& bat = Tame(Z_Bat);
  auto& out = Progress().CurrentMounts;
  std::ranges::reverse(out);
  kMounts.SoftCurrentMounts();
  ASSERT_EQ(out.size(), 2U);
  EXPECT_EQ(out[0]->soleID, bat.soloID);
  EXPECT_EQ(out[1]->soleID, wolf.soloID);
}

TEST_F(MountsTest, DiesAndGetsUpAtThirtyPercent) {
  MountAI& crab = Tame(Z_CrabMonster);
  crab.SetHp(-1000);
  EXPECT_EQ(Progress().MountSaveDataList[0]->hp, 0);
  crab.SetHp(crab.maxHp * 3 / 10 - 1);
  EXPECT_TRUE(crab.IsDead() && !crab.IsFollower());
  crab.SetHp(1);
  EXPECT_TRUE(!crab.IsDead() && crab.IsFollower());
}

TEST_F(MountsTest, ARestartSendsOutOnlyHealthyMountsThatHaveABody) {
  MountAI& wolf = Tame(Z_Wolf);
  wolf.SetHp(10 - wolf.maxHp);
  Tame(Z_Bat).SetHp(-30);
  Tame(Z_CrabMonster).SetHp(-10);
  auto& owned = Progress().MountSaveDataList;
  owned.push_back(std::make_shared<MountSaveData>(static_cast<PropID>(6999), 50, 1, "no row"));
  while (owned.size() < 10) kMounts.AddMount(Z_Egglet, true);
  Progress().CurrentMounts.insert(Progress().CurrentMounts.end(), {owned[3], owned[9]});
  player.Restart();
  player.Wait(0.5);

  EXPECT_EQ(Progress().MountSaveDataList.size(), 10U);
  ASSERT_EQ(Progress().CurrentMounts.size(), 1U);
  ASSERT_EQ(ThePlayer().followList.size(), 1U);
  MountAI& crab = *ThePlayer().followList[0];
  EXPECT_EQ(crab.hp, crab.maxHp - 10);

  // After a load the two lists hold separate copies.
  kMounts.SendOut(crab.soloID);
  crab.SetHp(-5);
  ASSERT_EQ(Progress().CurrentMounts.size(), 1U);
  EXPECT_EQ(Progress().CurrentMounts[0]->hp, crab.hp);
  EXPECT_EQ(Progress().MountSaveDataList[2]->hp, crab.hp);
}

TEST_F(MountsTest, AReleasedMountIsForgottenByThePlayerAndByItsAttacker) {
  MountAI& crab = Tame(Z_CrabMonster);
  crab.navMeshAgent->Warp(yard + engine::kRight);
  const EnemyAI& wolf = Place(Z_Wolf, {5, 0, 0});
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.isAttack; }, 5));
  ASSERT_EQ(wolf.attackTarget, &crab.GetNode());
  ASSERT_TRUE(ThePlayer().currentMount);

  kMounts.RemoveMount(Progress().MountSaveDataList[0]);
  EXPECT_FALSE(ThePlayer().currentMount);
  EXPECT_TRUE(ThePlayer().followList.empty());
  EXPECT_FALSE(player.IsActive("GamePanel/ride_bt"));
  EXPECT_TRUE(PlayerIsHurtWithin(6));
}

TEST_F(MountsTest, TheDebugKeyHurtsNoMountInANormalBuild) {
  const MountAI& crab = Tame(Z_CrabMonster);
  player.Key(engine::Key::Q, true);
  player.Wait(0.2);
  EXPECT_EQ(crab.hp, crab.maxHp);
}

TEST_F(RidingTest, AWeakMountCannotBeMountedButCanBeLeft) {
  MountAI& wolf = Tame(Z_Wolf);
  MountCtrl& riding = Ride(wolf);
  wolf.SetHp(10 - wolf.hp);
  ASSERT_TRUE(riding.isHurt);
  riding.InitRideState();
  EXPECT_FALSE(ThePlayer().IsRiding() || riding.isHurt);
  EXPECT_EQ(ThePlayer().joystick->tmSpeed, 4);
  riding.InitRideState();
  EXPECT_FALSE(wolf.isRide);
}

TEST_F(RidingTest, MountingWaitsForThePlayersOwnClip) {
  MountAI& wolf = Tame(Z_Wolf);
  ThePlayer().Atk();
  Ride(wolf);
  EXPECT_FALSE(wolf.isRide);
}

TEST_F(RidingTest, TheMountsDeathThrowsTheRiderOff) {
  for (const PropID kind : {Z_Wolf, Z_BatLord}) {
    MountAI& mount = Tame(kind);
    Ride(mount).FlyRise();
    player.Wait(3);
    mount.SetHp(-1000);
    player.Wait(1);
    EXPECT_EQ(ThePlayer().currentState, PlayerState::Idle);
    EXPECT_NEAR(PlayerPosition().y, yard.y, 0.3);
    EXPECT_NEAR(mount.GetNode().Position().y, yard.y, 0.3);
  }
}

TEST_F(RidingTest, OnlyTheRiddenMountsAttackHaltsTheRider) {
  const MountAI& follower = Tame(Z_CrabMonster);
  MountAI& wolf = Tame(Z_Wolf);
  MountCtrl& riding = Ride(wolf);
  follower.PlayAtkClip();
  EXPECT_FALSE(riding.isAttack);

  EnemyAI& prey = Place(Z_ChestMonster, wolf.effectPosObj->Position() - yard);
  prey.navMeshAgent->speed = 0;
  riding.Attack();
  EXPECT_TRUE(riding.isAttack);
  EXPECT_EQ(ThePlayer().joystick->tmSpeed, 0);
  ASSERT_TRUE(player.WaitUntil([&] { return !riding.isAttack; }, 2));
  EXPECT_EQ(prey.hp, prey.maxHp - wolf.atkValue);
  EXPECT_EQ(ThePlayer().optionalEnemys.at(0), &prey);
  EXPECT_EQ(ThePlayer().joystick->tmSpeed, 6);
}

TEST_F(RidingTest, AFlyerClimbsFromTheGroundAndLetsGoOnlyNearIt) {
  for (const PropID kind : {Z_BatLord, Z_FaerieDragon}) {
    MountAI& flyer = Tame(kind);
    MountCtrl& riding = Ride(flyer);
    const auto height = [&] { return flyer.GetNode().Position().y - yard.y; };
    riding.FlyRise();
    player.Wait(2);
    EXPECT_NEAR(height(), 5, 0.3);
    riding.InitRideState();
    EXPECT_TRUE(flyer.isRide);

    riding.FlyFall();
    player.Wait(3);
    EXPECT_NEAR(height(), 1, 0.3);
    riding.InitRideState();
    EXPECT_FALSE(flyer.isRide) << PropName(kind);
  }
}

TEST_F(RidingTest, WithoutGroundBelowOnlyDeathDismountsAndNotToTheOrigin) {
  MountAI& flyer = Tame(Z_BatLord);
  MountCtrl& riding = Ride(flyer);
  const Vec3 sky = yard + Vec3(0, 150, 0);
  flyer.GetNode().SetPosition(sky);
  riding.FlyRise();
  player.Wait(0.5);
  EXPECT_FALSE(riding.isChangeHeight);
  riding.InitRideState();
  EXPECT_TRUE(flyer.isRide);
  riding.ExitRideState(true);
  EXPECT_LT(glm::distance(PlayerPosition(), sky), 0.1F);
}

}  // namespace
}  // namespace game
