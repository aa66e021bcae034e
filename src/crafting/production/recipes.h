#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/items/prop_id.h"

namespace game {

struct KnapsackData;
struct MakeData;

/// What production keeps beside a building's slots: nothing.
struct ForgeData {};

/// The building that a recipe is made in; the knapsack stands for the player's own hands.
PropID PlaceOf(const MakeData& recipe);
bool IsHandRecipe(const MakeData& recipe);
/// Whether the pocket holds every ingredient.
bool CanAfford(const MakeData& recipe);

/// The kinds of item on each tab of hand crafting.
const std::vector<std::vector<PropType>>& RecipeTabs();
std::optional<int> RecipeTabOf(PropID product);

// Recipe lists are containers with one of each product, in the table's order. They are never saved.

std::shared_ptr<KnapsackData> AllRecipes();
std::shared_ptr<KnapsackData> RecipesMadeIn(PropID building);

}  // namespace game
