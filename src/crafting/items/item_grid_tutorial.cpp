// Where the tutorial points at item cells, and what touching them tells it.
#include "crafting/items/item_grid.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/items/knapsack_panel.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/save/data_manager.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {
namespace {

using enum PropID;

// Entries of a step's own targets.
constexpr int kPutFoodTarget = 3;
constexpr int kUseButtonTarget = 8;

bool IsTaming() { return engine::FindNode(PathData::UIPanel_TameZooPanel) != nullptr; }

/// Whether the item's cell is the next thing to tap in making or placing it.
bool IsNextTarget(const GuidanceMananger& guide, PropID item) {
  const int current = guide.currentStep;
  switch (const int step = Progress().guideStep) {
    case 2:
      return item == W_Rock_Axe && current == 2;
    case 4:
      return item == W_Rock_PickAxe && current == 2;
    case 6:
      return item == B_WorkBench && current == 2;
    case 7:
      return item == B_WorkBench && current == 1;
    case 11:
      return item == B_CampingFrame && current == 2 && guide.CheckMakeData(step, item);
    case 12:
      return item == C_Barbecue && current == 1 && guide.CheckMakeData(step, item);
    default:
      return false;
  }
}

}  // namespace

void ItemGrid::GuideOnRedraw(PropID propID) {
  GuidanceMananger* guide = GuidanceMananger::Running();
  if (!guide) return;
  const int step = Progress().guideStep;
  const int current = guide->currentStep;

  if (IsNextTarget(*guide, propID)) {
    guide->SetGuideTarget(item, false);
  } else if (step == 2 && propID == W_Rock_Axe && current == 5) {
    StartTask(MoveFinger());
  } else if (step == 10 && propID == C_Berry && current <= 2 && List()->currentItemGrid != this && IsTaming()) {
    guide->SetGuideTarget(item, false);
    guide->currentStep = 2;
  } else if (step == 11 && propID == B_CampingFrame && current == 6) {
    guide->InvokeShowFinger(item);
  } else {
    return;
  }
  List()->ScrollTo(*this);
}

void ItemGrid::GuideOnTap(PropID propID) {
  if (auto* guide = GuidanceMananger::AtStep(10); guide && propID >= C_Berry && propID <= C_DinosaurEgg && IsTaming()) {
    guide->InvokeShowFinger(guide->StepImage(kPutFoodTarget));
    ++guide->currentStep;
  }
  if (auto* guide = GuidanceMananger::AtStep(11);
      guide && propID == B_CampingFrame && GetNode().GetInParents<KnapsackPanel>()) {
    guide->InvokeShowFinger(guide->StepImage(kUseButtonTarget));
  }
}

void ItemGrid::GuideOnRelease(engine::Node* underFinger) {
  if (auto* guide = GuidanceMananger::AtStep(2); guide && ItemId() == W_Rock_Axe) guide->HideFinger();
  if (auto* guide = GuidanceMananger::AtStep(7); guide && ItemId() == B_WorkBench) guide->CurrentMissonNextGuideStep();

  const ItemGrid* cell = underFinger ? underFinger->GetInParents<ItemGrid>() : nullptr;
  const KnapsackPanel* screen = GetNode().GetInParents<KnapsackPanel>();
  if (auto* guide = GuidanceMananger::AtStep(11); guide && screen && cell && cell->ItemId() == B_CampingFrame) {
    guide->SetGuideTarget(screen->use_bt, false);
  }
}

engine::Task ItemGrid::MoveFinger() {
  co_await engine::EndOfFrame();
  const KnapsackPanel* screen = GetNode().GetInParents<KnapsackPanel>();
  if (screen && GuidanceMananger::instance) {
    GuidanceMananger::instance->MoveFinger(GetNode().Position(), screen->use_bt->GetNode().Position());
  }
}

}  // namespace game
