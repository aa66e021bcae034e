#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The light and air of a place. The defaults are a fine day.
struct Atmosphere {
  /// The even light, from behind a camera's left shoulder, in which previews and icons are drawn.
  static Atmosphere Studio(Quat cameraRotation);

  /// Where the sunlight travels.
  Vec3 direction = kDown;
  /// What a face that looks straight at the sun gets on top of the ambient light.
  Color sunlight{0.50F, 0.41F, 0.23F};
  /// The ambient light on faces that look up and down.
  Color skyLight{0.65F, 0.71F, 0.84F};
  Color groundLight{0.68F, 0.65F, 0.62F};
  /// Distant things fade into this, and so does the sky at the horizon.
  Color fog{0.78F, 0.91F, 0.98F};
  float fogStart = 45;
  float fogEnd = 190;
};

/// Shines along its node's forward axis and sets the sky, ambient light and fog. Of several that are running, the one
/// with the highest `priority` counts, so a cave brings its own. When none is, the last one's light stays, without
/// shadows.
class Sun : public Component, private Atmosphere {
 public:
  static void Describe(Fields<Sun>& fields);

  Atmosphere GetAtmosphere() const;
  /// A dome with its clouds, to be drawn around the camera; its colours blend from vertex to vertex.
  const Asset<Mesh>& Sky();

  void OnEnable() override;
  void OnDisable() override;

  /// Among equals, the one that began to run last counts.
  int priority = 0;
  /// Shadows are drawn within a circle of this radius in front of the camera; 0 for none.
  float shadowRadius = 27;

 private:
  Color zenith{0.26F, 0.60F, 0.95F};
  int clouds = 14;
  Asset<Mesh> sky;
};

/// Lights what is around its node, without shadows: a fire, a crystal. Only those nearest the camera shine.
class Lamp : public Component {
 public:
  static constexpr int kMostAtOnce = 6;

  static void Describe(Fields<Lamp>& fields);

  /// Its colour times its strength at this moment.
  Vec3 Light() const;

  void OnEnable() override;
  void OnDisable() override;

  Color color{1, 0.6F, 0.25F};
  float strength = 1;
  float range = 8;
  /// The share of its strength that comes and goes like a flame's.
  float flicker = 0;
};

}  // namespace engine
