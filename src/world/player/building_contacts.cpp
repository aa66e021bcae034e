/*
 * Turns the player's contacts with buildings into the camp manager's record of the facility in
 * reach, and keeps the buttons, the outline and the guidance in step with it. ReachBuilding fills
 * currentType and currentObj, LeaveBuilding clears currentObj, and StayAtBuilding reaches again
 * whenever currentObj is empty. While isPickUp is set, none of them changes currentObj. Contacts
 * can overlap, so the code must cope with a new building being entered before the old one is left.
 */
#include "world/player/building_contacts.h"

#include <algorithm>
#include <utility>

#include "crafting/building/build_mananger.h"
#include "crafting/items/knapsack_list.h"
#include "crafting/production/forge_panel.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/config/table_rows.h"
#include "framework/events/event_listener.h"
#include "framework/rendering/material_utils.h"
#include "framework/ui/ui_manager.h"
#include "progression/missions/misson_guide.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"

namespace game {
namespace {

using engine::Node;

// Looked up by the node's tag; a tag that is not listed leaves currentType as it was.
constexpr std::pair<std::string_view, BuildingType> kFacilityTags[] = {
    {"Bed", BuildingType::Bed},
    {"WaterDevice", BuildingType::WaterDevice},
    {"WorkBench", BuildingType::WorkBench},
    {"Furnace", BuildingType::Furnace},
    {"CampingFrame", BuildingType::CampingFrame},
    {"Storage", BuildingType::Storage},
    {"Warehouse", BuildingType::Warehouse},
    {"Cropland", BuildingType::Cropland},
    {PathData::B_Rail_Upgrade, BuildingType::Rail},
    {"House", BuildingType::House},
};

bool IsBuilding(const Node& node) { return node.GetLayer().Name() == "Building"; }

bool IsGuidedTo(PropID goal) {
  const MissonGuide* guide = MissonGuide::Guiding();
  return guide && guide->currentMissonData->missionPropID == goal;
}

void FollowGuidance(const Node& building) {
  for (const PropID id : {PropID::B_WorkBench, PropID::B_CampingFrame}) {
    if (GuidanceMananger::instance && building.Name() == PropName(id)) GuidanceMananger::instance->CheckButtonGuide(id);
  }
  if (const MissonGuide* guide = MissonGuide::Guiding(); guide && building.Name() == PropName(guide->makeProp)) {
    // Copied before the panel opens, so nothing that opening it does to the guide can change the
    // choice.
    const PropID product = guide->makeItem;
    KnapsackList& recipes = *UI().ShowUIPanel<ForgePanel>(PathData::UIPanel_ForgePanel).forgeList;
    recipes.isSelectFirst = false;
    recipes.GuideSelectItemGrid(product);
  }
  if (building.Name() == PathData::B_Rail_Upgrade && IsGuidedTo(PropID::B_Rail)) UI().ShowUpgradePanel();
}

}  // namespace

bool IsUntilledPlot(const Node* node) { return node && node->Name() == PathData::B_Cropland_Notdp; }

void AskToTill(Node& plot, engine::Callback<> answered) {
  // Returns without asking, and `answered` is not called either.
  if (BuildMananger::instance->isPickUp) return;
  const auto till = [&plot, answered] {
    // Tested again when the answer comes, because the plot may have been tilled while the question
    // stood open. The plot is identified by its position among its siblings, so their order
    // matters.
    if (IsUntilledPlot(&plot)) BuildMananger::instance->UnLockCropland(plot.SiblingIndex());
    answered();
  };
  // The first callback serves a refusal and the second consent, which tills before it calls
  // `answered`.
  UI().ShowPopUpPanel(PopUpType::HINT, fmt::format("是否花费{}金币开垦这块农田？", BuildMananger::kCroplandPrice),
                      answered, {&plot, till});
}

void ReachBuilding(Node& node) {
  const auto* facility = std::ranges::find(kFacilityTags, node.Tag(), [](const auto& entry) { return entry.first; });
  if (facility != std::end(kFacilityTags)) BuildMananger::instance->currentType = facility->second;
  // Comes before the layer test, so a guided plot raises the question whatever layer it is on.
  // Either answer ends the guide.
  if (IsUntilledPlot(&node) && IsGuidedTo(PropID::B_Cropland)) {
    AskToTill(node, {MissonGuide::Guiding(), &MissonGuide::ExitGuide});
  }
  if (!IsBuilding(node)) return;

  BuildMananger& camp = *BuildMananger::instance;
  if (camp.isPickUp) return;
  camp.currentObj = &node;
  // Rails and plots cannot be moved, so the move button stays off for them.
  const bool isFixed = node.Tag() == PathData::B_Rail_Upgrade || node.Tag() == "Cropland";
  EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, !isFixed);
  EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, camp.currentType != BuildingType::House);
  MaterialUtils::instance->Add3DOutline(node);
  FollowGuidance(node);
}

void StayAtBuilding(Node& node) {
  const BuildMananger& camp = *BuildMananger::instance;
  // The empty currentObj is what keeps this from reaching anew on each call: once ReachBuilding
  // has set it, later calls do nothing until it is cleared.
  if (!camp.currentObj && !camp.isDIY && IsBuilding(node)) ReachBuilding(node);
}

void LeaveBuilding(Node& node) {
  if (!IsBuilding(node)) return;
  // Done before the early return below, so the building left behind loses its outline even when
  // another has taken its place.
  MaterialUtils::instance->Remove3DOutline(node);
  // Stepping from one plot to the next enters the new one before it leaves the old.
  BuildMananger& camp = *BuildMananger::instance;
  // From plot A to plot B, entering B has set currentObj to B; leaving A then finds another
  // building there and stops, so the buttons shown for B stay.
  if (!camp.isPickUp && camp.currentObj && camp.currentObj != &node) return;
  // Forgotten, so that a building that he still stands at, as the next plot or a bench beside a box, is found again.
  if (!camp.isPickUp) camp.currentObj = nullptr;

  EventListener::Dispatch(PathData::Event_UpdateInteractiveButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateMoveButtonUpActive, false);
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kCook)) guide->HideFinger();
  if (auto* guide = GuidanceMananger::AtStep(TutorialStep::kBuildCampfire);
      guide && guide->currentStep != TutorialStep::kCampfireMade) {
    guide->HideFinger();
  }
}

}  // namespace game
