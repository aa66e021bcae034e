/*
 * Gives the field table the four fields of a mount's record, each under the name it has here.
 */
#include "creatures/mounts/mount_save_data.h"

#include "framework/items/prop_id.h"

namespace game {

void MountSaveData::Describe(engine::Fields<MountSaveData>& fields) {
  fields.Add("soleID", &MountSaveData::soleID).Add("propID", &MountSaveData::propID);
  fields.Add("hp", &MountSaveData::hp).Add("lv", &MountSaveData::lv);
}

}  // namespace game
