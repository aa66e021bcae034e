#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class Painter;

/// Something drawn in its node's rectangle. Switched off, it is neither drawn nor touched.
class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& fields);

  Rect& GetRect() const;
  void SetAlpha(float alpha) { color.a = alpha; }
  Tween TweenColor(Color target, float seconds);

  /// Draws itself into `box`, in its node's units.
  virtual void Paint(Painter& painter, const Box2& box) = 0;

  void OnLoaded() override { GetRect(); }
  void OnCreate() override { GetRect(); }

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

  void Paint(Painter& painter, const Box2& box) override;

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

 private:
  void ReadMaterial(const Value& value);
  void PaintSliced(Painter& painter, const Box2& box) const;
};

/// A label. It wraps at its rectangle's width and understands <color=#rrggbb>...</color>.
class Text : public Graphic {
 public:
  enum class Font { Body, Heading };

  Text();
  ~Text() override;

  static void Describe(Fields<Text>& fields);
  /// Whether the font can draw the character.
  static bool HasGlyph(Font font, char32_t character);

  const std::string& GetText() const { return text; }
  void SetText(std::string text);
  int FontSize() const { return fontSize; }
  void SetFontSize(int size);
  void SetFont(Font newFont);
  /// What the text needs: its width without wrapping, and its height at the present width.
  Vec2 PreferredSize() const;
  struct Fitting {
    float size;
    /// Where its lines are drawn, relative to the pivot.
    Box2 box;
  };
  /// How it is drawn within its rectangle; nothing when it does not fit even at the least size that it may shrink to.
  std::optional<Fitting> Fit() const;
  /// The part of the screen, in pixels, that its letters cover; nothing when they do not fit.
  std::optional<Box2> ScreenInk() const;

  void Paint(Painter& painter, const Box2& box) override;

  Font font = Font::Body;
  Anchor align = Anchor::Center;
  bool wrap = true;
  /// Whether a text that would not fit is drawn smaller, down to half its size.
  bool shrink = true;
  float lineSpacing = 1;
  Color outline = kClear;
  Color shadow = kClear;
  /// Draws a typing mark after the last character.
  bool showsCaret = false;

 private:
  struct Look;
  struct Geometry;
  struct Setting;
  /// All that `Fit` depends on.
  struct Room {
    std::string text;
    Box2 box;
    int fontSize;
    Font font;
    Anchor align;
    bool wrap, shrink;
    float lineSpacing;
  };
  struct Fitted {
    Room room;
    std::optional<Fitting> fitting;
  };

  void Changed();
  void Rebuild(const Look& look);

  std::string text;
  int fontSize = 24;
  std::unique_ptr<Geometry> geometry;
  /// The last answer of `Fit`: its ink is asked for many times a frame by what must keep clear of the letters.
  mutable std::optional<Fitted> fitted;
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

/// On a node whose scale is animated, such as a window that grows as it opens: touches find the node and all that it
/// holds where they stand at full size, so that a button takes a tap at its final place from the moment it is seen.
class TouchedAtFullSize : public Component {
 public:
  static void Describe(Fields<TouchedAtFullSize>& fields);
  /// The pixel that a touch at `pixel` would be at if the node, scaled about its pivot, were at full size.
  static Vec2 AsAtFullSize(const Node& node, Vec2 pixel);
};

}  // namespace engine::ui
