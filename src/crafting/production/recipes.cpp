/*
 * Answers where a recipe is made, whether it can be paid for and which tab shows it, and builds
 * the containers that list recipes. `AllRecipes` and `RecipesMadeIn` differ only in the name and
 * filter they give to `RecipeList`. That fills a container on the first request and later finds it
 * again by name in the shared `knapsackDataList`.
 */
#include "crafting/production/recipes.h"

#include <functional>

#include "crafting/items/knapsack_list.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "framework/ui/widgets.h"

namespace game {
namespace {

std::shared_ptr<KnapsackData> RecipeList(const std::string& name, const std::function<bool(const MakeData&)>& belongs) {
  KnapsackDataList& lists = DataManager::instance->knapsackDataList;
  // A known list is returned as it is and `belongs` is not asked again, so each name must stand
  // for one filter.
  if (auto known = KnapsackManager::FindKnapsackByName(lists, name)) return known;

  // Never saved, it needs no id from the progress record.
  auto list = lists.emplace_back(Inventory().CreateKnapsack(KnapsackType::Make, name));
  int next = 0;
  for (const MakeData& recipe : PropData::makeData) {
    if (!belongs(recipe)) continue;
    // `next` advances only for recipes that belong, which leaves no gaps: if rows 0 and 3 belong,
    // they take slots 0 and 1. Once the slots run out, the remaining recipes are left out.
    const auto slot = list->Slot(next++);
    if (!slot) break;
    slot->propID = recipe.makePropID;
    slot->count = 1;
  }
  return list;
}

}  // namespace

// Only the first place in `makePos` counts.
PropID PlaceOf(const MakeData& recipe) { return recipe.makePos.empty() ? PropID::Null : recipe.makePos.front(); }

bool IsHandRecipe(const MakeData& recipe) { return PlaceOf(recipe) == PropID::B_Knapsack; }

bool CanAfford(const MakeData& recipe) {
  return KnapsackManager::IsOwnerPropArr(Pocket(), recipe.propArr, recipe.countArr);
}

// The order must match the children of `bt_items` in `MakePanel`, which uses a tab's position
// there as the index here.
const std::vector<std::vector<PropType>>& RecipeTabs() {
  using enum PropType;
  static const std::vector<std::vector<PropType>> kTabs = {{Consumab}, {Material}, {Weapon, Equipment}, {Bulidng}};
  return kTabs;
}

// The first tab with the product's kind wins: `Weapon` and `Equipment` both give 2, and a kind on
// no tab gives `nullopt`.
std::optional<int> RecipeTabOf(PropID product) {
  const auto kind = static_cast<PropType>(KindDigit(product));
  for (int tab = 0; tab < std::ssize(RecipeTabs()); ++tab) {
    if (KnapsackList::IsPropType(RecipeTabs()[tab], kind)) return tab;
  }
  return std::nullopt;
}

std::shared_ptr<KnapsackData> AllRecipes() {
  return RecipeList(KnapsackList::kHandRecipes, [](const MakeData&) { return true; });
}

std::shared_ptr<KnapsackData> RecipesMadeIn(PropID building) {
  return RecipeList(PropDisplayName(building), [building](const MakeData& recipe) {
    // Farm plots and the pen are bought where they stand.
    const bool isCarried = recipe.makePropID != PropID::B_Cropland && recipe.makePropID != PropID::B_Rail;
    return isCarried && PlaceOf(recipe) == building;
  });
}

}  // namespace game
