#pragma once

namespace game {

/// The steps of the tutorial, as `guideStep` and the first main missions number them.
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

  /// Within `kBuildCampfire`: the values of `currentStep` at the workbench, and once the campfire is in the pocket.
  static constexpr int kAtWorkbench = 2;
  static constexpr int kCampfireMade = 6;

  /// These steps go on after their mission is claimed, until the crafting screen is closed.
  static constexpr bool EndsWithItsScreen(int step) { return step == kMakeAxe || step == kMakeWorkbench; }
};

}  // namespace game
