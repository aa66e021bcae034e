#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "framework/items/prop_id.h"
#include "playtest/player.h"
#include "world/player/weapon_ctrl.h"

namespace game {
namespace {

TEST(Outfit, ArmourTakesThePlaceOfHisOwnClothesUntilItIsTakenOff) {
  playtest::Player player({.scene = "GameScene"});
  auto& gear = player.WaitFor("Player").Require<WeaponCtrl>();
  EXPECT_TRUE(player.IsActive("outfit/Cap"));

  gear.SwitchEquipment(PropID::E_Fur_Cap);
  EXPECT_FALSE(player.IsActive("outfit/Cap"));
  EXPECT_TRUE(player.IsActive("outfit/Clothing"));

  // Putting away a cap that has already been replaced must not bring the straw hat back under the helmet.
  gear.SwitchEquipment(PropID::E_Armoured_Cap);
  gear.DischargeEquipment(PropID::E_Fur_Cap);
  EXPECT_FALSE(player.IsActive("outfit/Cap"));

  gear.DischargeEquipment(PropID::E_Armoured_Cap);
  EXPECT_TRUE(player.IsActive("outfit/Cap"));
}

}  // namespace
}  // namespace game
