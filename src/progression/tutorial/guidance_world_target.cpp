// The mark on the thing in the world that the step is about.
#include <algorithm>
#include <iterator>

#include "creatures/ai/enemy_ai.h"
#include "framework/save/data_manager.h"
#include "progression/tutorial/errands.h"
#include "progression/tutorial/guidance_mananger.h"
#include "progression/tutorial/tutorial_step.h"
#include "world/maps/trace_type.h"
#include "world/props/prop3d.h"

namespace game {

void GuidanceMananger::GetNearProp() {
  if (!Running()) return _guideTarget.Clear();
  const PropID errand = ErrandFor(Progress().guideStep);
  const PropID subject = errand == PropID::Null ? Step().prop : errand;
  if (subject == PropID::C_Gold) return _guideTarget.Clear();
  // Once the campfire is made the player is led by the finger, and the workbench is only on the map.
  if (AtStep(TutorialStep::kBuildCampfire) && currentStep >= TutorialStep::kCampfireMade) {
    return _guideTarget.RemoveTrace();
  }
  UpdatePropList(subject);
  _guideTarget.MoveTo(guidePropList.NearestToPlayer(), TraceType::MainTask, "gt");
}

void GuidanceMananger::UpdatePropList(PropID propID) {
  guidePropList.Clear();
  if (KindDigit(propID) == static_cast<int>(PropType::Bulidng)) return guidePropList.AddPlacedBuildings(propID);
  if (KindDigit(propID) != static_cast<int>(PropType::Zoo)) {
    // An object's kind is fixed when it is made, so those of the step's kind are sorted out once, not every frame.
    if (propID != sortedPropID) {
      sortedPropID = propID;
      propsOfKind.clear();
      std::ranges::copy_if(props, std::back_inserter(propsOfKind),
                           [&](const Prop3D* object) { return object && object->propID == propID; });
    }
    return guidePropList.AddWorldObjects(propsOfKind, [](const Prop3D& /*object*/) { return true; });
  }

  // A body that was hit once too often can no longer be tamed, but still has its loot.
  const bool isHunt = !AtStep(TutorialStep::kTameBat);
  guidePropList.AddFallenCreatures([&](const EnemyAI& creature) {
    return creature.prop == propID && (isHunt ? creature.CheckZooKnapsack() : creature.isDying);
  });
  // One that was hit once too often gets up where it lies, to be felled again; the player waits beside it.
  if (guidePropList.IsEmpty() && !isHunt) {
    guidePropList.AddFallenCreatures(
        [&](const EnemyAI& creature) { return creature.prop == propID && creature.enemyBornCtr; });
  }
  if (guidePropList.IsEmpty()) {
    guidePropList.AddLiveCreatures([&](const EnemyAI& creature) { return creature.prop == propID; });
  }
  if (guidePropList.IsEmpty()) guidePropList.AddSpawners([&](PropID creature) { return creature == propID; });
}

}  // namespace game
