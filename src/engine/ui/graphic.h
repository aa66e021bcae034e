#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect.h"

namespace engine::ui {

/// Something drawn in its node's rectangle. Switched off, it is neither drawn nor touched.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  Rect& GetRect() const;
  void SetAlpha(float alpha) { color.a = alpha; }
  Tween TweenColor(Color target, float seconds);

  Color color = kWhite;
  /// Whether it takes touches, which then do not reach what lies under it. Images do unless told not to; texts do not.
  bool blocksTouches = true;
};

/// A picture, or a plain rectangle when it has none. A sprite with borders is drawn nine-sliced.
class Image : public Graphic {
 public:
  enum class Fill { None, Horizontal, Vertical, Radial };

  static void Describe(Fields<Image>& fields);

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  Asset<Sprite> sprite;
  /// When not empty, shows what the camera with this target sees instead of a sprite.
  std::string cameraView;
  /// This image's own material, or null.
  std::shared_ptr<Material> material;
  bool preserveAspect = false;
  /// Shows only the share `fillAmount`: from the left, from the bottom, or clockwise from `fillStartDegrees`.
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Clockwise from the top.
  float fillStartDegrees = 0;
};

/// A label. It wraps at its rectangle's width and understands <color=#rrggbb>...</color>.
class Text : public Graphic {
 public:
  enum class Font { Body, Heading };

  static void Describe(Fields<Text>& fields);
  /// Whether the font can draw the character.
  static bool HasGlyph(Font font, char32_t character);

  const std::string& GetText() const;
  void SetText(std::string text);
  int FontSize() const;
  void SetFontSize(int size);
  /// What the text needs: its width without wrapping, and its height at the present width.
  Vec2 PreferredSize() const;
};

/// For a component beside a `Text`: changes its quads, one for each character, whenever they are rebuilt.
class TextGeometryModifier {
 public:
  virtual void ModifyQuads(std::vector<QuadVertex>& vertices) = 0;

 protected:
  ~TextGeometryModifier() = default;
};

/// Fades all that is drawn on and below its node, and can make it deaf to touches.
class Group : public Component {
 public:
  static void Describe(Fields<Group>& fields);

  float alpha = 1;
  /// When false, touches are still stopped here but nothing answers them.
  bool interactable = true;
  /// When false, touches pass through.
  bool blocksTouches = true;
};

/// Cuts what is drawn and touched below its node to the node's rectangle, or to the circle within it.
class Clip : public Component {
 public:
  static void Describe(Fields<Clip>& fields);

  bool round = false;
};

}  // namespace engine::ui
