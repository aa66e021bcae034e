/*
 * Puts the player through fights in a running world and checks what a blow, a shot or a wound
 * leaves behind: hit points, wear, facing, crosshair and effects. A test sets creatures round him,
 * acts through the buttons or by direct calls, lets game time pass and then reads the state. That
 * state lasts through a test, so cases run in a loop have to undo what would spoil the next one.
 * Health changes go through SetHp as differences, with a flag that tells a blow from a loss such
 * as hunger.
 */
#include "creatures/bosses/boss_ai.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphic.h"
#include "world/display/head_hp_panel.h"
#include "world/projectiles/projectile_script.h"
#include "world/projectiles/rocket.h"
#include "world/world_test.h"

namespace game {
namespace {

using CombatTest = WorldTest;

// Creatures at 1.5, 2 and 2.5 m are in the spear's reach, the one at 3.5 m is not. The first two
// have a single hit point and fall to the very swing that must still reach the third.
TEST_F(CombatTest, ABlowLandsWithTheSwingOnAllInReachThoughSomeFall) {
  const ItemGridData& spear = Equip(W_Wood_Spear);
  const int whole = spear.hp;
  const EnemyAI& first = Dummy({0, 0, 1.5F}, 1);
  const EnemyAI& second = Dummy({2, 0, 0}, 1);
  const EnemyAI& third = Dummy({-2.5F, 0, 0});
  const EnemyAI& beyond = Dummy({0, 0, -3.5F});
  ThePlayer().Atk();
  // At 0.15 s the swing has begun but not landed; by 0.35 s it has. Damage dealt at the press
  // would fail the first look.
  player.Wait(0.15);
  EXPECT_EQ(third.hp, 1000);
  player.Wait(0.2);
  EXPECT_TRUE(first.IsFallen() && second.IsFallen());
  EXPECT_EQ(third.hp, 1000 - ThePlayer().currentWeaponProp->atkValue);
  EXPECT_EQ(beyond.hp, 1000);
  // Wear goes by creatures struck, not by swings: three hits cost three times kWear, and the one
  // out of reach costs nothing.
  EXPECT_EQ(spear.hp, whole - 3 * WeaponCtrl::kWear);
}

// A swing at the air shows as an arc before him; a blow that lands shows as blood instead.
TEST_F(CombatTest, ASwingThatMeetsNothingLeavesAnArcOfAir) {
  const auto swishes = [this] { return player.IsActive("Swish"); };
  Act("atk_bt");
  EXPECT_TRUE(player.WaitUntil(swishes, 0.5));
  // The first arc must be gone before the second swing, or it would be taken for a new one.
  player.Wait(1);
  ASSERT_FALSE(swishes());
  Dummy({0, 0, 1.2F});
  Act("atk_bt");
  EXPECT_FALSE(swishes());
}

// At a tree with his axe, a swing turns him to the nearest creature within the axe's reach, wherever it stands, and
// lands on every one in reach; one beyond it leaves him facing the tree, though its bite had put it on his list.
TEST_F(CombatTest, ASwingTurnsToTheNearestCreatureInReachAndToNoneBeyond) {
  Equip(W_Rock_Axe);
  Make("{extends: Prop/D_Birch_Tree}", {0, 0, 1.3F}, Scene().prop3D);
  const struct {
    std::string_view what;
    std::vector<Vec3> cubs;
    /// The cub that he turns to, if any, and those that the swing lands on.
    std::optional<std::size_t> faced;
    // One entry for each cub, in the order of cubs, since the check below uses the same index for
    // both.
    std::vector<bool> struck;
  } cases[] = {
      {"a cub at his back", {{0, 0, -1.5F}}, 0, {true}},
      {"a cub at his side nearer than one at his back", {{0, 0, -1.8F}, {-1.2F, 0, 0}}, 1, {true, true}},
      {"a cub at his back beyond reach", {{0, 0, -3}}, std::nullopt, {false}},
  };
  for (const auto& [what, at, faced, struck] : cases) {
    // The offsets mean back and side only while he faces +z, where the tree stands, and the case
    // before has turned him.
    ThePlayer().GetNode().SetEuler({0, 0, 0});
    std::vector<EnemyAI*> cubs;
    for (const Vec3& offset : at) cubs.push_back(&Dummy(offset));
    // A cub that bites him puts itself on his list.
    ThePlayer().optionalEnemys = {cubs.front()};
    Act("atk_bt");
    const Vec3 forward = engine::Flat(ThePlayer().GetNode().Forward());
    // In the second case cub 1, at 1.2 m, beats cub 0, at 1.8 m, so he should look along -x. With
    // no cub in reach he should still look along +z.
    const Vec3 wanted =
        faced ? engine::Normalized(engine::Flat(cubs[*faced]->GetNode().Position() - PlayerPosition())) : Vec3(0, 0, 1);
    // A dot product of 0.998 allows under 4 degrees of error.
    EXPECT_GT(glm::dot(forward, wanted), 0.998F) << what;
    for (std::size_t cub = 0; cub < cubs.size(); ++cub) {
      EXPECT_EQ(cubs[cub]->hp < cubs[cub]->maxHp, struck[cub]) << what << ", cub " << cub;
    }
    EXPECT_EQ(player.IsActive("Swish"), !faced) << what;
    for (EnemyAI* cub : cubs) cub->GetNode().Destroy();
    player.Wait(1);
  }
}

// Running as he swings, as after a cub that flees, he turns to the nearest creature in reach all the same, and his
// legs go on where the stick leads.
TEST_F(CombatTest, ASwingTurnsToTheNearestCreatureInReachWhileHeRuns) {
  Equip(W_Rock_Axe);
  const struct {
    std::string_view what;
    Vec3 cub;
  } cases[] = {
      {"a cub at his back", {0, 0, -1.2F}},
      {"a cub behind him on the right, as one under the buttons is", {1.1F, 0, -0.9F}},
      {"a cub at his left", {-1.3F, 0, 0.4F}},
  };
  for (const auto& [what, at] : cases) {
    SCOPED_TRACE(what);
    ThePlayer().GetNode().SetEuler({0, 0, 0});
    EnemyAI& cub = Dummy(at);
    PullStick({0, 60});
    const Vec3 from = PlayerPosition();
    player.Tap("GamePanel/atk_bt");
    player.Wait(0.15);
    const Vec3 forward = engine::Flat(ThePlayer().GetNode().Forward());
    // Measured from where he is now, as he has run on since the cub was placed.
    EXPECT_GT(glm::dot(forward, engine::Normalized(engine::Flat(cub.GetNode().Position() - PlayerPosition()))), 0.99F);
    // With the cub at his back he faces roughly -z while still gaining ground along +z, so facing
    // and walking must be separate.
    EXPECT_GT(PlayerPosition().z - from.z, 0.3F) << "he stopped or turned off his way";
    ASSERT_TRUE(player.WaitUntil([] { return !ThePlayer().isWaitAnimFinish; }, 3));
    ReleaseStick();
    cub.GetNode().Destroy();
    player.Wait(1);
    // The run has carried him away from where the next case expects him.
    PutPlayerAt(yard);
  }
}

// What comes by itself waits while the player fights: a blow that he strikes or takes counts, a swing at the air and
// hunger do not.
TEST_F(CombatTest, ABlowStruckOrTakenKeepsThePlayerInAFightForAMoment) {
  const auto swingAtAir = [this] { Act("atk_bt"); };
  const auto strikeACub = [this] {
    EnemyAI& cub = Dummy({0, 0, 1});
    Act("atk_bt");
    cub.GetNode().Destroy();
  };
  const auto shootACub = [this] {
    Equip(W_Hand_Gun);
    // With a gun the first press only takes aim; the one after the search for a target shoots.
    Act("atk_bt");
    Dummy({0.4F, 0, 6});
    // Tilts the camera a degree at a time until the crosshair meets the cub, for at most 30 steps.
    for (int step = 0; step < 30 && !ThePlayer().hasTarget; ++step) {
      Rig().CameraPivot->SetEuler({static_cast<float>(step), 0, 0});
      player.Wait(0.05);
    }
    ASSERT_TRUE(ThePlayer().hasTarget);
    Act("atk_bt");
    // The later cases need the ordinary view and a weapon that swings.
    Act("switchView_bt");
    Equip(W_Wood_Spear);
  };
  // The same loss of one point as hunger below; only the flag differs.
  const auto takeABite = [] { ThePlayer().SetHp(-1, true); };
  const auto starve = [] { ThePlayer().SetHp(-1, false); };
  const struct {
    std::string_view what;
    std::function<void()> act;
    bool fights;
  } cases[] = {
      {"a shot at a cub", shootACub, true},
      {"a swing at the air", swingAtAir, false},
      {"a blow at a cub", strikeACub, true},
      {"a bite", takeABite, true},
      {"hunger", starve, false},
  };
  for (const auto& [what, act, fights] : cases) {
    // Outlasts any fight left from the case before, which would otherwise pass for this one's.
    player.Wait(PlayerCtrl::kFightLingersSeconds);
    ASSERT_FALSE(ThePlayer().HasFoughtLately()) << what;
    act();
    EXPECT_EQ(ThePlayer().HasFoughtLately(), fights) << what;
    player.Wait(PlayerCtrl::kFightLingersSeconds);
    EXPECT_FALSE(ThePlayer().HasFoughtLately()) << what << ": the fight lasts for ever";
  }
}

TEST_F(CombatTest, AGunAimsFirstThenShootsWhatIsUnderTheCrosshairForFree) {
  const ItemGridData& gun = Equip(W_Hand_Gun);
  const int whole = gun.hp;
  const EnemyAI& wolf = Dummy({0.4F, 0, 6});
  Act("atk_bt");
  EXPECT_EQ(ThePlayer().currentViewState, ViewState::AtkHalf);
  for (int step = 0; step < 30 && !ThePlayer().hasTarget; ++step) {
    Rig().CameraPivot->SetEuler({static_cast<float>(step), 0, 0});
    player.Wait(0.05);
  }
  ASSERT_EQ(ThePlayer().targetObj, &wolf);
  EXPECT_EQ(Hud().aimPoint->sprite->name, "zhunxin_1");
  EXPECT_EQ(wolf.hp, 1000);
  Act("atk_bt");
  EXPECT_EQ(wolf.hp, 1000 - ThePlayer().currentWeaponProp->atkValue);
  // Unlike the spear, the gun does not wear.
  EXPECT_EQ(gun.hp, whole);

  Act("switchView_bt");
  EXPECT_FALSE(ThePlayer().hasTarget);
  EXPECT_EQ(Hud().aimPoint->sprite->name, "zhunxin");
  player.Wait(3);
  EXPECT_FALSE(wolf.hpPanel->GetNode().IsActiveSelf());
}

TEST_F(CombatTest, AFallenBossIsLeftAloneByShotsBlastsBlowsWhirlwindsAndFire) {
  BossAI& knight = Place<BossAI>(Z_BlackKnight, {0.4F, 0, 6});
  player.Step();
  knight.SetEnabled(false);
  knight.SetHp(-knight.hp - 1);
  ASSERT_TRUE(knight.IsFallen() && knight.isDying);
  // Kept as it stands after the fall, so that any later change shows, whatever value a fallen boss
  // is left with.
  const int hp = knight.hp;
  // Two seconds give delayed harm time to arrive: the bullet below, 3 m off at 10 m/s, needs about
  // 0.3 s.
  const auto isUntouched = [&] {
    player.Wait(2);
    return knight.isDying && knight.hp == hp && !knight.isBorn && !knight.GetNode().Find("Tornado_FX (1)");
  };

  Equip(W_Hand_Gun);
  Act("atk_bt");
  for (int step = 0; step < 30 && !ThePlayer().hasTarget; ++step) {
    Rig().CameraPivot->SetEuler({static_cast<float>(step), 0, 0});
    player.Wait(0.05);
  }
  ASSERT_EQ(ThePlayer().targetObj, &knight);
  // He is found as a target, yet the crosshair keeps its plain sprite, where a living wolf changes
  // it to zhunxin_1.
  EXPECT_EQ(Hud().aimPoint->sprite->name, "zhunxin");
  Act("atk_bt");
  EXPECT_TRUE(isUntouched()) << "shot";

  for (const PropID weapon : {W_Stun_Gun, W_Flamethrower}) {
    Hold(weapon);
    knight.EnterDizzyState();
    EXPECT_TRUE(isUntouched()) << PropName(weapon);
  }
  Make("{}", {}).Add<RpgBoomCheck>().OnParticleCollision(knight.GetNode());
  EXPECT_TRUE(isUntouched()) << "blast";
  Node& bullet = Assets().GetEffect("FireBullet", nullptr, knight.GetNode().Position() + Vec3(0, 0.5F, -3));
  bullet.SetLayer(engine::Layer::Named("MountBullet"));
  bullet.Require<ProjectileScript>().damageValue = 10;
  bullet.Require<engine::RigidBody>().SetVelocity({0, 0, 10});
  EXPECT_TRUE(isUntouched()) << "bullet";
  EXPECT_FALSE(bullet.IsActiveSelf());
  MountAI& wolf = Tame(Z_Wolf);
  // With its own behaviour off, the wolf strikes only when AttackEvent is called, at the target
  // set here.
  wolf.SetEnabled(false);
  wolf.navMeshAgent->Warp(knight.GetNode().Position());
  player.Step();
  wolf.target = &knight.GetNode();
  wolf.AttackEvent();
  EXPECT_TRUE(isUntouched()) << "mount";
}

TEST_F(CombatTest, TheFlamethrowerWearsWithEachBurst) {
  const ItemGridData& thrower = Equip(W_Flamethrower);
  const int whole = thrower.hp;
  // Already in the aiming view, the single press fires instead of taking aim.
  Rig().SwitchCameraView(ViewState::AtkHalf);
  Act("atk_bt");
  EXPECT_EQ(thrower.hp, whole - WeaponCtrl::kWear);
}

// The figures fit a cut of armour/200, rounded up and held at zero: 7 through 30 is 5.95, so 6; 1
// through 199 still costs 1; 20 through 300 would fall below zero and heal.
TEST_F(CombatTest, ArmourSoftensABlowButNeverHeals) {
  EXPECT_EQ(DamageThroughArmour(20, 40), 16);
  EXPECT_EQ(DamageThroughArmour(7, 30), 6);
  EXPECT_EQ(DamageThroughArmour(1, 199), 1);
  EXPECT_EQ(DamageThroughArmour(20, 300), 0);

  Put(1, E_Armoured_Cap, 1, EquipmentColumn());
  Put(3, E_Armoured_Clothing, 1, EquipmentColumn());
  ThePlayer().SetHp(-100, false);
  // The defence of both pieces is added first and applied once, not piece after piece.
  EXPECT_EQ(HpLost(), DamageThroughArmour(
                          100, EquipmentProp(E_Armoured_Cap).defense + EquipmentProp(E_Armoured_Clothing).defense));
}

TEST_F(CombatTest, TheDeadNeitherEatRollWalkNorEscapeByRestarting) {
  Put(KnapsackManager::kQuickItemSlot, C_Apple, 3, EquipmentColumn());
  ThePlayer().SetHp(-kPlayerHp, true);
  Hud().OnButtonClick("consumable_bt");
  ThePlayer().Roll();
  // The stick is switched on by hand, so that it is death that holds him still and not a disabled
  // stick.
  ThePlayer().SetJoystickEnable(true);
  PullStick({0, -70});
  EXPECT_LT(glm::length(WayMadeIn(0.5)), 0.01F);
  EXPECT_EQ(Count(C_Apple, EquipmentColumn()), 3);
  ReleaseStick();

  Restart();
  EXPECT_TRUE(ThePlayer().IsDead());
  player.WaitFor("ResurgencePanel", 6);
}

TEST_F(CombatTest, GivingUpInAnAreaCostsThePocketAndLeadsHome) {
  Put(0, M_Wood, 5);
  Equip(W_Wood_Spear);
  Scene().SwitchGameScenePrefabs("Long_Hall");
  player.Wait(1.5);
  ThePlayer().SetHp(-kPlayerHp, true);
  ThePlayer().PlayerResurgence(false);
  player.Wait(0.2);
  EXPECT_TRUE(Scene().bigScene->IsActiveSelf());
  EXPECT_LT(glm::distance(PlayerPosition(), GameScene::kCamp), 0.5F);

  // Read after a restart, so the losses and the spear he keeps must be in the saved progress too.
  Restart();
  EXPECT_EQ(Progress().hpValue, 30);
  EXPECT_EQ(Count(M_Wood), 0);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Wood_Spear);
}

TEST_F(CombatTest, StrayInputHarmsNobody) {
  player.Key(engine::Key::H, true);
  ThePlayer().Pickup();
  EXPECT_EQ(HpLost(), 0);
  EXPECT_FALSE(player.IsActive("PickupAssetsPanel"));
  // This key does start an attack, which shows that key presses reach the player in this test.
  player.Key(engine::Key::J, true);
  EXPECT_EQ(ThePlayer().currentState, PlayerState::Atk);
}

}  // namespace
}  // namespace game
