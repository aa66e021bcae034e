#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace game {

class KnapsackList;
class Prop;
enum class EquipmentType;
enum class PropID;
enum class PropType;
struct ItemGridData;

/// One cell of an item list. It has no data of its own: it shows the entry at its place among its siblings.
/// A tap selects it, a long press explains its item, and a drag scrolls the list.
class ItemGrid : public engine::Component,
                 public engine::ui::PressHandler,
                 public engine::ui::ClickHandler,
                 public engine::ui::DragHandler {
 public:
  void OnCreate() override;
  void OnEnable() override { InitView(); }
  void OnDisable() override;
  void OnFrame() override;

  void InitView();
  void HideData();

  /// Null for a locked cell, which lies past the end of the view.
  std::shared_ptr<ItemGridData> GetItemGridData() const;
  /// Null for a locked or empty cell.
  std::shared_ptr<Prop> GetPropData() const;
  KnapsackList* List() const;

  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& event) override;
  void OnPointerClick(const engine::ui::PointerEvent& event) override;
  void OnBeginDrag(const engine::ui::PointerEvent& event) override;
  void OnDrag(const engine::ui::PointerEvent& event) override;
  void OnEndDrag(const engine::ui::PointerEvent& event) override;

  /// The cell's background.
  engine::Handle<engine::ui::Image> item;

 private:
  PropID ItemId() const;
  void DrawBackground();
  void DrawRecipeMarks(PropID product);
  void EndLongPress();
  /// What the tooltip of a long press on this cell leaves to be seen, in pixels.
  std::vector<engine::Box2> TooltipKeepsClear(const engine::Box2& pressed) const;

  void GuideOnRedraw(PropID propID);
  void GuideOnTap(PropID propID);
  void GuideOnRelease(engine::Node* underFinger);

  engine::Handle<engine::ui::Image> img, hpValueImg;
  engine::Handle<engine::ui::Text> count, p_name;
  engine::Handle<engine::Node> hp, demoImg, tag;
  engine::Handle<engine::ui::ScrollView> scroll;
  std::shared_ptr<engine::Material> grayImgMaterial;
  float hpValueWidth = 0;
  float touchTime = 0;
  float dragTime = 0;
  bool isDown = false;
  /// The finger has scrolled a recipe list since it pressed, so lifting it selects nothing.
  bool isDragReturn = false;
  bool isCountTime = false;
};

/// On a cell of the equipment column: what that cell takes.
class EquipmentGridData : public engine::Component {
 public:
  static void Describe(engine::Fields<EquipmentGridData>& fields);

  PropType propType{};
  /// Only for a cell that takes armour.
  EquipmentType equipmentType{};
};

}  // namespace game
