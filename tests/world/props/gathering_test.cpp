#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/config/table_rows.h"
#include "progression/missions/candidates.h"
#include "world/camera/see_through.h"
#include "world/maps/trace_type.h"
#include "world/props/prop3d.h"
#include "world/world_test.h"

namespace game {
namespace {

using testing::Contains;

class GatheringTest : public WorldTest {
 protected:
  /// A world object within the player's reach. With `drops` it holds those instead of its own.
  Prop3D& Reach(PropID kind, const std::vector<PropTable>& drops = {}, float metres = 1.3F) {
    auto& prop =
        Make(fmt::format("{{extends: Prop/{}}}", PropName(kind)), {0, 0, metres}, Scene().prop3D).Require<Prop3D>();
    row = *prop.mapAssetsGoData;
    row.resetTime = kResetSeconds;
    if (!drops.empty()) row.propArr.clear(), row.countArr.clear();
    for (const PropTable& drop : drops) row.propArr.push_back(drop.propID), row.countArr.push_back(drop.count);
    prop.mapAssetsGoData = &row;
    player.Wait(0.1);
    return prop;
  }

  static constexpr int kResetSeconds = 4;
  MapAssetsGoData row;
};

TEST_F(GatheringTest, EachHitTakesAFifthAndTheLastTakesTheRest) {
  const struct {
    int drops;
    std::vector<int> hits;
  } cases[] = {{10, {2, 2, 2, 2, 2}}, {13, {2, 2, 2, 2, 2, 3}}, {3, {1, 1, 1}}, {0, {0}}};
  for (const auto& [drops, expected] : cases) {
    Prop3D& rock = Reach(D_Rock_M, {{M_Rock, drops}});
    std::vector<int> hits;
    while (rock.IsAvailable() && hits.size() < 20) {
      const int before = Count(M_Rock);
      rock.ExtractPickUpProp();
      hits.push_back(Count(M_Rock) - before);
    }
    EXPECT_EQ(hits, expected) << drops;
    rock.GetNode().DestroyNow();
  }
}

TEST_F(GatheringTest, AnObjectForTheFistOrAToolYieldsHitByHit) {
  const Prop3D& rock = Reach(D_Rock_M, {{M_Rock, 10}});
  row.getTool = {W_Fist, W_Rock_PickAxe};
  Equip(W_Rock_PickAxe);
  Act("pickup_bt");
  EXPECT_EQ(Count(M_Rock), 2);
  EXPECT_TRUE(rock.IsAvailable());
}

// From behind the player his body hides what lies at his feet, so he stops when the marker says he is there, and a
// runner who lets go of the stick a stride late has not overshot it.
TEST_F(GatheringTest, WhatTheMarkerCountsAsTwoMetresIsInReachOfTheHand) {
  for (const PropID kind : {D_Bush, D_Rock_S, D_Grasscluster, D_Berry_Tree, D_HsGrass_Pile, D_Package}) {
    Prop3D& prop = Reach(kind, {}, 2.3F);
    Hud().CreateUITrace(prop.GetNode(), TraceType{});
    player.Wait(0.1);
    EXPECT_EQ(Label("traceUI/distance"), "2m") << PropName(kind);
    EXPECT_EQ(ThePlayer().currentProp3D, &prop) << PropName(kind);
    EXPECT_TRUE(Hud().pickUpButton->IsActiveSelf()) << PropName(kind);
    UI().RemoveUITrace(&prop.GetNode());
    prop.GetNode().DestroyNow();
    player.Wait(0.1);
  }
}

// A runner who lets go of the stick a moment late stands a little past the herb that he ran to: it is under him,
// and the bush ahead must not take the button from it.
TEST_F(GatheringTest, AHerbJustRunPastIsAtHandBeforeTheBushAhead) {
  Make("{extends: Prop/D_Bush}", {0, 0, 2}, Scene().prop3D);
  const Prop3D& herb = Reach(D_HsGrass_Pile, {}, -0.3F);
  EXPECT_EQ(ThePlayer().currentProp3D, &herb);
}

// A stone, a rock, a bush, a hive's stump or a stack of logs is solid to the edge of what it shows: walked into, it
// stops him at its side or lets him slide round it, and on the way his hand reaches it.
TEST_F(GatheringTest, AWalkerNeverStandsInAStoneOrABushAndReachesIt) {
  // Of its narrower half: a round solid part leaves the corners of the model's box to him.
  constexpr float kSolidShare = 0.8F;
  for (const PropID kind : {D_Rock_S, D_Rock_M, D_Rock_B, D_IronOrg_S, D_CopperOrg_B, D_Bucket, D_Bush, D_Berry_Tree,
                            D_Honeycomb, D_Package, D_WoodPile}) {
    Prop3D& stone = Reach(kind, {}, 3.5F);
    const engine::Bounds model = stone.GetNode().Require<engine::MeshRenderer>().WorldBounds();
    const float inside = kSolidShare * std::min(model.Size().x, model.Size().z) / 2 + 0.35F;
    float nearest = 100;
    bool reached = false;
    PullStick({0, 70});
    for (int frame = 0; frame < 60; ++frame) {
      player.Step();
      nearest = std::min(nearest, glm::length(engine::Flat(PlayerPosition() - model.Center())));
      reached = reached || ThePlayer().currentProp3D == &stone;
    }
    ReleaseStick();
    EXPECT_GT(nearest, inside) << PropName(kind) << " let him in";
    EXPECT_TRUE(reached) << PropName(kind) << " is out of reach";
    stone.GetNode().DestroyNow();
    PutPlayerAt(yard);
    player.Wait(0.1);
  }
}

// Walked up to, a tree or a rock offers its button by the time the marker, which counts the metres to its foot, says
// "1m", at every size: a rock two metres beyond the player looks near from behind him, and a player who reads "1m"
// and finds no button thinks that he cannot take it.
TEST_F(GatheringTest, AThingStruckWithAToolOffersItsButtonWhereTheMarkerSaysAMetre) {
  const struct {
    PropID kind;
    float scale;
  } cases[] = {{D_Rock_M, 0.9F},     {D_Rock_M, 1.2F},     {D_Rock_B, 1},   {D_Birch_Tree, 0.9F},
               {D_Birch_Tree, 1.4F}, {D_Pine_Tree, 0.65F}, {D_IronOrg_S, 1}};
  for (const auto& [kind, scale] : cases) {
    const std::string what = fmt::format("{} at {}", PropName(kind), scale);
    PutPlayerAt(yard);
    player.Wait(0.1);
    const auto made = engine::Template::FromYaml("node", fmt::format("{{extends: Prop/{}}}", PropName(kind)));
    Node& node = made->Instantiate(nullptr, [&](Node& object) {
      object.SetPosition(yard + Vec3(0, 0, 5));
      object.SetLocalScale(Vec3(scale));
    });
    const Prop3D& prop = node.Require<Prop3D>();
    UI().AddUITrace(node, TraceType::MainTask);
    player.Step();
    const auto shown = [&] { return UI().traceUIList.back().image->Require<engine::ui::Text>("distance").GetText(); };
    // The button follows the step that brought it within reach once the physics have met it, a frame or two later:
    // too soon for an eye to see the count come first.
    int framesAtAMetreWithoutButton = 0;
    PullStick({0, 12});
    for (int frame = 0; frame < 300 && ThePlayer().currentProp3D != &prop; ++frame) {
      if (shown() == "1m" || shown() == "0m") ++framesAtAMetreWithoutButton;
      player.Step();
    }
    ReleaseStick();
    EXPECT_EQ(ThePlayer().currentProp3D, &prop) << what;
    EXPECT_LE(framesAtAMetreWithoutButton, 2) << what;
    UI().RemoveUITrace(&node);
    node.DestroyNow();
  }
}

// Walked up to from any side, a tree or a rock offers its button when he is about two strides from its solid part, and
// stopped against it he has it still; at the smallest and the largest that the island grows it, and turned any way.
// What is taken by hand reaches further, for the marker's sake, but never less; a herb he may walk through.
TEST_F(GatheringTest, AThingToGatherIsReachedFromEverySideAtAboutTwoStrides) {
  constexpr float kNear = 0.6F;
  constexpr float kFar = 1.7F;
  constexpr float kByHand = 3.0F;
  const struct {
    PropID kind;
    float scale;
    float farthest;
  } cases[] = {{D_Birch_Tree, 0.9F, kFar},  {D_Birch_Tree, 1.4F, kFar},  {D_Pine_Tree, 0.65F, kFar},
               {D_Pine_Tree, 1.5F, kFar},   {D_Apple_Tree, 1.2F, kFar},  {D_Coconut_Tree, 1.3F, kFar},
               {D_JunJun_Tree, 0.7F, kFar}, {D_JunJun_Tree, 1.6F, kFar}, {D_Rock_M, 1.2F, kFar},
               {D_Rock_B, 1, kFar},         {D_IronOrg_S, 1, kFar},      {D_GoldOrg_B, 1, kFar},
               {D_Rock_S, 1, kByHand},      {D_Bush, 1.25F, kByHand},    {D_Berry_Tree, 1, kByHand},
               {D_Honeycomb, 1, kByHand},   {D_WoodPile, 1, kByHand},    {D_Grasscluster, 1, kByHand}};
  const Vec3 place(0, 0, 5);
  for (const auto& [kind, scale, farthest] : cases) {
    for (int heading = 0; heading < 8; ++heading) {
      PutPlayerAt(yard);
      player.Wait(0.1);
      const auto made = engine::Template::FromYaml("node", fmt::format("{{extends: Prop/{}}}", PropName(kind)));
      Node& node = made->Instantiate(nullptr, [&](Node& object) {
        object.SetPosition(yard + place);
        object.SetEuler({0, 45.0F * static_cast<float>(heading), 0});
        object.SetLocalScale(Vec3(scale));
      });
      const Prop3D& prop = node.Require<Prop3D>();
      // Met at a corner, he slides along a side: how near he comes to its middle is where he stands against it.
      std::optional<float> reached;
      float nearest = 100;
      PullStick({0, 20});
      for (int frame = 0; frame < 300; ++frame) {
        player.Step();
        const float distance = glm::length(engine::Flat(PlayerPosition() - node.Position()));
        nearest = std::min(nearest, distance);
        if (!reached && ThePlayer().currentProp3D == &prop) reached = distance;
      }
      ReleaseStick();
      const std::string what = fmt::format("{} at {} from {} degrees", PropName(kind), scale, 45 * heading);
      EXPECT_EQ(ThePlayer().currentProp3D, &prop) << what;
      EXPECT_TRUE(Hud().pickUpButton->IsActiveSelf()) << what;
      ASSERT_TRUE(reached) << what << " is out of reach";
      EXPECT_THAT(*reached - nearest, testing::AllOf(testing::Ge(kNear), testing::Le(farthest))) << what;
      node.DestroyNow();
    }
  }
}

// Of the things within reach, the pick button and the mission's marker both go to one before him rather than the one
// reached last or nearest, and of those before him to the one that the marker is on. A marked thing at his side or
// behind him does not take the button from what he faces: standing at a rock, he mines that rock.
TEST_F(GatheringTest, ThePickButtonServesWhatIsBeforeHimTheMarkedOneFirst) {
  Prop3D& ahead = Reach(D_Rock_S, {}, 1.8F);
  auto& behind = Make("{extends: Prop/D_Bush}", {0.3F, 0, -1}, Scene().prop3D).Require<Prop3D>();
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentProp3D, &ahead);
  Candidates both;
  both.Add(&behind.GetNode());
  both.Add(&ahead.GetNode());
  EXPECT_EQ(both.NearestToPlayer(), &ahead.GetNode());

  Hud().CreateUITrace(behind.GetNode(), TraceType{});
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentProp3D, &ahead);
  // Turned round, he has the marked one before him.
  ThePlayer().GetNode().SetEuler({0, 180, 0});
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentProp3D, &behind);
  UI().RemoveUITrace(&behind.GetNode());

  // Of two before him, the nearer, unless the other is marked.
  ThePlayer().GetNode().SetEuler({0, 0, 0});
  auto& nearer = Make("{extends: Prop/D_Bush}", {-0.5F, 0, 1}, Scene().prop3D).Require<Prop3D>();
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentProp3D, &nearer);
  Hud().CreateUITrace(ahead.GetNode(), TraceType{});
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentProp3D, &ahead);
}

// Of two things before him, the one for the tool in his hand has the button, nearer or not.
TEST_F(GatheringTest, ThePickButtonServesWhatTheToolInHandIsFor) {
  Prop3D& rock = Reach(D_Rock_M);
  auto& tree = Make("{extends: Prop/D_Birch_Tree}", {0.7F, 0, 0.8F}, Scene().prop3D).Require<Prop3D>();
  const struct {
    PropID tool;
    const Prop3D* served;
  } cases[] = {{W_Rock_PickAxe, &rock}, {W_Rock_Axe, &tree}, {W_Iron_PickAxe, &rock}};
  for (const auto& [tool, served] : cases) {
    Equip(tool);
    player.Wait(0.1);
    EXPECT_EQ(ThePlayer().currentProp3D, served) << PropName(tool);
  }
}

// A rock that vanishes, or a tree whose crown falls, leaves his reach without a word; when it is back after he has
// gone, it never takes the button from what stands at him now, though the tool in his hand is for it.
TEST_F(GatheringTest, WhatWasTakenAndIsBackFarAwayIsNeverServed) {
  const struct {
    PropID kind;
    PropID tool;
  } cases[] = {{D_Rock_M, W_Rock_PickAxe}, {D_Birch_Tree, W_Rock_Axe}};
  for (const auto& [kind, tool] : cases) {
    Equip(tool);
    Prop3D& taken = Reach(kind);
    taken.HideProp();
    player.Wait(1);
    const Vec3 elsewhere(6, 0, 0);
    PutPlayerAt(yard + elsewhere);
    auto& bush = Make("{extends: Prop/D_Bush}", elsewhere + Vec3(0, 0, -1), Scene().prop3D).Require<Prop3D>();
    player.Wait(kResetSeconds);
    ASSERT_TRUE(taken.IsAvailable()) << PropName(kind);
    EXPECT_EQ(ThePlayer().currentProp3D, &bush) << PropName(kind);
    taken.GetNode().DestroyNow();
    bush.GetNode().DestroyNow();
    PutPlayerAt(yard);
    player.Wait(0.1);
  }
}

// What the camera looks through as it fades away shows the fainter of the two fades: it never brightens while the way
// stays blocked, nor comes back whole before it is gone when the way clears half way; and it comes back whole.
TEST_F(GatheringTest, AThingThatFadesAwayWhileTheCameraLooksThroughItShowsTheFainterFade) {
  constexpr float kFirstStep = 0.9F;
  constexpr float kTolerance = 1e-4F;
  for (const bool wayClears : {false, true}) {
    SCOPED_TRACE(wayClears ? "the way clears" : "the way stays blocked");
    auto& prop = Make("{extends: Prop/D_Bush, SeeThrough: {}}", {4, 0, 4}, Scene().prop3D).Require<Prop3D>();
    auto& look = prop.GetNode().Require<SeeThrough>();
    const auto& material = *prop.GetNode().Require<engine::MeshRenderer>().Materials().front();
    const int mode = material.GetInt("_Mode");
    look.SetFaded(true);
    player.Wait(0.5);
    float last = material.color.a;
    EXPECT_NEAR(last, SeeThrough::kFadedAlpha, kTolerance);

    prop.HideProp();
    for (int frame = 0; frame < 60; ++frame) {
      EXPECT_LE(material.color.a, (wayClears ? kFirstStep : last) + kTolerance) << "frame " << frame;
      last = material.color.a;
      if (wayClears && frame == 6) look.SetFaded(false);
      player.Step();
      // Gone, it is not drawn, and its material is as it will come back.
      if (!prop.GetNode().IsActiveSelf()) break;
    }
    EXPECT_FALSE(prop.GetNode().IsActiveSelf());
    prop.ResetAsset();
    player.Wait(0.5);
    EXPECT_EQ(material.color.a, 1);
    EXPECT_EQ(material.GetInt("_Mode"), mode);
    prop.GetNode().DestroyNow();
  }
}

// What comes back after its reset time fades in, rather than springing up before the player's eyes, and ends as it
// was before it was taken.
TEST_F(GatheringTest, WhatComesBackFadesInAndEndsAsItWas) {
  auto& bush = Make("{extends: Prop/D_Bush}", {4, 0, 4}, Scene().prop3D).Require<Prop3D>();
  const auto& material = *bush.GetNode().Require<engine::MeshRenderer>().Materials().front();
  const int mode = material.GetInt("_Mode");
  bush.HideProp();
  player.WaitUntil([&] { return !bush.GetNode().IsActiveSelf(); }, 5);
  ASSERT_FALSE(bush.GetNode().IsActiveSelf());

  bush.ResetAsset();
  player.Step();
  EXPECT_LT(material.color.a, 0.5F);
  float last = material.color.a;
  for (int frame = 0; frame < 60; ++frame) {
    player.Step();
    EXPECT_GE(material.color.a, last) << "frame " << frame;
    last = material.color.a;
  }
  EXPECT_EQ(material.color.a, 1);
  EXPECT_EQ(material.GetInt("_Mode"), mode);
}

// A tree first looked through while its felled crown is put away fades whole once the crown has grown back.
TEST_F(GatheringTest, ATreeFirstLookedThroughWithoutItsCrownFadesWholeWhenItIsBack) {
  auto& tree = Make("{extends: Prop/D_Birch_Tree}", {4, 0, 4}, Scene().prop3D).Require<Prop3D>();
  Node& crown = *tree.GetNode().Find("body_top");
  tree.HideProp();
  player.WaitUntil([&] { return !crown.IsActiveSelf(); }, 15);
  ASSERT_FALSE(crown.IsActiveSelf());
  auto& look = tree.GetNode().Require<SeeThrough>();
  look.SetFaded(true);
  player.Wait(0.5);
  look.SetFaded(false);
  player.Wait(0.5);

  tree.ResetAsset();
  look.SetFaded(true);
  player.Wait(0.5);
  EXPECT_NEAR(crown.Require<engine::MeshRenderer>().Materials().front()->color.a, SeeThrough::kFadedAlpha, 1e-4F);
}

TEST_F(GatheringTest, WhatDoesNotFitTogetherStaysInTheObject) {
  FillPocket(1);
  Prop3D& bush = Reach(D_Bush);
  Act("pickup_bt");
  EXPECT_THAT(Toasts(), Contains("背包已满"));
  EXPECT_TRUE(bush.IsAvailable());
  EXPECT_TRUE(Pocket().Slot(0)->IsEmpty());
  bush.GetNode().DestroyNow();
  player.Wait(2);

  Prop3D& rock = Reach(D_Rock_M, {{M_Rock, 5}, {M_Wood, 5}});
  for (int hit = 0; hit < 5; ++hit) rock.ExtractPickUpProp();
  EXPECT_THAT(Toasts(), Contains("背包已满!!!"));
  KnapsackManager::DestroyProp(*Pocket().Slot(1));
  for (int hit = 0; hit < 5; ++hit) rock.ExtractPickUpProp();
  EXPECT_EQ(Count(M_Rock), 5);
  EXPECT_EQ(Count(M_Wood), 5);
}

TEST_F(GatheringTest, AFadingObjectCannotBeTakenTwiceAndComesBack) {
  Prop3D& package = Reach(D_Package);
  player.Tap("pickup_bt");
  ASSERT_TRUE(player.WaitUntil([&] { return !package.IsAvailable(); }, 1));
  PutPlayerAt(yard + Vec3(3, 0, 0));
  player.Wait(0.1);
  PutPlayerAt(yard);
  player.Wait(0.1);
  ASSERT_TRUE(package.GetNode().IsActiveSelf());
  EXPECT_FALSE(ThePlayer().currentProp3D);
  ThePlayer().Pickup();
  player.Wait(1);
  EXPECT_EQ(Progress().gold, 20);

  player.Wait(kResetSeconds);
  Act("pickup_bt");
  EXPECT_EQ(Progress().gold, 40);
}

TEST_F(GatheringTest, AToolIsBorrowedFromThePocketAndIsWhatWears) {
  const ItemGridData& spear = Equip(W_Wood_Spear);
  const int whole = spear.hp;
  ThePlayer().UpdatePlayerBodyStrengthProperty();
  const int spearAttack = Progress().atkValue;
  Reach(D_Rock_M);
  Act("pickup_bt");
  EXPECT_THAT(Toasts(), Contains("需要石镐或者铁镐"));

  ItemGridData& pick = Put(5, W_Rock_PickAxe);
  pick.hp = 100;
  Act("pickup_bt");
  Dummy({1.5F, 0, 0});
  Act("atk_bt");
  EXPECT_EQ(pick.hp, 90);
  EXPECT_EQ(spear.hp, whole);

  // The knapsack shows him with the weapon of his slot and its attack, not with the tool that he borrowed.
  ASSERT_EQ(ThePlayer().currentWeaponProp->propID, W_Rock_PickAxe);
  player.Tap("GamePanel/knapsack_bt");
  player.Wait(0.5);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Wood_Spear);
  EXPECT_EQ(Label("KnapsackPanel/attack/Text"), std::to_string(spearAttack));
  player.Tap("close_bt");
  player.Wait(0.5);

  PutPlayerAt(yard + Vec3(0, 0, -4));
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Wood_Spear);
}

TEST_F(GatheringTest, TheHitThatBreaksAToolStillYields) {
  Equip(W_Rock_PickAxe).hp = 5;
  Reach(D_Rock_M);
  Act("pickup_bt");
  EXPECT_EQ(Count(M_Rock), 2);
  EXPECT_THAT(Toasts(), Contains("武器已损坏"));
  EXPECT_EQ(ThePlayer().currentWeaponProp->propID, W_Fist);
}

TEST_F(GatheringTest, LootThatComesWithinReachTakesThePickButtonFromAWorldObject) {
  const Prop3D& rock = Reach(D_Rock_M, {{M_Rock, 10}});
  ASSERT_EQ(ThePlayer().currentProp3D, &rock);
  EnemyAI& cub = Dummy({1, 0, 0}, 1);
  EnemyAI& other = Dummy({-1, 0, 0}, 1);
  cub.SetHp(-1);
  other.SetHp(-1);
  player.Wait(0.2);
  ASSERT_TRUE(cub.CheckZooKnapsack() && other.CheckZooKnapsack());
  EXPECT_EQ(ThePlayer().currentProp3D, nullptr);
  // Two bodies side by side do not take the button from each other at every step.
  const EnemyAI* served = ThePlayer().currentEnemy;
  player.Wait(0.1);
  EXPECT_EQ(ThePlayer().currentEnemy, served);
  EXPECT_EQ(player.WaitFor("GamePanel/pickup_bt/Text").Require<engine::ui::Text>().GetText(), "拿取");
  Act("pickup_bt");
  EXPECT_TRUE(player.IsActive("PickupAssetsPanel"));
  player.Tap("PickupAssetsPanel/close_bt");

  // An object reached after it has the button until it is taken or left, while the loot waits.
  Prop3D& package = Reach(D_Package, {}, 0.8F);
  player.Wait(0.5);
  EXPECT_EQ(ThePlayer().currentProp3D, &package);
  const int gold = Progress().gold;
  Act("pickup_bt");
  player.Wait(1);
  EXPECT_GT(Progress().gold, gold);
  EXPECT_TRUE(rock.IsAvailable());
}

TEST_F(GatheringTest, ATreeTopplesAwayFromThePlayerAndGrowsBack) {
  Prop3D& tree = Reach(D_Birch_Tree);
  const Node& crown = tree.GetNode().Require("body_top");
  const Vec3 stood = crown.Position();
  tree.HideProp();
  player.Wait(kResetSeconds - 0.5);
  EXPECT_GT(crown.Up().z, 0.8F);

  player.Wait(1.5);
  EXPECT_GT(crown.Up().y, 0.999F);
  EXPECT_LT(glm::distance(crown.Position(), stood), 0.01F);
  EXPECT_EQ(ThePlayer().currentProp3D, &tree);
}

TEST_F(GatheringTest, TheBarrelsApplesSettleEvenWhenTheyWereLastTakenWhileRolling) {
  const auto spill = [this] {
    Reach(D_Bucket).HideProp();
    player.Wait(1.6);
    return &Scene().prop3D->Require("C_Apple").Require<Prop3D>();
  };
  Prop3D* apple = spill();
  ASSERT_FALSE(apple->rb->IsKinematic());
  apple->HideProp();
  player.Wait(0.6);
  ASSERT_FALSE(apple->GetNode().IsActiveSelf());

  spill();
  player.Wait(3);
  EXPECT_TRUE(apple->GetNode().IsActiveSelf() && apple->IsAvailable());
  EXPECT_TRUE(apple->rb->IsKinematic());
}

}  // namespace
}  // namespace game
