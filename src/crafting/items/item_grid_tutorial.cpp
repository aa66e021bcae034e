// Where the tutorial points at item cells, and what touching them tells it.
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

using enum PropID;

bool IsTaming() { return engine::FindNode(PathData::UIPanel_TameZooPanel) != nullptr; }

/// Whether the item's cell is the next thing to tap in making or placing it.
bool IsNextTarget(const GuidanceMananger& guide, PropID item) {
  const int current = guide.currentStep;
  const int step = Progress().guideStep;
  if (step == TutorialStep::kPlaceWorkbench) return item == B_WorkBench && current == TutorialStep::kAtBuildingCell;
  if (item != TutorialStep::ProductOf(step)) return false;
  if (TutorialStep::IsMadeByHand(step)) return current == TutorialStep::kAtProductCell;
  const int atScreen = step == TutorialStep::kBuildCampfire ? TutorialStep::kAtWorkbench : TutorialStep::kAtCampfire;
  return current == atScreen && guide.CheckMakeData(step, item);
}

}  // namespace

void ItemGrid::GuideOnRedraw(PropID propID) {
  GuidanceMananger* guide = GuidanceMananger::Running();
  if (!guide) return;
  const int step = Progress().guideStep;
  const int current = guide->currentStep;

  if (IsNextTarget(*guide, propID)) {
    // A product that is chosen already wants no tap on its cell; its screen's make button is shown instead.
    if (List()->currentItemGrid == this && propID == TutorialStep::ProductOf(step)) return;
    guide->SetGuideTarget(item, false);
  } else if (step == TutorialStep::kMakeAxe && propID == W_Rock_Axe && current == TutorialStep::kAtTakingInHand &&
             GetNode().GetInParents<KnapsackPanel>()) {
    // A drag in the pocket scrolls it, so the hand taps the axe; once it is chosen, the hand goes to the use button.
    guide->InvokeShowFinger(item);
  } else if (step == TutorialStep::kTameBat && propID == C_Berry && current <= TutorialStep::kAtFood &&
             List()->currentItemGrid != this && IsTaming()) {
    guide->SetGuideTarget(item, false);
    guide->currentStep = TutorialStep::kAtFood;
  } else if (step == TutorialStep::kBuildCampfire && propID == B_CampingFrame &&
             current == TutorialStep::kCampfireMade) {
    guide->InvokeShowFinger(item);
  } else {
    return;
  }
  List()->ScrollTo(*this);
}

void ItemGrid::GuideOnTap(PropID propID) {
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kTameBat);
      guide && propID >= C_Berry && propID <= C_DinosaurEgg && IsTaming()) {
    guide->InvokeShowFinger(guide->StepImage(TutorialStep::kAtFeedingSlot));
    ++guide->currentStep;
  }
  const KnapsackPanel* screen = GetNode().GetInParents<KnapsackPanel>();
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire);
      guide && propID == B_CampingFrame && screen) {
    guide->InvokeShowFinger(guide->StepImage(TutorialStep::kAtUseButton));
  }
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kMakeAxe);
      guide && propID == W_Rock_Axe && screen && guide->currentStep == TutorialStep::kAtTakingInHand) {
    guide->InvokeShowFinger(screen->use_bt);
  }
}

void ItemGrid::GuideOnRelease(engine::Node* underFinger) {
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kPlaceWorkbench); guide && ItemId() == B_WorkBench)
    guide->CurrentMissonNextGuideStep();

  const ItemGrid* cell = underFinger ? underFinger->GetInParents<ItemGrid>() : nullptr;
  const KnapsackPanel* screen = GetNode().GetInParents<KnapsackPanel>();
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire);
      guide && screen && cell && cell->ItemId() == B_CampingFrame) {
    guide->SetGuideTarget(screen->use_bt, false);
  }
}

}  // namespace game
