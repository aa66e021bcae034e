// The survivor at the camp: making and building.
#include <algorithm>

#include "crafting/building/build_data.h"
#include "crafting/building/build_mananger.h"
#include "crafting/building/building_data.h"
#include "crafting/production/recipes.h"
#include "engine/platform/platform.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "playtest/survivor.h"
#include "world/scene/game_scene.h"

namespace playtest {
namespace {

using game::BuildMananger;
using game::KnapsackManager;
using game::PropName;

// Indexed by the value of RecipeTabOf, so the order here has to match it.
constexpr std::string_view kRecipeTabs[] = {"tab_food", "tab_materials", "tab_weapons", "tab_buildings"};
/// Leaves room to walk between buildings and to reach each by itself.
constexpr float kElbowMetres = 4;
// With the settling time, 60 turns amount to at least 18 seconds of waiting before he gives up.
constexpr int kMostTurns = 60;
constexpr engine::Vec2 kTurnPixels{120, 0};
constexpr double kSettleSeconds = 0.3;
constexpr double kUpgradeSeconds = 20;

// Reads the building being carried, so it may be called only after one is picked up. Exactly four
// metres from another building is still too near; with no other buildings only canPut decides.
bool IsGoodPlace() {
  const BuildMananger& camp = *BuildMananger::instance;
  return camp.canPut && std::ranges::all_of(game::Progress().buildData, [&](const auto& other) {
           return glm::distance(other->Position(), camp.currentObj->Position()) > kElbowMetres;
         });
}

}  // namespace

// The two lists run in parallel, and `times` multiplies each count: 2 apiece for 3 products asks
// for 6, so with 4 in the pocket 2 are missing. It calls Make for an ingredient that has a recipe,
// and Make calls back here, down to what is gathered or bought. An ingredient that cannot be had
// ends it by an exception.
void Survivor::Obtain(const std::vector<PropID>& items, const std::vector<int>& counts, int times) {
  // Works as a stack: nested calls add their own entries at the end and take them off again, so
  // the resize below removes just these.
  reserved.insert(reserved.end(), items.begin(), items.end());
  // Making one ingredient may use up another, so he goes through the list until nothing is short.
  for (std::size_t i = 0; i < items.size();) {
    const int missing = counts[i] * times - KnapsackManager::GetPropCount(game::Pocket(), items[i]);
    if (missing <= 0) {
      ++i;
      continue;
    }
    if (game::PropData::GetMakeData(items[i])) {
      Make(items[i], missing);
    } else if (items[i] == PropID::C_Water) {
      // Buy takes no amount; the next pass counts again and buys more if it is still short.
      Buy(items[i]);
    } else {
      Gather(items[i], missing);
    }
    i = 0;
  }
  reserved.resize(reserved.size() - items.size());
}

void Survivor::Make(PropID product, int count) {
  const game::MakeData* recipe = game::PropData::GetMakeData(product);
  if (!recipe) throw PlayError(PropName(product) + " has no recipe");
  Obtain(recipe->propArr, recipe->countArr, count);
  // Obtain has released the ingredients by now. Without holding them again, he could eat them or
  // throw them away while he sees to his needs on the way to the building or makes room.
  reserved.insert(reserved.end(), recipe->propArr.begin(), recipe->propArr.end());
  if (game::IsHandRecipe(*recipe)) {
    MakeByHand(product, count);
  } else {
    Produce(*recipe, count);
  }
  reserved.resize(reserved.size() - recipe->propArr.size());
}

void Survivor::MakeByHand(PropID product, int count) {
  // Both come before the screen opens: creatures go on attacking meanwhile, and making room works
  // through the knapsack screen.
  FightBack();
  MakeRoom();
  screens.Open("GamePanel/make_bt", "MakePanel");
  screens.Tap(fmt::format("MakePanel/{}", kRecipeTabs[game::RecipeTabOf(product).value()]));
  for (int made = 0; made < count; ++made) {
    screens.Select("MakePanel/recipeList", product);
    screens.Confirm("MakePanel/make_bt");
  }
  screens.Close("CoreSystemPanel");
}

// Makes one piece at a time in the building's first slot: start it, leave the screen, wait, then
// come back and collect. The ingredients for all pieces must already be in the pocket.
void Survivor::Produce(const game::MakeData& recipe, int count) {
  const auto openScreen = [&] {
    SeeToNeeds();
    Visit(PropName(game::PlaceOf(recipe)));
    screens.Open("GamePanel/interactive_bt", "ForgePanel");
    // Visit returns only once currentObj is the wanted building, so this is that building's
    // record.
    return game::BuildingData::RecordOf(BuildMananger::instance->currentObj);
  };
  for (int made = 0; made < count; ++made) {
    const auto record = openScreen();
    // A reference, not a copy, so the conditions below see the slot change as the game runs.
    const game::AutoYieldData& slot = record->AutoYieldDataArr.front();
    screens.Select("ForgePanel/forgeList", recipe.makePropID);
    screens.TapUntil("ForgePanel/okBtn", [&] { return slot.HasProduct(); });
    // Creatures do not wait while a screen is open, so he stands guard.
    screens.Close("ForgePanel");
    while (!player.WaitUntil([&] { return slot.IsDone(); }, 1)) FightBack();
    // Fighting may have drawn him away, so he walks back before collecting.
    openScreen();
    screens.Confirm("ForgePanel/slot0/done_bt");
    screens.Close("ForgePanel");
  }
}

void Survivor::Visit(std::string_view building) {
  engine::Node& place = player.WaitFor(fmt::format("{}/{}", game::GameScene::kOpenWorld, building));
  const auto isThere = [&] {
    // The button alone is not enough, since a neighbouring building may be the one it would act
    // on.
    return BuildMananger::instance->currentObj == &place && screens.IsShown("GamePanel/interactive_bt");
  };
  // GoTo may also end when he can get no nearer, so each round checks again and sets off from
  // another side.
  for (int detours = 0; detours < kMostDetours; ++detours) {
    GoTo(place, isThere);
    // His last step may carry him on into the reach of the next building.
    player.Wait(kSettleSeconds);
    if (isThere()) return;
    StepAside(detours);
  }
  throw PlayError(fmt::format("{} cannot be reached", building));
}

// A plot is bought at its sign and the pen is upgraded on the spot; anything else is made as an
// item first and then set down.
void Survivor::Build(PropID building) {
  if (building == PropID::B_Cropland) {
    Visit("B_Cropland_Notdp");
    screens.Confirm("GamePanel/interactive_bt");
  } else if (building == PropID::B_Rail) {
    const BuildMananger& camp = *BuildMananger::instance;
    const game::BuildUpgradeData& next = *camp.GetNativeBuildUpgradeData(building, true);
    // Has the materials in the pocket before he walks to the upgrade spot.
    Obtain(next.propIDArr, next.countArr);
    Visit("B_Rail_Upgrade");
    screens.Open("GamePanel/interactive_bt", "UpgradeBuildPanel");
    screens.Tap("UpgradeBuildPanel/upgrade_bt");
    // The upgrade counts as finished once the node named after the next stage turns up.
    player.WaitFor(next.name, kUpgradeSeconds);
  } else {
    Make(building, 1);
    Place(building);
  }
}

void Survivor::Place(PropID building) {
  const BuildMananger& camp = *BuildMananger::instance;
  TakeOut(building);
  // From here on currentObj is the carried building, which IsGoodPlace measures from.
  screens.TapUntil("KnapsackPanel/use_bt", [&] { return camp.isPickUp; });
  // The first pass skips the check, so he turns at least once and judges a spot only after the
  // view has settled.
  for (int turns = 0; turns == 0 || !IsGoodPlace(); ++turns) {
    if (turns == kMostTurns) throw PlayError("there is no room for " + PropName(building));
    // A reward or an offer that came up would otherwise take the drag.
    screens.Dismiss();
    player.Drag(engine::ScreenSize() / 2.0F, engine::ScreenSize() / 2.0F + kTurnPixels);
    player.Wait(kSettleSeconds);
  }
  screens.TapUntil("GamePanel/put_bt", [&] { return !camp.isPickUp; });
}

}  // namespace playtest
