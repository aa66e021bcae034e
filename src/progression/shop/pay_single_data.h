#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "framework/items/prop_id.h"

namespace game {

struct PayDataConfigs;

/// The card of one pack. It counts the videos watched, across restarts, and mails the pack when they are enough.
/// One pack is to be had once ever, four once a day, and the others again and again.
class PaySingleData : public engine::Component {
 public:
  static constexpr int kOnceOnlyPack = 16;
  static constexpr int kFirstDailyPack = 17;

  static void Describe(engine::Fields<PaySingleData>& fields);

  void OnCreate() override;
  void OnEnable() override { InitView(); }

  void InitView();
  bool IsEarned() const;
  /// A video has been watched to its end.
  void CountVideo();

 private:
  /// The saved flag of a pack that cannot be earned at will, else null.
  bool* EarnedFlag() const;
  std::string WatchKey() const;
  void ShowItems();
  void ShowDiscount();
  void Grant();

  /// The pack's row.
  int id = 0;
  // A card shows only those of these that it has. `price` is the label of its button.
  engine::Handle<engine::ui::Text> payName, msg, rawPrice, price, count;
  engine::Handle<engine::ui::Image> img, dis_tag;
  engine::Handle<engine::Node> propList;

  const PayDataConfigs* payData = nullptr;
  int videoTimes = 0;
  int currentWatchTimes = 0;
};

/// On an item's icon: a long press shows the item's description for as long as it lasts.
class PayItem : public engine::Component, public engine::ui::PressHandler {
 public:
  void OnPointerDown(const engine::ui::PointerEvent& event) override;
  void OnPointerUp(const engine::ui::PointerEvent& /*event*/) override { Dismiss(); }
  void OnPointerExit(const engine::ui::PointerEvent& /*event*/) override { Dismiss(); }
  void OnDisable() override { CancelAllCalls(); }

  PropID prop = PropID::Null;

 private:
  void Dismiss();
};

}  // namespace game
