#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

class ConsumablesProp;
class ItemGrid;
class KnapsackPanel;
class MaterialPanel;
class Prop;
class PropGameCtrl;
class PropMsgPanel;
enum class KnapsackType;
enum class PropID;
enum class PropType;
struct ItemGridData;
struct KnapsackData;
struct MakeData;

/// A grid of cells that shows one container, and the selection in it.
///
/// Cell i shows entry i of the view. The view is either the container's own slots or, when filtered, copies of the
/// slots of some item kinds packed to the front; so whatever changes the container goes by an entry's `rawIndex`.
class KnapsackList : public UI_Ctrl {
 public:
  using Entries = std::vector<std::shared_ptr<ItemGridData>>;
  using Filter = std::vector<PropType>;

  static constexpr char kHandRecipes[] = "制造台";

  static void Describe(engine::Fields<KnapsackList>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

  /// Binds the saved container named `knapsacknName`, if any, and starts from the widest filter that suits it.
  void InitData();
  /// Fits the cells to the container. On a visible list, follow it with `UpdateItemGridDatas`.
  void InitView();

  const Entries& View() const;
  /// Packed copies of the slots of those kinds, then blanks. Remembers the filter.
  Entries GetPropDataList(Filter filter);
  static bool IsPropType(const Filter& filter, PropType propType);
  /// Redraws the filtered view; `isFirst` selects its first entry.
  void UpdateItemGridDatas(Filter filter, bool isFirst);
  /// Redraws the container's own slots; `isFirst` selects the first one if the list does so by itself.
  void UpdateItemGridDatas(bool isFirst);
  /// The same after a change to the selected `slot`, which stays selected wherever its cell now is.
  void ShowSlotsKeepingSelection(const ItemGridData& slot);
  /// True while the view holds an item.
  bool CheckEmpty() const;

  // Selection

  void InitItemGridSelect();
  /// The player's own choice: makes this the current list, and outranks a mission's guidance.
  void SelectByTap(ItemGrid& cell);
  /// A cell has drawn the item of the guided mission.
  void SelectByGuidance(ItemGrid& cell, bool becomeCurrent);
  void ClearSelection();
  void CloseCheckedImages();
  /// Scrolls just far enough for the whole cell to be seen.
  void ScrollTo(const ItemGrid& cell);
  /// Null unless a cell is selected and holds an item.
  std::shared_ptr<ItemGridData> SelectedEntry() const;
  /// The container's slot behind the selected entry; null unless it still holds that item.
  std::shared_ptr<ItemGridData> SelectedSlot() const;
  /// How the selected item is made, or null.
  const MakeData* SelectedRecipe() const;
  /// Selects the item of a guided making or building mission, and ends the guidance.
  void GuideSelectItemGrid(PropID propID);
  /// Turns a recipe list to the tab of that item.
  void GuideChange(PropID propID);

  // Actions on the selected entry

  void UpdateUseButtonState();
  /// Eats, drinks, starts placing, equips or takes off, by the kind of the list and of the item.
  void OnOkButtonClick();
  /// Moves the selected consumable to the quick slot of the equipment column.
  void OnQuickSlotClick();
  void OnEquipmentUp(KnapsackPanel& screen, const Prop& prop);
  void OnEquipmentDischarge(KnapsackPanel& screen, const Prop& prop, ItemGridData& slot);
  void OnSeparateButtonClick();
  /// Asks, then throws the selected stack away.
  void OnDeleteButtonClick();
  void SetPropUseSoundTimeCall() { isPropUseSoundTime = true; }

  engine::Handle<engine::Node> parentPanel;
  engine::Asset<engine::Sprite> unlockItemSprite, lockItemSprite, checkedSprie;
  /// Its children are the cells.
  engine::Handle<engine::Node> group;
  engine::Handle<MaterialPanel> materialPanel;
  engine::Handle<PropMsgPanel> propMsgPanel;
  engine::Handle<ItemGrid> currentItemGrid;
  std::shared_ptr<KnapsackData> knapsackData;
  /// How the list behaves, whatever the container's kind: `Make`, `ForgeList` and `EquipmentColumn` are special.
  KnapsackType knapsackType{};
  Filter propTypeArr;
  engine::Handle<PropGameCtrl> propGameCtrl;
  std::string knapsacknName;
  /// Whether lifting a finger from a cell is heard, and told to the tutorial.
  bool isDrag = true;
  bool isSelectFirst = false;

 private:
  ItemGrid* Cell(int index) const;
  void FitCells(int count);
  void Redraw();
  void Select(ItemGrid& cell);
  /// Brings the information panel and the buttons in line with what the selected cell holds now.
  void ShowSelection();
  void Consume(const ConsumablesProp& food, const ItemGridData& slot);
  void StartPlacing(const ItemGridData& slot);
  void RefreshAfterEquipping(KnapsackPanel& screen);
  KnapsackPanel* Screen() const;

  /// The view while it is filtered.
  Entries propDataList;
  bool isFiltered = false;
  bool isTappedSinceShown = false;
  bool isPropUseSoundTime = true;
};

}  // namespace game
