/*
 * Plays the animations and sounds of opening a mystery box. PlayOpenBoxHandAnim starts the hand's
 * blow and shakes the box; when the blow lands, the clip calls OpenBoxEventListener, which starts
 * the box's own opening clip. MySteryBox3D adds that clip's sounds and sparks.
 */
#include "progression/lottery/my_stery_model3d_ctrl.h"

#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"

namespace game {

namespace {

constexpr float kIdleFade = 0.05F;
constexpr float kStrikeFade = 0.02F;
constexpr float kUnlatchVolume = 0.7F;

}  // namespace

void MySteryModel3DCtrl::Describe(engine::Fields<MySteryModel3DCtrl>& fields) {
  fields.Add("weaponBox", &MySteryModel3DCtrl::weaponBox).Add("equipmentBox", &MySteryModel3DCtrl::equipmentBox);
  fields.Add("atr", &MySteryModel3DCtrl::atr).Method("OpenBoxEventListener", &MySteryModel3DCtrl::OpenBoxEventListener);
}

void MySteryModel3DCtrl::OnEnable() { atr->CrossFade("hand_Idle", kIdleFade, 0); }

void MySteryModel3DCtrl::PlayOpenBoxHandAnim() {
  atr->CrossFade("hand_atk", kStrikeFade, 0);
  PlayOnShownBox("Shake");
}

void MySteryModel3DCtrl::OpenBoxEventListener() {
  Sound().PlaySound("atkBox");
  PlayOnShownBox("openBox");
}

void MySteryModel3DCtrl::PlayOnShownBox(std::string_view state) {
  for (engine::Animator* box : {weaponBox.Get(), equipmentBox.Get()}) {
    // The hidden box is not running and is passed over, so callers need not know which one is on
    // show.
    if (box->IsRunning()) box->Play(state, 0);
  }
}

void MySteryBox3D::Describe(engine::Fields<MySteryBox3D>& fields) {
  fields.Add("burst", &MySteryBox3D::burst).Method("OnStartOpenBox", &MySteryBox3D::OnStartOpenBox);
  fields.Method("OnOpenBoxEventListent", &MySteryBox3D::OnOpenBoxEventListent);
}

void MySteryBox3D::OnStartOpenBox() { Sound().PlaySound("kejiCutTo", kUnlatchVolume); }

void MySteryBox3D::OnOpenBoxEventListent() {
  Sound().PlaySound("boxOpen");
  // After an earlier opening the burst may still be active, and activating it again would then
  // change nothing. Switching it off first makes it play anew.
  burst->SetActive(false);
  burst->SetActive(true);
}

}  // namespace game
