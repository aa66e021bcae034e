#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
struct RayHit;
}

namespace game {

class EquipmentProp;
class PlayerCtrl;
enum class PropID;
struct ItemGridData;

/// Turns the equipment column into what the player holds and wears, and wears the held weapon down.
class WeaponCtrl : public engine::Component {
 public:
  /// The durability that one blow or gathering hit costs.
  static constexpr int kWear = 5;

  static void Describe(engine::Fields<WeaponCtrl>& fields);

  /// The main weapon's slot when it holds something, else a record of the bare fist.
  static std::shared_ptr<ItemGridData> MainWeaponOrFist();
  /// Adds up one value of the worn armour, where it is positive.
  static int SumOverArmour(int EquipmentProp::*value);

  /// Takes the slot's weapon into the hand; anything else is ignored.
  /// With `isSave` the main weapon slot becomes the saved weapon.
  void SwitchWeapon(const std::shared_ptr<ItemGridData>& itemGridData, bool isSave);
  void ShowWeaponModel(std::string_view name);
  /// The slot of the weapon in the hand; null for the fist and for a weapon that has been given away.
  std::shared_ptr<ItemGridData> HeldSlot() const;
  /// Changes a weapon's durability; at 0 it breaks and the main weapon or the fist takes its place.
  void SetCurrentWeaponHp(const std::shared_ptr<ItemGridData>& itemGridData, int hpValue);

  /// Makes the creatures within `dis` centimetres the player's fight list.
  void GetOptionalEnamy(float dis);
  /// What lies under the crosshair, within the range of the gun in the hand.
  std::optional<engine::RayHit> CastShot() const;
  /// Launches what the stun gun, the ice gun or a launcher fires; false for any other weapon.
  bool SpecialWeaponCheck();

  int GetEquipmentDefensValue() const;
  void SwitchEquipment(PropID propID);
  void UpdateEquipments();
  void DischargeEquipment(PropID propID);

  void OnCreate() override;

  engine::Handle<engine::Node> flamethrowerEffect;
  /// Its children are the castaway's own clothes, one for each place on the body.
  engine::Handle<engine::Node> outfit;

 private:
  void AimRocket(engine::Node& rocket) const;

  /// Shows his own clothes wherever he wears no armour.
  void FillInOutfit();

  engine::Handle<PlayerCtrl> playerCtrl;
  std::shared_ptr<ItemGridData> heldSlot;
};

}  // namespace game
