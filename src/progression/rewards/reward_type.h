#pragma once

namespace game {

/// The kinds of gift bag. The gift-bag dialog names its views after them.
enum class RewardType { GoldGiftBag, MaterialGiftBag, FoodGiftBag, WeaponGiftBag, AddKnapsackGiftBag };

}  // namespace game
