// The numbers and kinds of everything that the game counts or names.
#pragma once

#include <span>
#include <string>

#include "engine/core/enum_names.h"

namespace game {

// The numbers are in the save files, and the names are those of models, templates and icons.
// clang-format off
#define GAME_PROP_IDS(X)                                                                                             \
  X(Null, 0)                                                                                                         \
  /* Materials */                                                                                                    \
  X(M_Wood, 1001) X(M_Rock, 1002) X(M_Fiber, 1003) X(M_Branch, 1004) X(M_IronOrg, 1005) X(M_CopperOrg, 1006)         \
  X(M_GoldOrg, 1007) X(M_IronSmall, 1008) X(M_CopperSmall, 1009) X(M_GoldOrgSmall, 1010) X(M_WoodPlank, 1011)        \
  X(M_Rope, 1012) X(M_Bone, 1013) X(M_Fur, 1014) X(M_IronNail, 1015) X(M_PumpkinSeed, 1016)                          \
  X(M_WatermelonSeed, 1017) X(M_CarrotSeed, 1018)                                                                    \
  /* Consumables */                                                                                                  \
  X(C_Gold, 2001) X(C_Water, 2002) X(C_Berry, 2003) X(C_Raw, 2004) X(C_Apple, 2005) X(C_Coconut, 2006)               \
  X(C_Mushroom, 2007) X(C_SalmonFish, 2008) X(C_BirdEgg, 2009) X(C_Honey, 2010) X(C_HemostasisGrass, 2011)           \
  X(C_Barbecue, 2012) X(C_BoiledMeat, 2013) X(C_FruitSalad, 2014) X(C_PumpkinSoup, 2015) X(C_MushroomSoup, 2016)     \
  X(C_Omelette, 2017) X(C_RoastFish, 2018) X(C_RelishGreens, 2019) X(C_RelishMeat, 2020) X(C_Bandage, 2021)          \
  X(C_HpDrug, 2022) X(C_Pumpkin, 2023) X(C_Carrot, 2024) X(C_Clam, 2025) X(C_DinosaurEgg, 2026)                      \
  X(C_Watermelon, 2027) X(C_Cheese, 2028) X(C_Bread, 2029) X(C_Thigh, 2030)                                          \
  /* Armour */                                                                                                       \
  X(E_Cloth_Cap, 3001) X(E_Cloth_Clothing, 3002) X(E_Cloth_Glove, 3003) X(E_Cloth_Pants, 3004)                       \
  X(E_Cloth_Shoe, 3005) X(E_Fur_Cap, 3006) X(E_Fur_Clothing, 3007) X(E_Fur_Glove, 3008) X(E_Fur_Pants, 3009)         \
  X(E_Fur_Shoe, 3010) X(E_Armoured_Cap, 3011) X(E_Armoured_Clothing, 3012) X(E_Armoured_Glove, 3013)                 \
  X(E_Armoured_Pants, 3014) X(E_Armoured_Shoe, 3015)                                                                 \
  /* Weapons */                                                                                                      \
  X(W_Fist, 4001) X(W_Rock_Axe, 4002) X(W_Iron_Axe, 4003) X(W_Rock_PickAxe, 4004) X(W_Iron_PickAxe, 4005)            \
  X(W_Wood_Spear, 4006) X(W_Iron_Spear, 4007) X(W_Bone_Knife, 4008) X(W_Iron_Knife, 4009) X(W_Mack, 4010)            \
  X(W_Fusee_Gun, 4011) X(W_Hand_Gun, 4012) X(W_Shot_Gun, 4013) X(W_Stun_Gun, 4014) X(W_Small_RPG, 4015)              \
  X(W_Ice_Gun, 4016) X(W_Flamethrower, 4017) X(W_Rifle_Gun, 4018) X(W_Big_RPG, 4019) X(W_HeavyShot_Gun, 4020)        \
  /* Buildings */                                                                                                    \
  X(B_House_Lv1, 5001) X(B_House_Lv2, 5002) X(B_House_Lv3, 5003) X(B_Bed, 5004) X(B_Storage, 5005)                   \
  X(B_CampingFrame, 5006) X(B_WaterDevice, 5007) X(B_WorkBench, 5008) X(B_Furnace, 5009) X(B_Warehouse, 5010)        \
  X(B_Wharf, 5011) X(B_Ship, 5012) X(B_Cropland, 5013) X(B_Rail, 5014) X(B_Knapsack, 5015)                           \
  /* Creatures */                                                                                                    \
  X(Z_CubsWolf, 6001) X(Z_Egglet, 6002) X(Z_BatLord, 6003) X(Z_Bumble, 6004) X(Z_Charmander, 6005)                   \
  X(Z_ChestMonster, 6006) X(Z_CrabMonster, 6007) X(Z_Bat, 6008) X(Z_FaerieDragon, 6009) X(Z_Ghost, 6010)             \
  X(Z_Mushroom, 6011) X(Z_Phantom, 6012) X(Z_Shade, 6013) X(Z_Shadow, 6014) X(Z_Sting, 6015) X(Z_Toadstool, 6016)    \
  X(Z_Wolf, 6017) X(Z_FlameDragon, 6018) X(Z_HellDog, 6019) X(Z_BlackKnight, 6020)                                   \
  /* World objects */                                                                                                \
  X(D_Coconut_Tree, 7001) X(D_Birch_Tree, 7002) X(D_Apple_Tree, 7003) X(D_Pine_Tree, 7004) X(D_JunJun_Tree, 7005)    \
  X(D_Berry_Tree, 7006) X(D_Mushroom_Tree, 7007) X(D_Bush, 7008) X(D_HsGrass_Pile, 7009) X(D_Grasscluster, 7010)     \
  X(D_Rock_S, 7011) X(D_Rock_M, 7012) X(D_Rock_B, 7013) X(D_IronOrg_S, 7014) X(D_IronOrg_M, 7015)                    \
  X(D_IronOrg_B, 7016) X(D_CopperOrg_S, 7017) X(D_CopperOrg_M, 7018) X(D_CopperOrg_B, 7019) X(D_GoldOrg_S, 7020)     \
  X(D_GoldOrg_M, 7021) X(D_GoldOrg_B, 7022) X(D_Honeycomb, 7023) X(D_BirdsNest, 7024) X(D_Bucket, 7025)              \
  X(D_MainBox, 7026) X(D_Package, 7027) X(D_CarrotPile, 7028) X(D_WoodPile, 7029) X(D_ApplePile, 7030)
// clang-format on

/// The first digit tells the kind. `Null` marks an empty slot.
enum class PropID {
#define GAME_PROP_ID_VALUE(name, number) name = number,
  GAME_PROP_IDS(GAME_PROP_ID_VALUE)
#undef GAME_PROP_ID_VALUE
};

std::span<const engine::EnumEntry<PropID>> DescribeEnum(PropID);

/// Such as "M_Wood"; the number in decimal for an id without a name.
std::string PropName(PropID id);
/// The first decimal digit: 1 to 6 as `PropType` numbers them, 7 for a world object, 0 for no id or a negative one.
int KindDigit(PropID id);

enum class PropType { Material = 1, Consumab, Equipment, Weapon, Bulidng, Zoo };

/// The place on the body of a piece of armour.
enum class EquipmentType { Cap, Clothing, Pants, Shoe, Glove, Other };

enum class WeaponType {
  FIST,
  ROCK_AXE,
  IRON_AXE,
  ROCK_PICKAXE,
  IRON_PICKAXE,
  WOOD_SPEAR,
  IRON_SPEAR,
  BONE_KNIFE,
  IRON_KNIFE,
  MACE,
  FUSEE_GUN,
  HAND_GUN,
  SHOT_GUN,
};

/// How an item was obtained. Missions count each way apart, and `Null` not at all.
enum class PropGetType { Null, Gether, Award, Make, Hunting, Tame, Build };

}  // namespace game
