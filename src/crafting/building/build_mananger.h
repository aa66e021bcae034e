#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "crafting/building/building_constraints.h"
#include "crafting/building/building_data.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class NavObstacle;
}

namespace game {

class KnapsackList;
enum class PropID;
struct BuildUpgradeData;
struct ItemGridData;

/// The tint of a handled object: its own colours, "not here", or "here is fine".
enum class ColorStyle { Normal, Red, Blue };

/// All that the player puts into the world. It rebuilds the saved camp, lets the player carry one building or
/// free-build piece at a time to where the crosshair points, and keeps the farm plots and the pen in line with the
/// save.
class BuildMananger : public engine::Component {
 public:
  static constexpr int kCroplandPrice = 250;
  static constexpr int kPieceWoodCost = 5;
  static constexpr int kHighestLevel = 3;

  static inline engine::Handle<BuildMananger> instance;

  static void Describe(engine::Fields<BuildMananger>& fields);
  /// Whether the name is that of a free-build piece or of a building that can be placed from the knapsack.
  static bool IsPlaceable(std::string_view name);

  void OnCreate() override;
  void OnFirstFrame() override { LoadBuildings(); }
  void OnFrame() override;

  // Carrying

  /// Starts carrying a new object of the template "Building/" + `name`.
  void CreateBuilding(const std::string& name);
  /// Starts carrying the building in a pocket slot. It stays in the pocket until it is put down.
  void CreateBuildingFromSlot(const ItemGridData& slot, KnapsackList& list);
  /// Picks up `object`, or without one the building in reach.
  void ChoseBuilding(engine::Node* object = nullptr, KnapsackList* list = nullptr);
  void PutDownBuilding();
  /// Puts the carried object back where it came from.
  void PutDownOnOri();
  void RotateBuilding();
  /// Leaves building altogether.
  void CancelClick();
  void SetColor(engine::Node& object, ColorStyle style);

  // Free building

  void SwitchBuildingModel();
  void SwitchDeleteModel();
  void DeleteBuild();

  // Records, farm plots and the pen

  /// Moves the record of the object that stood at `formerPosition`, or else adds a new one for a `propID`.
  /// The caller saves, so that a record and its price reach the file together.
  std::shared_ptr<BuildData> SaveBulidData(const engine::Node& object, PropID propID, engine::Vec3 formerPosition);
  void UnLockAutoYieldPos(const std::shared_ptr<BuildData>& record, int index);
  void UnLockCropland(int index);
  void UpdateCropland();
  void UpdateRail();
  /// 0 for a building that has no levels.
  int GetNativeBuildLv(PropID propID) const;
  /// The row of the building's level or, with `isAddLv`, of the next if there is one. May be null.
  const BuildUpgradeData* GetNativeBuildUpgradeData(PropID propID, bool isAddLv) const;

  /// The facility that the player reached last.
  BuildingType currentType = BuildingType::Bed;
  /// The carried object, or else the building that the player reached last.
  engine::Handle<engine::Node> currentObj;
  bool canPut = false;
  bool isPickUp = false;
  bool isDIY = false;
  bool isDeleteModel = false;
  /// The piece under the crosshair in delete mode.
  engine::Handle<engine::Node> rayTargetObj;

 private:
  /// What pays for a building carried from the knapsack.
  struct CarriedItem {
    PropID propID{};
    int slot = 0;
  };

  void LoadBuildings();
  void UpdateBulidPos();
  bool FollowAim(engine::Node& carried, BuildingConstraints::Hindrance& why);
  /// Outlines what keeps the carried object from its place, or nothing.
  void ShowObstacle(engine::Node* obstacle);
  void DeleteModelRay();
  void ForgetDeleteTarget();
  std::shared_ptr<ItemGridData> PayingSlot() const;
  void EndCarry(engine::Node& parent);
  void MarkPieceEntry(std::string_view name, bool selected);
  void TillPlot(engine::Node& plot);
  std::shared_ptr<BuildData> FindRecord(std::string_view name, engine::Vec3 position) const;

  engine::Handle<engine::Node> oriParent;
  engine::Vec3 oriPos = engine::kZero;
  ColorStyle currentColor = ColorStyle::Normal;
  engine::Handle<engine::Node> tintedObj;
  engine::Handle<engine::Node> shownObstacle;
  engine::Handle<engine::NavObstacle> meshObstacle;
  engine::Handle<KnapsackList> currentList;
  std::optional<CarriedItem> carriedItem;
  bool isRotate = false;
  /// The parent of all that is placed.
  engine::Handle<engine::Node> buildings;
  /// Inactive; keeps new objects whose carry was cancelled.
  engine::Handle<engine::Node> buildingsPool;
  engine::Asset<engine::Sprite> selectedImg, normalImg;
};

}  // namespace game
