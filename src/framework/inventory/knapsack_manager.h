#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/inventory/knapsack_data.h"
#include "framework/items/prop.h"

namespace game {

class EnemyAI;
class ItemGrid;
class KnapsackList;
struct MakeData;

/// The only road into and out of the inventory. Additions are all or nothing, and gold goes to the purse, never
/// into a slot. A change saves the progress record unless its comment says otherwise.
class KnapsackManager : public engine::Component {
 public:
  // The slots of the equipment column that do not hold armour.
  static constexpr int kMainWeaponSlot = 0;
  static constexpr int kSecondWeaponSlot = 2;
  static constexpr int kQuickItemSlot = 4;

  static inline engine::Handle<KnapsackManager> instance;

  void OnCreate() override;

  // The catalogue

  /// A new object of the id's kind; null for an id without a row, and so for every world object.
  static std::shared_ptr<Prop> GetPropData(PropID propID);
  /// The same as one subclass, such as `WeaponProp`; null when the id is of another kind.
  template <class Kind>
  static std::shared_ptr<Kind> GetPropData(PropID propID) {
    const auto prop = GetPropData(propID);
    return prop && prop->propType == Kind::kType ? std::static_pointer_cast<Kind>(prop) : nullptr;
  }
  static const MakeData* GetMakeData(PropID propID);

  // Containers

  /// How many of the three standard containers a list lacks, each of which takes the next id when it is made.
  static int CountMissingStandardKnapsacks(const KnapsackDataList& list);
  /// Creates whichever of the three standard containers the progress record lacks, and keeps all three.
  void InitKnapsackData();
  /// Finds the three standard containers of the progress record by their names.
  void GetKnapsackData();
  /// With a list, the container gets the next id and joins it; null when that id is taken. Without one its id is 0.
  std::shared_ptr<KnapsackData> CreateKnapsack(KnapsackType knapsackType, std::string name,
                                               KnapsackDataList* knapsackDataList = nullptr,
                                               std::shared_ptr<KnapsackSaveContainer3D> container3D = nullptr);
  /// Takes the next container id. Does not save.
  int GetKnapsackSoleID();
  static std::shared_ptr<KnapsackData> FindKnapsackByName(const KnapsackDataList& list, std::string_view knapsackName);
  /// Unlocks one more row; false when it has all that it may have.
  bool ExpansionKnapsackRow(KnapsackData& knapsackData);
  /// The loot of a creature. Never null.
  std::shared_ptr<KnapsackData> CreateZooAssetsKnapsack(const EnemyAI& enemyAI);
  /// Replaces every slot by an empty one. Does not save.
  void DestroyKnapsackData(KnapsackData& knapsackData);
  void DestroyKnapsack(int knapsackID, KnapsackDataList& list);

  // Questions

  /// Whether the whole count fits.
  static bool IsImpletion(const KnapsackData& knapsackData, PropID propID, int count);
  static int GetPropCount(const KnapsackData& knapsackData, PropID propID);
  static bool IsOwnerPropArr(const KnapsackData& knapsackData, const std::vector<PropID>& propArr,
                             const std::vector<int>& countArr);
  /// The first slot that holds the item, or null.
  static std::shared_ptr<ItemGridData> IsContainProp(const KnapsackData& knapsackData, PropID propID);
  /// The first slot that holds any of the items, or null.
  static std::shared_ptr<ItemGridData> GetPropArrFirstProp(const KnapsackData& knapsackData,
                                                           const std::vector<PropID>& propArr);
  /// The first slot without an item and without a count, or -1.
  static int GetKnapsackBlankIndex(const KnapsackData& knapsackData);
  /// The first slot without an item, or -1.
  static int GetKnapsackEmpty(const KnapsackData& knapsackData);
  /// How many of the item the player has obtained in that way.
  static int GetPropTypeSumCount(PropID propID, PropGetType propGetType);
  /// The slot of the equipment column that the cell's item goes to, or -1.
  int GetContainEquipmentTypeIndex(KnapsackList& equipmentList, ItemGrid& currentItemGrid) const;
  /// Whether the markers of two cells allow a drag between them.
  static bool IsItemGridDataExchange(ItemGrid& rawItemGrid, ItemGrid* currentItemGrid);

  // Changes

  /// Fills stacks first, then empty slots, and gives the last slot touched. Null for gold, for a count that does
  /// not fit (with a toast), and for a count below 1 or an unknown id. A new stack has full durability unless `hp`
  /// is given, as it is for an item that only moves.
  std::shared_ptr<ItemGridData> AddProp(KnapsackData& knapsackData, PropID propID, int count, bool isShowToast,
                                        PropGetType propGetType, std::optional<int> hp = std::nullopt);
  /// Counts a gain for the missions and achievements. Does not save.
  void SavePlayerPropData(PropID propID, int count, PropGetType propGetType);
  /// Whether a slot of the pocket was filled, so false for gold.
  bool GrantRewardInKnapsackSingle(PropID propID, int count, bool isShowPopup = false);
  /// Appends one entry to the mail box, without stacking or limit.
  void AddPropInEail(PropID propID, int count);
  /// Moves every stack that fits whole, from the last slot to the first.
  void PutinKnapsackAllProp(KnapsackData& takeOutKd, KnapsackData& putinKd);
  /// Takes a recipe's inputs from the pocket; nothing when any is short.
  void DeductKnapsackProp(const std::vector<PropID>& propArr, const std::vector<int>& countArr);
  /// Takes from the slot that `itemGridData.rawIndex` names, so a copy from a view will do.
  void ReductionSingleProp(KnapsackData& knapsackData, const ItemGridData& itemGridData, int count);
  /// Empties the slot. Does not save.
  static void DestroyProp(ItemGridData& slot);
  /// Merges A into B when both fit one stack, and otherwise swaps them.
  void ExchangePropData(KnapsackData& kpA, int indexA, KnapsackData& kpB, int indexB);

  // None of these is null once a game has been started or continued.
  std::shared_ptr<KnapsackData> Knapsack_Pocket;
  std::shared_ptr<KnapsackData> Knapsack_EquipmentColumn;
  std::shared_ptr<KnapsackData> Knapsack_Mail;
};

inline KnapsackManager& Inventory() { return *KnapsackManager::instance; }
// The standard containers. Each throws while no game has been started or continued.
KnapsackData& Pocket();
KnapsackData& EquipmentColumn();
KnapsackData& MailBox();

}  // namespace game
