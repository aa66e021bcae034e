/*
 * Keeps at most one paid product between the moment its popup opens and the moment it reaches the
 * pocket. `Offer` stores the product and opens the popup; the popup's OK, the next `Offer`,
 * quitting and an expired ticket seen in `Run` each lead to `Deliver`. `Deliver` empties `pending`
 * before anything else, so whichever path comes second finds nothing to hand over.
 */
#include "crafting/production/product_delivery.h"

#include <utility>

#include "framework/inventory/knapsack_manager.h"
#include "framework/items/prop_table.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/reward_type.h"

namespace game {

ProductDelivery::ProductDelivery() {
  engine::World::Current().OnQuit(engine::Callback<>::Unowned([this] { Deliver(); }));
}

bool ProductDelivery::CheckRoomFor(PropID product) {
  if (KnapsackManager::IsImpletion(Pocket(), product, 1)) return true;
  UI().ShowGiftBag(RewardType::AddKnapsackGiftBag);
  return false;
}

void ProductDelivery::Offer(PropID product, engine::Callback<> delivered) {
  // There is room for one pending product only, so an earlier one is handed over before it would
  // be overwritten.
  Deliver();
  const auto prop = KnapsackManager::GetPropData(product);
  if (!prop) return;

  pending = product;
  onDelivered = std::move(delivered);
  const auto issued = std::make_shared<const PropID>(product);
  ticket = issued;
  UI().ShowPopUpPanel(PopUpType::IMG, prop->skin, 1, {}, engine::Callback<>::Unowned([this, issued] {
                        // An OK left from an earlier offer holds another ticket and so cannot
                        // deliver the newer product.
                        if (ticket.lock() == issued) Deliver();
                      }));
}

void ProductDelivery::Run(engine::Phase phase) {
  // The ticket also counts as expired when nothing was ever offered; `Deliver` then returns at its
  // `Null` check.
  if (phase == engine::Phase::Platform && ticket.expired()) engine::RunGuarded([this] { Deliver(); });
}

void ProductDelivery::Deliver() {
  const PropID product = std::exchange(pending, PropID::Null);
  if (product == PropID::Null) return;

  if (KnapsackManager::IsImpletion(Pocket(), product, 1)) {
    Inventory().AddProp(Pocket(), product, 1, false, PropGetType::Make);
  } else {
    // The pocket can have filled up since `CheckRoomFor`, so a product that no longer fits goes
    // through the rewards instead.
    Inventory().SavePlayerPropData(product, 1, PropGetType::Make);
    RewardManager::Instance().RewardSingle(Pocket(), {product, 1}, false);
  }
  SaveProgress();
  // Taken out of the member before it runs, so a callback that calls `Offer` does not lose the new
  // one.
  if (const engine::Callback<> delivered = std::exchange(onDelivered, {})) delivered();
}

}  // namespace game
