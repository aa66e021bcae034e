#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace game {

/// The hand that knocks a mystery box open, and the two boxes, of which one is on show.
class MySteryModel3DCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<MySteryModel3DCtrl>& fields);

  void OnEnable() override;

  void PlayOpenBoxHandAnim();
  /// The hand's clip calls this as it strikes.
  void OpenBoxEventListener();
  void ResetBox() { PlayOnShownBox("boxIdle"); }

  engine::Handle<engine::Animator> weaponBox, equipmentBox;

 private:
  void PlayOnShownBox(std::string_view state);

  engine::Handle<engine::Animator> atr;
};

/// The sounds and the sparks of a box as its clip opens it.
class MySteryBox3D : public engine::Component {
 public:
  static void Describe(engine::Fields<MySteryBox3D>& fields);

  void OnStartOpenBox();
  void OnOpenBoxEventListent();
  void OnDisable() override { burst->SetActive(false); }

 private:
  /// Plays once each time it is activated.
  engine::Handle<engine::Node> burst;
};

}  // namespace game
