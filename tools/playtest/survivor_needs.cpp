// The survivor looking after himself and his pocket.
#include <algorithm>

#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "framework/save/data_manager.h"
#include "playtest/survivor.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace playtest {
namespace {

using game::ConsumablesProp;
using game::EquipmentColumn;
using game::KnapsackManager;
using game::Pocket;
using game::Progress;
using game::PropID;
using game::SaveModuleData;

constexpr int kFreeSlots = 5;
/// How long a done mission's reward may keep him waiting. It waits for a calm moment, and beside a creature that he
/// has just felled, with its button offered, the moment comes only once that creature's bar has gone.
constexpr double kRewardSeconds = 10;

/// When the stat is below `low` he takes what restores it until it is above `enough`.
struct Need {
  int SaveModuleData::*stat;
  int ConsumablesProp::*gain;
  int low;
  int enough;
  PropID fromShop;
};
constexpr Need kNeeds[] = {
    {&SaveModuleData::hpValue, &ConsumablesProp::hpValue, 55, 70, PropID::C_Bandage},
    {&SaveModuleData::moistureValue, &ConsumablesProp::moistureValue, 35, 60, PropID::C_Water},
    {&SaveModuleData::foodFullValue, &ConsumablesProp::foodFullValue, 35, 60, PropID::C_Bread},
};

/// The item in the pocket with the highest score above zero, or `Null`.
template <class Score>
PropID BestInPocket(Score score) {
  const auto best = std::ranges::max(Pocket().propDataList, {}, [&](const auto& slot) {
    return slot->IsEmpty() ? 0.0 : static_cast<double>(score(slot->propID));
  });
  return !best->IsEmpty() && score(best->propID) > 0 ? best->propID : PropID::Null;
}

bool IsTool(PropID item) { return item >= PropID::W_Rock_Axe && item <= PropID::W_Iron_PickAxe; }

int AttackOf(PropID item) {
  const auto* row = game::FindRow(game::PropData::weaponJsonData, &game::WeaponJsonData::propID, item);
  return row ? row->atkValue : 0;
}

int AttackInSlot(int number) { return AttackOf(EquipmentColumn().Slot(number)->propID); }

/// By how much a weapon or a piece of armour beats what he carries in its place.
int GainFrom(PropID item) {
  const auto armourRow = [](PropID id) {
    return game::FindRow(game::PropData::equipmentJsonData, &game::EquipmentJsonData::propID, id);
  };
  const auto* armour = armourRow(item);
  if (!armour) {
    return AttackOf(item) -
           std::max(AttackInSlot(KnapsackManager::kMainWeaponSlot), AttackInSlot(KnapsackManager::kSecondWeaponSlot));
  }
  for (const auto& slot : EquipmentColumn().propDataList) {
    const auto* worn = armourRow(slot->propID);
    if (worn && worn->equipmentType == armour->equipmentType) return armour->defense - worn->defense;
  }
  return armour->defense;
}

}  // namespace

int Survivor::Owned(PropID item) {
  return KnapsackManager::GetPropCount(Pocket(), item) + KnapsackManager::GetPropCount(EquipmentColumn(), item);
}

void Survivor::SeeToNeeds() {
  if (game::ThePlayer().IsDead()) throw PlayError("the player died");
  screens.Dismiss();
  Equip();
  MakeRoom();
  Refresh();
}

void Survivor::TakeOut(PropID item) {
  if (!screens.IsShown("KnapsackPanel")) screens.Open("GamePanel/knapsack_bt", "KnapsackPanel");
  screens.Select("KnapsackPanel/pocketList", item);
}

void Survivor::Equip() {
  for (PropID item; (item = BestInPocket(GainFrom)) != PropID::Null;) {
    TakeOut(item);
    screens.TapUntil("KnapsackPanel/use_bt", [item] { return GainFrom(item) <= 0; });
  }
  screens.Close("CoreSystemPanel");
  const auto holdsTheBetter = [] {
    return AttackInSlot(KnapsackManager::kMainWeaponSlot) >= AttackInSlot(KnapsackManager::kSecondWeaponSlot);
  };
  if (!holdsTheBetter()) screens.TapUntil("GamePanel/viceWeapon_bt", holdsTheBetter);
}

void Survivor::Refresh() {
  for (const Need& need : kNeeds) {
    if (Progress().*need.stat >= need.low) continue;
    while (Progress().*need.stat < need.enough && !game::ThePlayer().IsDead()) {
      PropID item = BestInPocket([&](PropID id) {
        const auto food = KnapsackManager::GetPropData<ConsumablesProp>(id);
        return food && std::ranges::count(reserved, id) == 0 ? (*food).*need.gain : 0;
      });
      if (item == PropID::Null) Buy(item = need.fromShop);
      TakeOut(item);
      screens.Tap("KnapsackPanel/use_bt");
    }
    screens.Close("CoreSystemPanel");
  }
}

void Survivor::MakeRoom() {
  // Outgrown gear goes first, then the cheapest stack.
  const auto dispensable = [this](PropID id) {
    const auto item = KnapsackManager::GetPropData(id);
    if (std::ranges::count(reserved, id) > 0 || IsTool(id) || item->IsBuliding() || GainFrom(id) > 0) return 0.0;
    return item->IsWeapon() || item->IsEquipment() ? 1.0 : 1.0 / (2 + item->sPrice * Owned(id));
  };
  while (std::ranges::count_if(Pocket().propDataList, &game::ItemGridData::IsEmpty) < kFreeSlots) {
    TakeOut(BestInPocket(dispensable));
    screens.Confirm("KnapsackPanel/delete_bt");
  }
  screens.Close("CoreSystemPanel");
}

void Survivor::Buy(PropID item) {
  const auto* offer = game::FindRow(game::PropData::shopData, &game::ShopDataJsonData::propID, item);
  if (!offer || offer->price > Progress().gold) throw PlayError("he cannot buy " + game::PropName(item));
  screens.Close("CoreSystemPanel");
  screens.Open("GamePanel/shop_bt", "CoreSystemPanel");
  const std::string cell = fmt::format("panels/ShopPanel/content/{}", offer - game::PropData::shopData.data());
  screens.ScrollTo(cell);
  screens.Confirm(cell);
  screens.Close("CoreSystemPanel");
}

void Survivor::Stock(PropID medicine, int count) {
  FightBack();
  SeeToNeeds();
  // A quick item is swapped for another stack, never added to, so the old one goes back first.
  if (!EquipmentColumn().Slot(KnapsackManager::kQuickItemSlot)->IsEmpty()) {
    screens.Open("GamePanel/knapsack_bt", "KnapsackPanel");
    screens.Select("KnapsackPanel/equipmentList", EquipmentColumn().Slot(KnapsackManager::kQuickItemSlot)->propID);
    screens.Tap("KnapsackPanel/use_bt");
  }
  while (Owned(medicine) < count) Buy(medicine);
  TakeOut(medicine);
  screens.Tap("KnapsackPanel/use_bt2");
  screens.Close("CoreSystemPanel");
}

void Survivor::ExpectMission(int id) {
  for (int earlier = 0; earlier <= id; ++earlier) {
    const auto isClaimed = [earlier] {
      return Progress().everyDayMissionList.at(earlier) == game::RewardState::kClaimed;
    };
    while (!isClaimed()) {
      if (!player.WaitUntil([this] { return screens.IsInterrupted() || Attacker(); }, kRewardSeconds)) {
        throw PlayError(fmt::format("mission {} is not done", earlier));
      }
      if (screens.IsInterrupted()) {
        screens.Dismiss();
      } else {
        FightBack();
      }
    }
  }
}

}  // namespace playtest
