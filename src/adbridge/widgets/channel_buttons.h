// Small components that fit a button or panel to the build's store and advertising strategy.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

/// A widget that waits this long acts after its panel has been filled.
inline constexpr double kAdvertWidgetDelay = 0.01;

/// Hides its node while adverts are off.
class ADGGType : public engine::Component {
 public:
  void OnEnable() override;
};

/// The button to the maker's other games, for domestic game builds that have some.
class MoreScript : public engine::Component {
 public:
  static void Describe(engine::Fields<MoreScript>& fields);
  void OnFirstFrame() override;
  void clickMore();
};

/// The button to the privacy policy, for domestic builds.
class YszcScripte : public engine::Component {
 public:
  static void Describe(engine::Fields<YszcScripte>& fields);
  void OnFirstFrame() override;
  void clickMore();
};

/// The button to the store's game centre, offered until it has been used on this day of the month.
class VivoScript : public engine::Component {
 public:
  static void Describe(engine::Fields<VivoScript>& fields);
  void OnFirstFrame() override;
  void clickbtn() { gamecenterLayer->SetActive(true); }
  void open();

 private:
  void OnEntered();

  engine::Handle<engine::Node> gamecenterLayer, btn1, btn2;
};

/// Asks for an interstitial whenever it is shown, once all of its kind together have been shown `startAdtime` times.
class InertEnable : public engine::Component {
 public:
  static void Describe(engine::Fields<InertEnable>& fields);
  void OnEnable() override;

 private:
  void Check() const;

  bool isdelay = false;
};

}  // namespace game
