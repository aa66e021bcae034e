/*
 * Looks up panels and images by name, and tells whether a touch would reach them and what the
 * pocket can supply. Paths and open screens go through the same lookup, the canvas first and then
 * the tabbed frame, so a name leads to the same panel in both.
 */
#include "progression/tutorial/screen_targets.h"

#include "engine/core/text.h"
#include "engine/ui/pointer.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {

using engine::Node;
using engine::ui::Image;

namespace {

Node* FindScreen(std::string_view name) {
  if (Node* panel = UI().GetExistUIPanel(name)) return panel;
  const Node* frame = UI().GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
  return frame ? frame->Require("panels").Find(name) : nullptr;
}

}  // namespace

Image* FindScreenTarget(std::string_view path) {
  if (path.empty()) return nullptr;
  // For "GamePanel/atk_bt" the panel is looked up first and atk_bt is then sought beneath it; a
  // name that is not found ends the walk with null.
  const auto names = engine::Split(path, '/');
  Node* node = FindScreen(names.front());
  for (std::size_t i = 1; node && i < names.size(); ++i) node = node->FindDescendant(names[i]);
  return node ? node->Get<Image>() : nullptr;
}

Node* FindOpenScreen(std::string_view name) {
  Node* screen = FindScreen(name);
  return screen && screen->IsActiveInScene() ? screen : nullptr;
}

bool CanTouch(const Image* target) {
  if (!target || !target->GetNode().IsActiveInScene()) return false;
  auto& mask = GuidanceMananger::instance->GetNode().Require<Image>();
  // The mask would otherwise take the touch itself, so its flag is off just for the hit test and
  // then put back as it was.
  const bool blocked = std::exchange(mask.blocksTouches, false);
  const Node* touched = engine::ui::NodeAt(target->GetRect().ScreenBox().Center());
  mask.blocksTouches = blocked;
  return touched && touched->IsUnder(target->GetNode());
}

bool IsInPocket(PropID propID) { return KnapsackManager::GetPropCount(Pocket(), propID) > 0; }

// A product without a recipe counts as lacking its ingredients.
bool HasIngredients(PropID product) {
  const MakeData* recipe = PropData::GetMakeData(product);
  return recipe && KnapsackManager::IsOwnerPropArr(Pocket(), recipe->propArr, recipe->countArr);
}

}  // namespace game
