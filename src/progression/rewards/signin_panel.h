#pragma once

#include "engine/render/texture.h"
#include "framework/ui/ui_ctrl.h"

namespace game {

/// The seven-day sign-in. Each day on which the game is played moves on by one cell, however long the gap,
/// and its reward can be claimed once: gold goes to the purse and anything else to the mail box.
class SigninPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<SigninPanel>& fields);

  void OnCreate() override { InitDay(); }
  void OnEnable() override;
  void OnDisable() override;

  void OnSiginClick() { Claim(1); }
  void OnDoubleClick();
  void DoubleSigninCall() { Claim(2); }
  void OnCloseClick() { PlayUICloseAnim(); }

 private:
  static void InitDay();
  void InitView();
  void Claim(int multiple);

  engine::Handle<engine::Node> items, signinButton, doubleButton;
  /// Takes the buttons' place once today's reward is claimed.
  engine::Handle<engine::Node> claimedNote;
  /// The backgrounds of today's cell and of the others.
  engine::Asset<engine::Sprite> siginDoneSprite, commonSprite;
};

}  // namespace game
