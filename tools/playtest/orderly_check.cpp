#include <algorithm>
#include <filesystem>
#include <optional>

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

/// Where `panel-shots` puts its pictures, and how many it has taken.
std::optional<std::filesystem::path> shotFolder;
int shotsTaken = 0;
/// The modal panel on the screen and when it came.
const Node* shownModal = nullptr;
double shownSince = 0;
bool isShot = false;

/// A picture of each modal panel once its opening is over.
void ShootPanel(Player& player, const Node* modal) {
  constexpr double kOpeningSeconds = 0.3;
  if (modal != shownModal) {
    shownModal = modal;
    shownSince = engine::GameTime();
    isShot = false;
  }
  if (!modal || isShot || !shotFolder || engine::GameTime() - shownSince < kOpeningSeconds) return;
  isShot = true;
  player.Shot(*shotFolder / fmt::format("{:03}_{}.png", ++shotsTaken, modal->Name()));
}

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

void CheckPanels(Player& player) {
  // Panels and toasts alike stand straight on the canvas, so its children are all that this check, which runs in every
  // frame of every play, needs to look at.
  std::vector<const Node*> modals;
  std::vector<const game::Toast*> toasts;
  for (const Node* panel : game::UI().Canvas().Children()) {
    if (!panel->IsActiveSelf()) continue;
    const auto* ctrl = panel->Get<game::UI_Ctrl>();
    if (ctrl && ctrl->modal) modals.push_back(panel);
    if (const auto* toast = panel->Get<game::Toast>()) toasts.push_back(toast);
  }
  if (modals.size() > 1) {
    throw PlayError(fmt::format("{} and {} are on the screen together", modals[0]->Name(), modals[1]->Name()));
  }
  ShootPanel(player, modals.empty() ? nullptr : modals[0]);
  if (modals.empty() || toasts.empty()) return;
  std::vector<const Node*> parts;
  CollectParts(*modals[0], parts);
  for (const game::Toast* toast : toasts) {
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
  player.everyFrame = [&player] { CheckPanels(player); };
  try {
    engine::JsonWriter ignored;
    Execute(player, request.arguments, ignored);
  } catch (...) {
    player.everyFrame = nullptr;
    throw;
  }
  player.everyFrame = nullptr;
}

void PanelShots(Request& request) {
  const std::string& folder = request.arguments[0];
  shotFolder = folder == "off" ? std::nullopt : std::optional<std::filesystem::path>(folder);
}

}  // namespace playtest
