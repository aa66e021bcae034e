#pragma once

#include <memory>

#include "engine/scene/world.h"
#include "framework/items/prop_id.h"

namespace game {

/// Hands a finished product over exactly once. It is paid for before its popup opens, so it arrives on the popup's
/// OK, or as soon as that OK can no longer come: the popup is put to another use, the scene is left or the app quits.
class ProductDelivery : public engine::System {
 public:
  ProductDelivery();

  static ProductDelivery& Current() { return engine::World::Current().Get<ProductDelivery>(); }
  /// Whether the pocket can take one product. When it cannot, the player is offered another row.
  static bool CheckRoomFor(PropID product);

  /// `delivered` runs once the product is in the pocket, for a screen that shows what the pocket holds.
  void Offer(PropID product, engine::Callback<> delivered = {});
  /// What has been paid for and not yet handed over, or `Null`.
  PropID Pending() const { return pending; }

  void Run(engine::Phase phase) override;

 private:
  void Deliver();

  PropID pending = PropID::Null;
  engine::Callback<> onDelivered;
  /// Owned by the popup's OK callback, so it expires when the popup lets go of that.
  std::weak_ptr<const PropID> ticket;
};

}  // namespace game
