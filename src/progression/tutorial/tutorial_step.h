#pragma once

#include "framework/items/prop_id.h"

namespace game {

/// The steps of the tutorial, as `guideStep` and the first main missions number them, and the places within a step
/// (`currentStep`) that the screens' hooks and the tutorial's own recovery both go by.
struct TutorialStep {
  static constexpr int kGatherBranches = 0;
  static constexpr int kGatherStones = 1;
  static constexpr int kMakeAxe = 2;
  static constexpr int kFellTrees = 3;
  static constexpr int kMakePickaxe = 4;
  static constexpr int kMineRock = 5;
  static constexpr int kMakeWorkbench = 6;
  static constexpr int kPlaceWorkbench = 7;
  static constexpr int kGatherBerries = 8;
  static constexpr int kHuntBat = 9;
  static constexpr int kTameBat = 10;
  static constexpr int kBuildCampfire = 11;
  static constexpr int kCook = 12;

  // Making by hand (`kMakeAxe`, `kMakePickaxe`, `kMakeWorkbench`): the HUD's make button, the recipe tab, the
  // product's cell, passed over where the tab has selected the product already, the make button, the result's
  // confirmation; then, for the axe, the knapsack tab, the axe's cell
  // and the use button that takes it in hand.
  static constexpr int kAtProductCell = 2;
  static constexpr int kAtMakeButton = 3;
  static constexpr int kAtMadeConfirmation = 4;
  static constexpr int kAtTakingInHand = 5;

  /// Within `kPlaceWorkbench`: the workbench's cell in the knapsack.
  static constexpr int kAtBuildingCell = 1;

  // Within `kTameBat`: the tame button, the food's cell, then entries of the step's targets, the feeding slot's
  // button and the feed button.
  static constexpr int kAtTameButton = 1;
  static constexpr int kAtFood = 2;
  static constexpr int kAtFeedingSlot = 3;
  static constexpr int kAtFeedButton = 4;

  // Within `kBuildCampfire`: at the workbench, its recipe of the campfire, the campfire in the pocket, and the
  // knapsack's use button, an entry of the step's targets.
  static constexpr int kAtWorkbench = 2;
  static constexpr int kAtCampfireRecipe = 3;
  static constexpr int kCampfireMade = 6;
  static constexpr int kAtUseButton = 8;

  /// Within `kCook`: at the campfire, choosing the meal.
  static constexpr int kAtCampfire = 1;

  /// What the step makes on a screen: by hand the axe, the pickaxe and the workbench, at the workbench the campfire,
  /// at the campfire the meal. Null at the other steps.
  static PropID ProductOf(int step);
  /// Whether the step's product is made by hand, on the crafting screen.
  static constexpr bool IsMadeByHand(int step) {
    return step == kMakeAxe || step == kMakePickaxe || step == kMakeWorkbench;
  }

  /// These steps go on after their mission is claimed, until the crafting screen is closed.
  static constexpr bool EndsWithItsScreen(int step) { return step == kMakeAxe || step == kMakeWorkbench; }
  /// Whether the player holds what the step hands over beyond its mission: the axe's step is for a stone axe in the
  /// pocket or in hand, whatever became of the one that was counted for the mission.
  static bool HoldsItsTool(int step);
  /// Whether closing the crafting screen ends the step now.
  static bool IsOverWithItsScreen(int step) { return EndsWithItsScreen(step) && HoldsItsTool(step); }
};

}  // namespace game
