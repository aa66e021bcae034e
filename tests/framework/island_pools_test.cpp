/*
 * Checks that creatures and dropped items are reused after recycling, by comparing node addresses
 * and counting what was newly made.
 */
#include "framework/assets/assets_manager.h"
#include "framework/scene_fixtures.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

using Pools = IslandTest;

TEST_F(Pools, ACreatureListedTwiceIsHandedOutOnce) {
  const Vec3 camp(238, 1.2F, 270);
  // A reference, so its size is read live at the end.
  const auto& made = GameScene::instance->bigMapEnemyList;
  const std::size_t madeBefore = made.size();
  Node& wolf = Assets().GetEnemy("Z_Wolf", camp, nullptr);
  EXPECT_EQ(&AssetsManager::GetParentNode(wolf.Child(0)), &wolf);
  EXPECT_TRUE(Assets().RecycleEnemy("Z_Wolf", wolf));
  // Were the second return accepted, the next two requests could both get this wolf. The list
  // grows by 2, for the first wolf and the last, as the reused one adds nothing.
  EXPECT_FALSE(Assets().RecycleEnemy("Z_Wolf", wolf));
  EXPECT_EQ(&Assets().GetEnemy("Z_Wolf", camp, nullptr), &wolf);
  EXPECT_NE(&Assets().GetEnemy("Z_Wolf", camp, nullptr), &wolf);
  EXPECT_EQ(made.size(), madeBefore + 2);
}

TEST_F(Pools, DroppedItemsAreReusedButNotAcrossScenes) {
  // Drops the items, recycles the last one and returns how many children the ground gained. The
  // ground is looked up on each call because a scene load comes between calls.
  const auto toss = [](int count) {
    const Node& ground = *GameScene::instance->prop3D;
    const int before = ground.ChildCount();
    Assets().GetSundries({"C_Apple"}, {count}, {238, 3, 270});
    Assets().RecycleSundries(ground.LastChild());
    return ground.ChildCount() - before;
  };
  EXPECT_EQ(toss(2), 2);
  // One of the two is the item recycled before, so only one node is new.
  EXPECT_EQ(toss(2), 1);
  engine::World::Current().LoadScene("GameScene");
  EXPECT_EQ(toss(2), 2);
}

}  // namespace
}  // namespace game
