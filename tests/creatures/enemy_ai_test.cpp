#include <functional>
#include <tuple>

#include "creature_test.h"
#include "creatures/ai/dissolve.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/config/prop_data.h"
#include "world/display/head_hp_panel.h"
#include "world/hud/game_panel.h"

namespace game {
namespace {

using EnemyAITest = CreatureTest;

TEST_F(EnemyAITest, EveryKindThatFightsReachesAndHurtsThePlayer) {
  for (const MapAssetsZooData& row : PropData::mapAssetsZooData) {
    if (row.tamePoint == 0 || row.atkType == EnemyAI::kFlees) continue;
    SCOPED_TRACE(PropName(row.prop));
    EnemyAI& creature = Place(row.prop, {0, 0, -4});
    if (creature.canFly) creature.navMeshAgent->baseOffset = 10;
    if (row.atkType == EnemyAI::kFightsBack) creature.SetHp(-1);
    EXPECT_TRUE(PlayerIsHurtWithin(12));
    creature.GetNode().DestroyNow();
    player.Wait(0.5);
  }
}

// A bat's blow costs the player what its card says, once per blow, and no faster than its cooldown allows.
TEST_F(EnemyAITest, EachBlowCostsTheCreaturesOwnAttackOnce) {
  const EnemyAI& bat = Place(Z_Bat, {0, 0, -4});
  std::vector<std::pair<int, int>> blows;
  int hp = Progress().hpValue;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    player.Step();
    if (Progress().hpValue != hp) blows.emplace_back(frame, std::exchange(hp, Progress().hpValue) - hp);
  }
  ASSERT_GE(blows.size(), 3U);
  for (std::size_t i = 0; i < blows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(blows[i].second, bat.atkValue);
    if (i > 0) {
      EXPECT_GE(blows[i].first - blows[i - 1].first, 60 * 2);
    }
  }
}

// A wandering crab does not walk into the player, nor does he walk into it; his follower, which may crowd round him,
// still keeps close.
TEST_F(EnemyAITest, CreaturesAndThePlayerNeverWalkIntoEachOther) {
  EnemyAI& crab = Place(Z_CrabMonster, {-6, 0, 0});
  MountAI& wolf = Tame(Z_Wolf);
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.MountAIState == MountAIState::Idle; }, 20));
  const auto clearOf = [&](const auto& creature) {
    const float apart = glm::length(engine::Flat(creature.GetNode().Position() - PlayerPosition()));
    return apart > creature.navMeshAgent->radius + 0.3F;
  };
  auto& body = ThePlayer().GetNode().Require<engine::CharacterController>();

  crab.navMeshAgent->SetDestination(yard + Vec3(6, 0, 0));
  for (int frame = 0; frame < 240; ++frame) {
    player.Step();
    ASSERT_TRUE(clearOf(crab)) << frame;
  }
  // He walks at the crab, and then back and forth past his follower.
  const Vec3 towardCrab = engine::Normalized(engine::Flat(crab.GetNode().Position() - PlayerPosition()));
  for (const Vec3& way : {towardCrab, -towardCrab, towardCrab}) {
    for (int frame = 0; frame < 90; ++frame) {
      body.SimpleMove(way * 4.0F);
      player.Step();
      ASSERT_TRUE(clearOf(crab)) << frame;
    }
  }
  player.Wait(4);
  EXPECT_LT(wolf.GetDistanceWithTarget(DisUnit::M, ThePlayer().GetNode(), true), 4);
}

// A creature sent past a building walks round it with its whole body clear of the building's solid part, the crab
// too, which is wider than the mesh keeps walkers off what it is baked round.
TEST_F(EnemyAITest, ACreatureWalksRoundABuildingClearOfIt) {
  const Vec3 bench = yard + Vec3(0, 0, 5);
  engine::Load<engine::Template>("Building/B_WorkBench")->Instantiate(bench, engine::kNoRotation);
  // Half the bench's solid part, across and deep.
  const engine::Vec2 half(0.95F, 0.45F);
  for (const PropID kind : {Z_CrabMonster, Z_CubsWolf}) {
    SCOPED_TRACE(PropName(kind));
    EnemyAI& creature = Place(kind, {-5, 0, 5});
    player.Wait(0.5);
    creature.navMeshAgent->SetDestination(yard + Vec3(5, 0, 5));
    float closest = 1;
    for (int frame = 0; frame < 60 * 10; ++frame) {
      player.Step();
      const Vec3 off = creature.GetNode().Position() - bench;
      const engine::Vec2 out = glm::max(glm::abs(engine::Vec2(off.x, off.z)) - half, engine::Vec2(0));
      closest = std::min(closest, glm::length(out) - creature.navMeshAgent->radius);
    }
    EXPECT_GT(closest, 0);
    // It went past.
    EXPECT_GT(creature.GetNode().Position().x - yard.x, 2);
    creature.GetNode().DestroyNow();
  }
}

TEST_F(EnemyAITest, APeacefulCreatureIgnoresThePlayerUntilItIsHit) {
  EnemyAI& cub = Place(Z_CubsWolf, {2, 0, 0});
  EXPECT_FALSE(PlayerIsHurtWithin(6));
  EXPECT_EQ(cub.AIState, AIState::Patrol);
  EXPECT_GT(glm::distance(cub.GetNode().Position(), cub.startPoint), 0.5F);
  cub.SetHp(-1);
  EXPECT_EQ(cub.AIState, AIState::Hurt);
  EXPECT_TRUE(Becomes(cub.AIState, AIState::Chase, 1));
}

TEST_F(EnemyAITest, AChaseEndsAtTheBorderAndAttacksKeepTheirCooldown) {
  EnemyAI& wolf = Place(Z_Wolf, {3, 0, 0});
  ASSERT_TRUE(PlayerIsHurtWithin(5));
  EXPECT_FALSE(PlayerIsHurtWithin(2.8));
  EXPECT_TRUE(PlayerIsHurtWithin(0.5));

  PutPlayerAt(yard + Vec3(-18, 0, 0));
  EXPECT_TRUE(Becomes(wolf.AIState, AIState::ChaseOver, 2));
  ASSERT_TRUE(Becomes(wolf.AIState, AIState::Patrol, 1.1));
  EXPECT_EQ(wolf.point, wolf.startPoint);
}

TEST_F(EnemyAITest, ATimidCreatureGetsAwayWheneverItIsHit) {
  // Before it has ever chosen a target, and during the start that comes before its flight.
  for (const double secondsToHit : {0.0, 0.3}) {
    EnemyAI& chick = Place(Z_Egglet, {1, 0, -2});
    if (secondsToHit > 0) player.Wait(secondsToHit);
    chick.SetHp(-1);
    EXPECT_TRUE(Becomes(chick.AIState, AIState::EscapeOver, 6)) << secondsToHit;
    EXPECT_GT(chick.GetDistanceWithTarget(DisUnit::M, ThePlayer().GetNode(), false), chick.safeDistance);
    chick.GetNode().DestroyNow();
  }
}

TEST_F(EnemyAITest, ANearerFollowerOnTheGroundDrawsTheAttack) {
  MountAI& crab = Tame(Z_CrabMonster);
  MountAI& bat = Tame(Z_Bat);
  const EnemyAI& wolf = Place(Z_Wolf, {7, 0, 0});
  bat.navMeshAgent->Warp(yard + Vec3(6, 0, 0));
  crab.navMeshAgent->Warp(yard + Vec3(-3, 0, 0));
  EXPECT_EQ(&wolf.GetNearTarget(), &ThePlayer().GetNode());
  crab.navMeshAgent->Warp(yard + Vec3(3, 0, 0));
  EXPECT_EQ(&wolf.GetNearTarget(), &crab.GetNode());
}

TEST_F(EnemyAITest, FaintsIsFinishedAndComesBackWhereItLay) {
  EnemyAI& cub = Spawn(Z_CubsWolf);
  cub.SetHp(1 - cub.hp);
  EXPECT_FALSE(cub.isDying);
  cub.SetHp(-1);
  EXPECT_TRUE(cub.isDying);
  EXPECT_TRUE(cub.CheckZooKnapsack());
  EXPECT_EQ(cub.GetNode().Parent()->Name(), "DieEnemys");

  cub.SetHp(-1);
  cub.SetHp(-1);
  EXPECT_FALSE(cub.isDying);
  EXPECT_EQ(cub.hp, -1);
  EXPECT_EQ(cub.hpPanel->state->GetText(), "已昏迷...");
  EXPECT_EQ(Kills(Z_CubsWolf), 1);

  const Vec3 grave = cub.GetNode().Position();
  // The card of a creature seen for the first time waits until the player has left its loot; read, it holds up the
  // getting up.
  PutPlayerAt(grave + Vec3(12, 0, 0));
  player.WaitFor("ZooMsgPanel", 3.1);
  UI().HidePnael("ZooMsgPanel");
  ASSERT_TRUE(Becomes(cub.AIState, AIState::Patrol, 5.1));
  EXPECT_EQ(cub.hp, cub.maxHp);
  EXPECT_EQ(cub.startPoint, grave);
  EXPECT_FALSE(cub.CheckZooKnapsack());
  EXPECT_TRUE(cub.AICollider->IsEnabled());
  EXPECT_FALSE(cub.AITrigger->IsEnabled());
  EXPECT_EQ(Progress().zooItemBookList[0], 1);
}

// The card of a creature seen for the first time does not come while the player stands at its loot, where it would
// take the press of the pick-up button that he makes for: that press opens the loot, and the card comes once he has
// left it.
TEST_F(EnemyAITest, TheNewsOfANewCreatureWaitsUntilThePlayerHasLeftItsLoot) {
  EnemyAI& cub = Spawn(Z_CubsWolf);
  cub.resetTime = 60;
  const Vec3 body = cub.GetNode().Position();
  cub.SetHp(-cub.hp);
  PutPlayerAt(body + Vec3(1.2F, 0, 0));
  ASSERT_TRUE(player.WaitUntil([&] { return player.IsActive("GamePanel/pickup_bt"); }, 1));
  player.Wait(4);
  EXPECT_FALSE(player.IsActive("ZooMsgPanel"));
  player.Tap("GamePanel/pickup_bt");
  EXPECT_TRUE(player.WaitUntil([&] { return player.IsActive("PickupAssetsPanel"); }, 1));
  EXPECT_FALSE(player.IsActive("ZooMsgPanel"));
  UI().HidePnael("PickupAssetsPanel");
  PutPlayerAt(body + Vec3(6, 0, -6));
  EXPECT_TRUE(player.WaitUntil([&] { return player.IsActive("ZooMsgPanel"); }, 2));
}

// A panel over the world holds the player at the creature that he felled, be it the loot window that he opened himself
// or one that came by itself, also when he stands a step off it: its countdown stands still meanwhile. With nothing
// open, or once he has gone to another creature farther off, it runs on.
TEST_F(EnemyAITest, TheFaintCountdownWaitsWhileAPanelHoldsThePlayerNearTheCreature) {
  EnemyAI& cub = Spawn(Z_CubsWolf);
  cub.resetTime = 60;
  const Vec3 body = cub.GetNode().Position();
  // Only a fallen creature is reached by standing at it.
  EnemyAI& other = Place(Z_Mushroom, body - yard + Vec3(12, 0, 0));
  cub.SetHp(-cub.hp);
  other.SetHp(-other.hp);
  // The cards of the two kinds, seen for the first time, come one after the other, once he is at neither's loot.
  PutPlayerAt(body + Vec3(6, 0, -6));
  for (int card = 0; card < 2; ++card) {
    player.WaitFor("ZooMsgPanel", 3.1);
    UI().HidePnael("ZooMsgPanel");
    player.Wait(0.5);
  }
  struct Case {
    Vec3 at;
    std::string_view panel;
    bool waits;
  };
  const Vec3 aside = body + Vec3(3, 0, 0);
  for (const Case& c : {Case{body, "PickupAssetsPanel", true}, Case{aside, "PickupAssetsPanel", true},
                        Case{aside, "TameZooPanel", true}, Case{aside, "ZooMsgPanel", true}, Case{aside, "", false},
                        Case{other.GetNode().Position(), "PickupAssetsPanel", false}}) {
    SCOPED_TRACE(fmt::format("{} m off, {}", glm::distance(c.at, body), c.panel));
    PutPlayerAt(c.at);
    player.Wait(0.2);
    if (!c.panel.empty()) UI().ShowUIPanel(c.panel);
    const float before = cub.dieTime;
    player.Wait(3.05);
    EXPECT_EQ(cub.dieTime == before, c.waits) << before << " then " << cub.dieTime;
    if (!c.panel.empty()) UI().HidePnael(c.panel);
  }
}

TEST_F(EnemyAITest, ANewLifeInheritsNoFreezeStunOrHalt) {
  EnemyAI& cub = Spawn(Z_CubsWolf);
  const float walkSpeed = cub.walkSpeed;
  cub.resetTime = 1;
  Hold(W_Ice_Gun);
  cub.SetHp(-1);
  Hold(W_Stun_Gun);
  cub.EnterDizzyState();
  cub.SetHp(-cub.hp);

  ASSERT_TRUE(Becomes(cub.AIState, AIState::Patrol, 1.1));
  EXPECT_FALSE(cub.navMeshAgent->isStopped);
  EXPECT_FALSE(cub.anim->GetFlag("isDizzy") || cub.anim->GetFlag("isDying"));
  EXPECT_EQ(cub.anim->speed, 1);
  player.Wait(5);
  EXPECT_EQ(cub.walkSpeed, walkSpeed);
  EXPECT_EQ(cub.AIState, AIState::Patrol);
}

TEST_F(EnemyAITest, TheRespawnWaitAndAnAttackPauseWhileTheCreatureIsInactive) {
  EnemyAI& wolf = Spawn(Z_Wolf);
  const auto hideFor = [&](double seconds) {
    GameScene::instance->bigMapEnemyList.clear();
    wolf.GetNode().SetActive(false);
    player.Wait(seconds);
    wolf.GetNode().SetActive(true);
  };
  ASSERT_TRUE(player.WaitUntil([&] { return wolf.isAttack; }, 8));
  hideFor(4);
  EXPECT_TRUE(Becomes(wolf.AIState, AIState::Chase, 2));
  EXPECT_TRUE(Becomes(wolf.AIState, AIState::Attack, 4));

  wolf.SetHp(-wolf.hp);
  hideFor(10);
  EXPECT_EQ(wolf.AIState, AIState::Die);
  // The card of a creature seen for the first time holds up its getting up while the player beside it reads.
  UI().HidePnael("ZooMsgPanel");
  EXPECT_TRUE(player.WaitUntil([&] { return wolf.hp > 0; }, 5.1));
}

TEST_F(EnemyAITest, ARespawnHidesTheButtonsOnlyOfItsOwnCorpse) {
  EnemyAI& other = Place(Z_Mushroom, {9, 0, 0});
  EnemyAI& cub = Spawn(Z_CubsWolf);
  cub.navMeshAgent->Warp(yard + Vec3(-5, 0, 0));
  cub.resetTime = 1;
  cub.SetHp(-cub.hp);
  other.SetHp(-other.hp);
  PutPlayerAt(other.GetNode().Position() + engine::kRight);
  ASSERT_TRUE(player.WaitUntil([&] { return cub.hp > 0; }, 2));
  EXPECT_TRUE(GameScene::instance->gamePanel->tame_bt->IsActiveSelf());
}

TEST_F(EnemyAITest, NoDiscoveryPopsUpInTheMenu) {
  Place(Z_Egglet, {3, 0, 0}).SetHp(-1000);
  engine::World::Current().LoadScene("MenuScene");
  player.Wait(4);
  EXPECT_FALSE(player.IsActive("ZooMsgPanel"));
}

TEST_F(EnemyAITest, AStunHoldsForASecondAndAHalfAndIsNotRenewed) {
  EnemyAI& wolf = Place(Z_Wolf, {6, 0, 0});
  ASSERT_TRUE(Becomes(wolf.AIState, AIState::ReadyToChase, 1));
  Hold(W_Stun_Gun);
  for (int shot = 0; shot < 2; ++shot) {
    wolf.SetHp(-1);
    wolf.EnterDizzyState();
    player.Wait(0.7);
  }
  EXPECT_EQ(wolf.AIState, AIState::Hurt);
  ASSERT_TRUE(wolf.dizzyEffectObj);
  EXPECT_GT(wolf.dizzyEffectObj->Position().y - wolf.GetNode().Position().y, wolf.boundSizeY * 0.9F)
      << "the stars are not over its head";
  EXPECT_TRUE(Becomes(wolf.AIState, AIState::Chase, 0.2));
  EXPECT_FALSE(wolf.dizzyEffectObj);
}

TEST_F(EnemyAITest, AStunnedCreatureThatFaintsHasOneSetOfStarsLowOverItsBody) {
  EnemyAI& wolf = Spawn(Z_Wolf);
  Hold(W_Stun_Gun);
  wolf.SetHp(-1);
  wolf.EnterDizzyState();
  wolf.SetHp(-wolf.hp);
  player.Wait(2);
  const auto emitters = wolf.GetNode().GetAllInChildren<engine::ParticleEmitter>();
  EXPECT_EQ(std::ranges::count_if(emitters,
                                  [](const auto* emitter) { return emitter->GetNode().Name().starts_with("Dizzy"); }),
            1);
  ASSERT_TRUE(wolf.dizzyEffectObj);
  EXPECT_LT(wolf.dizzyEffectObj->Position().y - wolf.GetNode().Position().y, wolf.boundSizeY * 0.9F);
}

TEST_F(EnemyAITest, AFreezeSlowsOnceAndLosesTheOddRunSpeed) {
  EnemyAI& wolf = Place(Z_Wolf, {6, 0, 0});
  ASSERT_TRUE(Becomes(wolf.AIState, AIState::ReadyToChase, 1));
  Hold(W_Ice_Gun);
  wolf.runSpeed = 5;
  wolf.SetHp(-1);
  wolf.SetHp(-1);
  EXPECT_EQ(wolf.AIState, AIState::Chase);
  EXPECT_EQ(wolf.runSpeed, 2);
  EXPECT_LT(wolf.anim->speed, 1);
  player.Wait(5.1);
  EXPECT_EQ(wolf.runSpeed, 4);
  EXPECT_EQ(wolf.anim->speed, 1);
}

TEST_F(EnemyAITest, ABurnHitsThreeTimesButNeverFinishesWhatItFelled) {
  Hold(W_Flamethrower);
  const int damage = ThePlayer().currentWeaponProp->atkValue;
  for (const int hp : {3 * damage + 1, 2 * damage, damage}) {
    EnemyAI& cub = Place(Z_CubsWolf, {6, 0, 0});
    cub.hp = hp;
    cub.EnterDizzyState();
    player.Wait(3.5);
    EXPECT_EQ(cub.hp, hp % damage);
    EXPECT_EQ(cub.isDying, cub.hp == 0);
    cub.GetNode().DestroyNow();
  }
}

TEST_F(EnemyAITest, APauseBeforePatrolEndsInPatrolUnlessAFreezeOrAHurtCallsItOff) {
  struct Case {
    const char* what;
    PropID weapon;
    bool isHit;
    bool patrols;
  };
  for (const auto& [what, weapon, isHit, patrols] :
       {Case{"left alone", W_Fist, false, true}, Case{"frozen", W_Ice_Gun, true, false},
        Case{"hurt", W_Fist, true, false}}) {
    SCOPED_TRACE(what);
    EnemyAI& cub = Place(Z_CubsWolf, {6, 0, 0});
    cub.SetEnemyState(AIState::Dizzy);
    cub.StartPatrol();
    player.Wait(0.4);
    EXPECT_EQ(cub.AIState, AIState::Dizzy);
    Hold(weapon);
    if (isHit) cub.SetHp(-1);
    player.Wait(0.2);
    EXPECT_EQ(cub.AIState == AIState::Patrol, patrols);
    cub.GetNode().DestroyNow();
  }
}

// The summit's shadows are broader than the walkable mesh allows for, and the crags crowd their ground: a patrol
// that ended at the foot of one would leave a shadow standing half inside the rock.
TEST_F(EnemyAITest, APatrolEndsWhereTheWholeBodyHasRoom) {
  constexpr Vec3 kSummit{372, 28, 378};
  constexpr float kSummitRadius = 20;
  constexpr int kPatrols = 120;
  EnemyAI& shadow = Place(Z_Shadow, kSummit - yard);
  ASSERT_GT(shadow.navMeshAgent->radius, 0.5F);
  int cramped = 0;
  for (int patrol = 0; patrol < kPatrols; ++patrol) {
    const auto start = EnemyBorn::RandomPoint(kSummit, kSummitRadius, Z_Shadow);
    ASSERT_TRUE(start);
    shadow.navMeshAgent->Warp(*start);
    shadow.SetEnemyState(AIState::Patrol);
    const auto walkable = engine::NearestNavPoint(shadow.point, 2);
    if (walkable && !EnemyBorn::HasRoom(*walkable, shadow.navMeshAgent->radius)) ++cramped;
  }
  EXPECT_EQ(cramped, 0);
}

TEST_F(EnemyAITest, AHitLightsTheBodyUpBrieflyInsteadOfDarkeningIt) {
  const auto skinOf = [](engine::Node& body) -> const engine::Material& {
    return *body.GetAllInChildren<engine::SkinnedMeshRenderer>().front()->Materials().front();
  };
  EnemyAI& wolf = Place(Z_Wolf, {6, 0, 0});
  EnemyAI& bat = Place(Z_Bat, {-6, 0, 0});
  EnemyAI& cub = Place(Z_CubsWolf, {0, 0, 6});
  MountAI& pet = Tame(Z_Bat);
  player.Wait(3.1);
  const std::vector<std::tuple<const char*, engine::Node*, std::function<void()>>> hits{
      {"wolf", &wolf.GetNode(), [&] { wolf.SetHp(-1); }},
      {"bat", &bat.GetNode(), [&] { bat.SetHp(-1); }},
      {"wolf cub", &cub.GetNode(), [&] { cub.SetHp(-1); }},
      {"tamed bat", &pet.GetNode(), [&] { pet.SetHp(-1); }},
  };
  for (const auto& [name, body, hit] : hits) {
    SCOPED_TRACE(name);
    const engine::Material& skin = skinOf(*body);
    hit();
    // Bleached towards white and tinted warm, whole and solid: no channel is held down, nothing shows through.
    EXPECT_GT(skin.GetFloat("_Wash"), 0.3F);
    EXPECT_FALSE(skin.HasKeyword("_ALPHABLEND_ON"));
    for (int frame = 0; frame < 15; ++frame) {
      const engine::Color tint = skin.color;
      EXPECT_GT(std::min({tint.r, tint.g, tint.b}), 0.7F) << frame;
      EXPECT_TRUE(tint.r >= tint.g && tint.g >= tint.b) << frame;
      EXPECT_EQ(tint.a, 1) << frame;
      player.Step();
    }
    player.Wait(0.1);
    EXPECT_EQ(skin.GetFloat("_Wash"), 0);
    EXPECT_EQ(skin.color, engine::kWhite);
  }
}

TEST_F(EnemyAITest, OnlyTheDodoGoesBackToCutOutFeathersAfterAFlash) {
  EnemyAI& wolf = Place(Z_Wolf, {6, 0, 0});
  const auto& skin = *wolf.GetNode().GetAllInChildren<engine::SkinnedMeshRenderer>().front()->Materials().front();
  for (const auto& [name, isCutOut] : {std::pair{"Z_DODO", true},
                                       {"Z_DODO(Clone)", true},
                                       {"Z_DODO(Clone)(Clone)", false},
                                       {"Z_Dodo", false},
                                       {"Z_Wolf(Clone)", false}}) {
    wolf.GetNode().SetName(name);
    wolf.dissolve->GetMeterials();
    wolf.dissolve->HurtFade();
    EXPECT_TRUE(skin.HasKeyword("_ALPHABLEND_ON") || skin.color != engine::kWhite) << name;
    player.Wait(0.6);
    EXPECT_EQ(skin.HasKeyword("_ALPHATEST_ON"), isCutOut) << name;
    EXPECT_FALSE(skin.HasKeyword("_ALPHABLEND_ON")) << name;
    EXPECT_EQ(skin.color, engine::kWhite) << name;
  }
}

}  // namespace
}  // namespace game
