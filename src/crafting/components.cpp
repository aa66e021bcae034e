/*
 * Registers the component types of crafting with the engine, each under a string that equals its
 * class name. The one function runs through them in groups: building, facilities, items and
 * production. It keeps no state and creates no components, only the link between name and type.
 */
#include "app/components.h"

#include "crafting/building/build_mananger.h"
#include "crafting/building/piece_list.h"
#include "crafting/facilities/auto_yield_panel.h"
#include "crafting/facilities/bed_rest_panel.h"
#include "crafting/facilities/cropland.h"
#include "crafting/facilities/upgrade_build_panel.h"
#include "crafting/facilities/upgrade_progress_panel.h"
#include "crafting/items/description_panel.h"
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "crafting/items/material_panel.h"
#include "crafting/items/pickup_assets_panel.h"
#include "crafting/items/prop_game_ctrl.h"
#include "crafting/items/prop_msg_panel.h"
#include "crafting/items/separate_panel.h"
#include "crafting/production/forge_panel.h"
#include "crafting/production/make_panel.h"

namespace game {

void RegisterCraftingComponents() {
  using engine::RegisterComponent;

  // The string repeats the spelling of the class, and whatever refers to the component by name has
  // to use the same letters.
  RegisterComponent<BuildMananger>("BuildMananger");
  RegisterComponent<BuildingData>("BuildingData");
  RegisterComponent<PieceList>("PieceList");

  RegisterComponent<AutoYieldPanel>("AutoYieldPanel");
  RegisterComponent<BedRestPanel>("BedRestPanel");
  // Not only scene data can bring this component in: TillPlot adds it in code to a plot once that
  // is unlocked.
  RegisterComponent<Cropland>("Cropland");
  RegisterComponent<UpgradeBuildPanel>("UpgradeBuildPanel");
  RegisterComponent<UpgradeProgressPanel>("UpgradeProgressPanel");

  RegisterComponent<DescriptionPanel>("DescriptionPanel");
  RegisterComponent<ItemGrid>("ItemGrid");
  // This type has no header of its own name among the includes; it arrives with one of the others,
  // as IngredientCell does.
  RegisterComponent<EquipmentGridData>("EquipmentGridData");
  RegisterComponent<KnapsackList>("KnapsackList");
  RegisterComponent<KnapsackPanel>("KnapsackPanel");
  RegisterComponent<MaterialPanel>("MaterialPanel");
  RegisterComponent<IngredientCell>("IngredientCell");
  RegisterComponent<PickupAssetsPanel>("PickupAssetsPanel");
  RegisterComponent<PropGameCtrl>("PropGameCtrl");
  RegisterComponent<PropMsgPanel>("PropMsgPanel");
  RegisterComponent<SeparatePanel>("SeparatePanel");

  RegisterComponent<ForgePanel>("ForgePanel");
  RegisterComponent<MakePanel>("MakePanel");
}

}  // namespace game
