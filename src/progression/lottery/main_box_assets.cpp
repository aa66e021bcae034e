/*
 * Draws the random prizes of a chest and puts them into a newly created knapsack, one AddProp for
 * each.
 */
#include "progression/lottery/main_box_assets.h"

#include "framework/config/prop_data.h"
#include "framework/inventory/knapsack_manager.h"
#include "progression/lottery/prize_draw.h"

namespace game {

namespace {

constexpr int kFewestPrizes = 2;
constexpr int kMostPrizes = 5;

}  // namespace

MainBoxAssets::MainBoxAssets() : knapsackData(std::make_shared<KnapsackData>()) {}

void MainBoxAssets::InitMainBoxData() {
  // The upper bound of Int is exclusive, so the + 1 lets five prizes come up. The same prize can
  // be drawn more than once.
  auto prizes = GetMysteryProp(engine::Rng().Int(kFewestPrizes, kMostPrizes + 1), PropData::mainBoxDataConfigs);
  knapsackData = Inventory().CreateKnapsack(KnapsackType::GAMBox, "宝箱");
  // Prizes beyond the number of slots are dropped. The slots are known only once the knapsack
  // exists.
  prizes.resize(std::min(prizes.size(), knapsackData->propDataList.size()));
  for (const PropID prize : prizes) {
    const MainBoxDataConfigs& row = *PropData::GetMainBoxData(prize);
    Inventory().AddProp(*knapsackData, prize, engine::Rng().Int(row.minCount, row.maxCount), false,
                        PropGetType::Gether);
  }
}

}  // namespace game
