#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "framework/rendering/material_modify.h"

namespace engine {
class Material;
}

namespace game {

/// Something tall that may stand between the camera and the player, such as a tree or the camp's tent. While the
/// camera looks at the player through it, it fades to a soft ghost of its own colours, and it comes back when the way
/// is clear. The camera asks those near its line of sight every frame.
class SeeThrough : public engine::Component {
 public:
  /// What is left of it while it is in the way, and how fast it fades to that; a follower in the way fades alike.
  static constexpr float kFadedAlpha = 0.45F;
  static constexpr float kFadeSeconds = 0.2F;
  /// What is left of one so near the camera that it fills the view: at a tree's faintness a trunk there would tint
  /// half of the picture.
  static constexpr float kFaintAlpha = 0.12F;
  /// How near the camera what hides the player is for that.
  static constexpr float kAtEyeMetres = 0.8F;

  static void Describe(engine::Fields<SeeThrough>& fields);

  /// Fades or returns every model at and below the node, over a fifth of a second.
  void SetFaded(bool on, float to = kFadedAlpha);
  bool IsFaded() const { return faded; }
  /// Its own fade as it leaves the world, which may run while the camera looks through it: the fainter of the two
  /// shows, so that neither brings back what the other has faded. At 1 it is whole again.
  void SetOwnAlpha(float value);
  /// How far from the camera at `eye` it first crosses a line of sight to the player, whose head is at `player`: to
  /// his head, his middle and its sides, or his knees. Nothing when it hides him nowhere.
  std::optional<float> MetresToWhatHides(engine::Vec3 eye, engine::Vec3 player) const;

  void OnDisable() override;

 private:
  void CollectMaterials();
  void SetAlpha(float value);
  void Show();
  void Restore();

  std::vector<std::shared_ptr<engine::Material>> materials;
  /// What each material returns to.
  std::vector<MaterialModify::RenderingMode> modes;
  engine::Tween fade;
  /// The camera's share of the fade, and the object's own.
  float alpha = 1;
  float ownAlpha = 1;
  bool faded = false;
  float fadedAlpha = kFadedAlpha;
};

}  // namespace game
