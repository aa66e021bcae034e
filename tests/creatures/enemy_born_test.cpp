/*
 * Drives spawn volumes by moving the player between them and the sky, then compares two records:
 * the scene's list of creature bodies and each volume's own count of creatures out. The list keeps
 * pooled bodies, so its size shows whether a visit reused objects or made new ones, while the
 * count falls to zero when the player leaves. Tests therefore rely on visiting a volume before
 * leaving it, with short waits for the game to react.
 */
#include <algorithm>

#include "creature_test.h"

namespace game {
namespace {

class EnemyBornTest : public CreatureTest {
 protected:
  static const auto& Bodies() { return GameScene::instance->bigMapEnemyList; }
  // The index is the position in the scene-wide list, whichever volume owns the body; at() throws
  // if nothing has spawned there.
  static EnemyAI& Creature(int index) { return Bodies().at(index)->Require<EnemyAI>(); }

  /// Goes far enough for the yard's creatures to be pooled, and comes down again.
  void GoAway() {
    PutPlayerAt(yard + Vec3(0, 300, 0));
    player.Wait(0.1);
  }
  void GoTo(const EnemyBorn& spawner) {
    PutPlayerAt(spawner.GetNode().Position());
    player.Wait(0.3);
  }
};

TEST_F(EnemyBornTest, LapsKeepEveryQuotaFullWithoutNewObjects) {
  EnemyBorn& west = MakeSpawner(Z_CubsWolf, 3, {-8, 0, 0});
  EnemyBorn& east = MakeSpawner(Z_CubsWolf, 2, {8, 0, 0});
  for (int lap = 0; lap < 10; ++lap) {
    GoTo(west);
    GoTo(east);
    // Checked only after both visits, so the west creatures must still name their own spawner once
    // the player stands 16 metres away in the east.
    for (const EnemyBorn* spawner : {&west, &east}) {
      const auto isOwn = [spawner](Node* body) { return body->Require<EnemyAI>().enemyBornCtr == spawner; };
      ASSERT_EQ(std::ranges::count_if(Bodies(), isOwn), spawner->enemyBorn[0].maxCount) << "lap " << lap;
    }
    // 3 + 2 = 5: a sixth body would mean that a lap made a new object instead of taking one from
    // the pool.
    ASSERT_EQ(Bodies().size(), 5U);
    GoAway();
    ASSERT_EQ(west.enemyBorn[0].count + east.enemyBorn[0].count, 0);
  }
}

TEST_F(EnemyBornTest, TenLapsOfTheIslandFillEveryVolumeAndStopMakingObjects) {
  Node& volumes = *GameScene::instance->enemyBornPointList;
  volumes.SetActive(true);
  const auto spawners = volumes.GetAllInChildren<EnemyBorn>();
  ASSERT_FALSE(spawners.empty());
  std::size_t allQuotas = 0;
  for (EnemyBorn* spawner : spawners) {
    // Taken by reference, so that the reset reaches the spawner's own rows.
    for (EnemyCount& row : spawner->enemyBorn) {
      row.count = 0;
      allQuotas += row.maxCount;
    }
  }

  std::vector<std::size_t> objectsAfterLap;
  for (int lap = 0; lap < 10; ++lap) {
    for (const EnemyBorn* spawner : spawners) {
      GoTo(*spawner);
      for (const EnemyCount& row : spawner->enemyBorn) {
        const auto isOut = [&](Node* body) {
          const auto& creature = body->Require<EnemyAI>();
          // Idle is the state of a pooled creature, so only those really out count toward the row.
          return creature.enemyBornCtr == spawner && creature.prop == row.propID && creature.AIState != AIState::Idle;
        };
        // Pooled creatures stay in the world, so there may be more.
        ASSERT_GE(std::ranges::count_if(Bodies(), isOut), row.maxCount) << spawner->GetNode().Name() << ", lap " << lap;
      }
    }
    objectsAfterLap.push_back(Bodies().size());
  }
  // How many are out at once varies a little with where they have wandered, so the first laps may still add one.
  EXPECT_LE(objectsAfterLap.back(), allQuotas);
  // Laps one to six may still add bodies; the total after the sixth must equal that after the
  // tenth.
  EXPECT_EQ(objectsAfterLap[5], objectsAfterLap.back()) << testing::PrintToString(objectsAfterLap);
}

TEST_F(EnemyBornTest, LeavingWhileItFillsLosesNoCreature) {
  EnemyBorn& spawner = MakeSpawner(Z_CubsWolf, 8);
  ASSERT_TRUE(player.WaitUntil([] { return !Bodies().empty(); }, 1));
  PutPlayerAt(yard + Vec3(10, 0, 0));
  player.Wait(0.3);
  // Fewer than eight proves that leaving interrupted the filling; otherwise the checks below would
  // show nothing.
  ASSERT_LT(Bodies().size(), 8U);
  EXPECT_EQ(spawner.enemyBorn[0].count, std::ssize(Bodies()));
  GoTo(spawner);
  EXPECT_EQ(Bodies().size(), 8U);
}

TEST_F(EnemyBornTest, APooledCreatureIsListedOnceAndCountsAgainWhenItDies) {
  EnemyBorn& spawner = MakeSpawner(Z_CubsWolf, 2);
  const EnemyBorn& empty = MakeSpawner(Z_Wolf, 0, {14, 0, 0});
  GoTo(spawner);
  GoAway();
  Creature(0).resetTime = 1;
  Creature(0).SetHp(-1000);
  Creature(0).GetNode().SetActive(true);
  // Pooling had brought the count to 0, and the death adds its creature back: 0 + 1.
  EXPECT_EQ(spawner.enemyBorn[0].count, 1);
  GoTo(empty);
  GoAway();
  // The second departure must not subtract the corpse again.
  EXPECT_EQ(spawner.enemyBorn[0].count, 1);

  // The respawn takes the older creature, and the corpse waits in the pool, past harm.
  player.Wait(1);
  ASSERT_EQ(Creature(0).AIState, AIState::Idle);
  Creature(0).SetHp(-1);
  // Still one: the extra hit on the pooled corpse earns no second kill.
  EXPECT_EQ(Kills(Z_CubsWolf), 1);

  GoTo(spawner);
  EXPECT_EQ(Bodies().size(), 2U);
  EXPECT_GT(Creature(0).hp, 0);
  EXPECT_EQ(spawner.enemyBorn[0].count, 2);
}

TEST_F(EnemyBornTest, ATamedBodyComesBackInsideItsVolume) {
  for (const PropID kind : {Z_CubsWolf, Z_Bat}) {
    EnemyAI& creature = Spawn(kind);
    const EnemyBorn& spawner = *creature.enemyBornCtr;
    // SetHp adds its argument, so this lands on exactly zero.
    creature.SetHp(-creature.hp);
    creature.tamePercent = EnemyAI::kTamed;
    creature.ParkTamedBody();
    PutPlayerAt(yard + Vec3(10, 0, 0));
    ASSERT_TRUE(player.WaitUntil([&] { return creature.hp > 0; }, 6));
    EXPECT_LT(glm::distance(creature.GetNode().Position(), yard), spawner.radius + 1);
    EXPECT_EQ(creature.enemyBornCtr, &spawner);
    EXPECT_EQ(spawner.enemyBorn[0].count, 1);
    GoTo(spawner);
  }
}

TEST_F(EnemyBornTest, AVolumeWithoutGroundSpawnsAndCountsNothing) {
  EnemyBorn& spawner = MakeSpawner(Z_CubsWolf, 2, {0, 40, 0});
  spawner.InitEnemy();
  player.Wait(0.2);
  EXPECT_TRUE(Bodies().empty());
  // Failed attempts must not use up the quota of two.
  EXPECT_EQ(spawner.enemyBorn[0].count, 0);

  // A fallen creature is replaced all the same.
  spawner.ReBorn(Z_CubsWolf);
  player.Wait(0.2);
  ASSERT_EQ(Bodies().size(), 1U);
  // With no ground to stand on, the start point is exactly the volume's own position.
  EXPECT_EQ(Creature(0).startPoint, spawner.GetNode().Position());
}

}  // namespace
}  // namespace game
