#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "framework/panels/toast.h"
#include "framework/ui/ui_ctrl.h"
#include "framework/ui/ui_manager.h"
#include "playtest/inspect.h"

namespace playtest {
namespace {

using engine::Box2;
using engine::Node;

bool Overlap(const Box2& a, const Box2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// A modal panel's title ribbon and its buttons, as they stand on the screen.
void CollectParts(const Node& node, std::vector<const Node*>& parts) {
  if (!node.IsActiveInScene()) return;
  const bool isTitle = node.Name() == "title" || node.Name() == "ribbon";
  const auto* button = node.Get<engine::ui::Button>();
  if ((isTitle || (button && button->IsRunning())) && node.Get<engine::ui::Rect>()) parts.push_back(&node);
  for (const Node* child : node.Children()) CollectParts(*child, parts);
}

void CheckPanels() {
  std::vector<const Node*> modals;
  for (const Node* panel : game::UI().Canvas().Children()) {
    const auto* ctrl = panel->IsActiveSelf() ? panel->Get<game::UI_Ctrl>() : nullptr;
    if (ctrl && ctrl->modal) modals.push_back(panel);
  }
  if (modals.size() > 1) {
    throw PlayError(fmt::format("{} and {} are on the screen together", modals[0]->Name(), modals[1]->Name()));
  }
  if (modals.empty()) return;
  std::vector<const Node*> parts;
  CollectParts(*modals[0], parts);
  for (const game::Toast* toast : game::UI().Canvas().GetAllInChildren<game::Toast>()) {
    if (!toast->GetNode().IsActiveInScene()) continue;
    const Box2 box = toast->GetNode().Require<engine::ui::Rect>().ScreenBox();
    for (const Node* part : parts) {
      if (Overlap(box, part->Require<engine::ui::Rect>().ScreenBox())) {
        throw PlayError(fmt::format("the toast \"{}\" lies on {}",
                                    toast->GetNode().Require<engine::ui::Text>("Text").GetText(), part->Path()));
      }
    }
  }
}

}  // namespace

void ExpectOrderly(Request& request) {
  Player& player = request.player;
  player.everyFrame = CheckPanels;
  try {
    engine::JsonWriter ignored;
    Execute(player, request.arguments, ignored);
  } catch (...) {
    player.everyFrame = nullptr;
    throw;
  }
  player.everyFrame = nullptr;
}

}  // namespace playtest
