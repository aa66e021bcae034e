// Small components of the game scene that act on their own node alone.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace game {

/// One of the hidden pieces; finding the fourth reveals the logo.
class LogoPiece : public engine::Component {
 public:
  static constexpr int kPiecesNeeded = 4;

  static void Describe(engine::Fields<LogoPiece>& fields);

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Handle<engine::Node> logo;
};

/// Draws the number of the weather every three minutes.
class WeatherManager : public engine::Component {
 public:
  void OnFirstFrame() override;

  int currentWeatherNum = 0;
};

/// Gives the camera on its node a drawing distance for each layer: `LayerCulling: {layer: {Detail: 40}}`.
class LayerCulling : public engine::Component {
 public:
  static void Describe(engine::Fields<LayerCulling>& fields);

  void OnFirstFrame() override;

 private:
  void SetDistances(const engine::Value& distances);

  std::array<float, 32> layer{};
};

/// Circles its node slowly round the vertical through `c`.
class test : public engine::Component {
 public:
  static void Describe(engine::Fields<test>& fields);

  void OnFrame() override;

 private:
  engine::Handle<engine::Node> c;
};

}  // namespace game
