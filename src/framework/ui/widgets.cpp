/*
 * Looks up an item's name and picture in the catalogue and fills the images, labels and cell lists
 * of panels.
 */
#include "framework/ui/widgets.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "framework/assets/assets_manager.h"
#include "framework/inventory/knapsack_manager.h"

namespace game {
namespace {

std::string IconPath(PropID propID) {
  const auto prop = KnapsackManager::GetPropData(propID);
  // An id outside the catalogue still gets a path, built from its PropName, so ShowIcon can look
  // for a picture there.
  return prop ? prop->skin : "Sprite2D/" + PropName(propID);
}

}  // namespace

std::string PropDisplayName(PropID propID) {
  const auto prop = KnapsackManager::GetPropData(propID);
  return prop ? prop->name : std::string();
}

void ShowIcon(engine::ui::Image& image, PropID propID) { ShowIcon(image, IconPath(propID)); }

void ShowIcon(engine::ui::Image& image, std::string_view path) {
  image.sprite = Assets().GetIconSprite2D(path);
  image.SetEnabled(image.sprite != nullptr);
}

void SetLabel(const engine::Node& root, std::string_view path, std::string text) {
  root.Require<engine::ui::Text>(path).SetText(std::move(text));
}

std::string CountText(int count) { return "x" + std::to_string(count); }

// Surplus cells are hidden, not destroyed: five cells asked for three keep two for a later call. A
// count above 0 needs at least one child to copy.
void FitCells(engine::Node& list, int count) {
  while (list.ChildCount() < count) list.Child(0).Clone(&list);
  for (int i = 0; i < list.ChildCount(); ++i) list.Child(i).SetActive(i < count);
}

}  // namespace game
