/*
 * Ties the name of each saved field to its member, once for the progress and once for the
 * settings. The names are literals, independent of the members: a member can be renamed freely,
 * but a changed literal no longer matches what older files hold. The includes supply the full
 * BuildData and MountSaveData, which the header only declares.
 */
#include "framework/save/save_records.h"

#include "crafting/building/build_data.h"
#include "creatures/mounts/mount_save_data.h"

namespace game {

// CheckListLengths looks up the ten vector lists by these same names. A name changed here alone
// would let its list past the length check, because a missing list passes there. A new list needs
// an entry in both places.
void SaveModuleData::Describe(engine::Fields<SaveModuleData>& fields) {
  fields.Add("gold", &SaveModuleData::gold)
      .Add("saveWeapon", &SaveModuleData::saveWeapon)
      .Add("maxHpValue", &SaveModuleData::maxHpValue)
      .Add("maxFoodFullValue", &SaveModuleData::maxFoodFullValue)
      .Add("maxMoistureValue", &SaveModuleData::maxMoistureValue)
      .Add("hpValue", &SaveModuleData::hpValue)
      .Add("foodFullValue", &SaveModuleData::foodFullValue)
      .Add("moistureValue", &SaveModuleData::moistureValue)
      .Add("defentValue", &SaveModuleData::defentValue)
      .Add("moveValue", &SaveModuleData::moveValue)
      .Add("atkValue", &SaveModuleData::atkValue)
      .Add("saveKnapsackSoleID", &SaveModuleData::saveKnapsackSoleID)
      .Add("mountListCount", &SaveModuleData::mountListCount)
      .Add("guideStep", &SaveModuleData::guideStep)
      .Add("survivalTime", &SaveModuleData::survivalTime)
      .Add("saveKnapsackDataList", &SaveModuleData::saveKnapsackDataList)
      .Add("MountSaveDataList", &SaveModuleData::MountSaveDataList)
      .Add("buildData", &SaveModuleData::buildData)
      .Add("CurrentMounts", &SaveModuleData::CurrentMounts)
      .Add("propTypeDataList", &SaveModuleData::propTypeDataList)
      .Add("currentMissionList", &SaveModuleData::currentMissionList)
      .Add("everyDayMissionList", &SaveModuleData::everyDayMissionList)
      .Add("achievementMissionList", &SaveModuleData::achievementMissionList)
      .Add("croplandUnlockArr", &SaveModuleData::croplandUnlockArr)
      .Add("nativeBuildList", &SaveModuleData::nativeBuildList)
      .Add("zooItemBookList", &SaveModuleData::zooItemBookList);
}

// Of these values CheckLoaded tests signinDay alone. The dates and the counts of seconds are text
// that goes unchecked, and they are empty in a new record, so whoever reads them must cope with
// text that is no number or date.
void SaveSystemData::Describe(engine::Fields<SaveSystemData>& fields) {
  fields.Add("isPlayMusic", &SaveSystemData::isPlayMusic)
      .Add("isPlaySound", &SaveSystemData::isPlaySound)
      .Add("isVibrate", &SaveSystemData::isVibrate)
      .Add("isShowShadow", &SaveSystemData::isShowShadow)
      .Add("signinDay", &SaveSystemData::signinDay)
      .Add("isSignin", &SaveSystemData::isSignin)
      .Add("lateDay", &SaveSystemData::lateDay)
      .Add("weaponMySteryBoxSecond", &SaveSystemData::weaponMySteryBoxSecond)
      .Add("equipmentMySteryBoxSecond", &SaveSystemData::equipmentMySteryBoxSecond)
      .Add("lastTime", &SaveSystemData::lastTime)
      .Add("getfirstGiftBag", &SaveSystemData::getfirstGiftBag)
      .Add("payGiftBag", &SaveSystemData::payGiftBag)
      .Add("lastEnterGameTime", &SaveSystemData::lastEnterGameTime)
      .Add("isAlreadyTwoMinute", &SaveSystemData::isAlreadyTwoMinute);
}

}  // namespace game
