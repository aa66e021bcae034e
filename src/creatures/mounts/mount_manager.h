#pragma once

#include <memory>
#include <string_view>

#include "creatures/mounts/mount_save_data.h"
#include "engine/core/math.h"

namespace game {

struct MapAssetsZooData;

/// Creates, sends out, rests and releases mounts. A mount is a record in the progress record and a body in a slot
/// of the pen; this service keeps the two in step and holds nothing itself.
class MountManager {
 public:
  /// A mount with this share of its hit points or less is neither ridden nor sent out.
  static constexpr int kWeakPercent = 30;

  static MountManager Instance() { return {}; }

  static bool IsWeak(int hp, int maxHp);
  static bool IsWeak(const MountSaveData& record);

  /// Records a newly tamed mount and makes it follow the player; with `isDebug` it is only recorded.
  void AddMount(PropID propID, bool isDebug) const;
  /// Builds the bodies of the owned mounts and sends out those that were out and are not weak.
  void InitMountList() const;
  /// Makes the body follow the player. It does not list the record in `CurrentMounts`; `SendOut` does both.
  void SetCurrentMount(std::string_view soloID) const;
  /// Lists an owned mount in `CurrentMounts`, once, and makes it follow the player.
  void SendOut(std::string_view soloID) const;
  /// Sends a mount home to the pen, unless it is being ridden.
  void MountRest(std::string_view soloID) const;
  /// Releases a mount for good.
  void RemoveMount(std::shared_ptr<MountSaveData> record) const;
  void AddMountHP(std::string_view soloID, int value) const;
  /// Puts every living follower that is not being ridden at `pos`.
  void UpdateMountPos(engine::Vec3 pos) const;
  /// Makes the pen's capacity that of its level. Does not save.
  void AddSaveMountListCount() const;
  void MountUpgrade(const MountSaveData& record) const;
  /// The mounts that are out keep the order in which they were sent.
  void SoftCurrentMounts() const {}

  std::shared_ptr<MountSaveData> GetMountSaveData(std::string_view soloID) const;
  std::shared_ptr<MountSaveData> GetCurrentMountSaveData(std::string_view soloID) const;
  bool FindInCurrentMounts(std::string_view soloID) const;
  const MapAssetsZooData* GetMountData(PropID propID) const;
  /// The pen slot of the mount's body, or -1. After a release it differs from the record's place in the list.
  int GetClickMount(std::string_view soloID) const;
};

}  // namespace game
