#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace game {

class PropMsgPanel;
enum class PropID;
struct MakeData;

/// The ingredients of the selected recipe: what the pocket holds against what is needed, and where it is made.
class MaterialPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<MaterialPanel>& fields);

  /// Shows the recipe of an item; an item without one leaves the last recipe on show.
  void UpdateMaterial(PropID propID);
  /// Shows no recipe at all.
  void Clear();

  /// While an ingredient is held down, the information panel explains it instead of the selection.
  virtual void OnMaterialItemDown(int index);
  virtual void OnMaterialItemUp(int index);
  /// A tap on an ingredient opens the item's tooltip beside it, which says where to get it, until the next touch.
  void ExplainIngredient(int index);

  /// Its children are the ingredient cells, each with an "icon" and a "progress".
  engine::Handle<engine::Node> materialGraup;
  /// The node of the list that this panel serves.
  engine::Handle<engine::Node> groupList;
  engine::Handle<PropMsgPanel> propMsgPanel;
  /// Names the building that a recipe needs; may be empty.
  engine::Handle<engine::ui::Text> hint;

 private:
  void ShowWhereMade();
  void ShowIngredients();
  void GuideToMakeButton(PropID product);

  const MakeData* makeData = nullptr;
  PropID lastProp{};
};

/// On an ingredient cell: tells the `MaterialPanel` above it when the cell is pressed, let go and tapped.
class IngredientCell : public engine::Component, public engine::ui::PressHandler, public engine::ui::ClickHandler {
 public:
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;
  void OnPointerClick(const engine::ui::PointerEvent& event) override;
  /// The tooltip that a tap opened goes with the next touch, wherever it lands, and with the screen.
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool isExplaining = false;
};

}  // namespace game
