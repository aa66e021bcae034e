#include "playtest/hunter.h"

#include "world/world_test.h"

namespace game {
namespace {

using HunterTest = WorldTest;

// The play driver's hunter counts only his own blows: a follower's bites, which go on while something in the line of
// fire takes every shot of his, neither end his turn nor pass for blows of his that land.
TEST_F(HunterTest, AFollowersBitesAreNoBlowsOfHis) {
  constexpr int kBite = 2;
  Equip(W_Wood_Spear);
  const int blow = ThePlayer().currentWeaponProp->atkValue;
  EnemyAI& cub = Dummy({0, 0, 3});
  const int whole = cub.hp;
  ThePlayer().CallRepeatedly("bite", 0.1, 0.2, [&] { cub.SetHp(-kBite); });
  playtest::Hunter(player, cub).Hunt(1);
  EXPECT_GE(whole - cub.hp, blow);
}

}  // namespace
}  // namespace game
