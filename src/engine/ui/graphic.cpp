/*
 * Gives a graphic its rectangle on first request and names the fields of the small components that
 * affect drawing and touches.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace engine::ui {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Add("color", &Graphic::color).Add("blocksTouches", &Graphic::blocksTouches);
}

Rect& Graphic::GetRect() const {
  if (auto* rect = GetNode().Get<Rect>()) return *rect;
  auto& rect = GetNode().Add<Rect>();
  if (const auto* image = dynamic_cast<const Image*>(this); image && image->sprite) {
    rect.size = image->sprite->size;
  } else {
    // With no sprite there is no size to start from, so the parent's box decides.
    rect.anchor = Anchor::Fill;
  }
  rect.FitInto(BoxOf(GetNode().Parent()));
  return rect;
}

Tween Graphic::TweenColor(Color target, float seconds) {
  return TweenValue(*this, color, target, seconds, [this](Color now) { color = now; });
}

void Group::Describe(Fields<Group>& fields) {
  fields.Add("alpha", &Group::alpha).Add("interactable", &Group::interactable);
  fields.Add("blocksTouches", &Group::blocksTouches);
}

void Clip::Describe(Fields<Clip>& fields) { fields.Add("round", &Clip::round); }

void TouchedAtFullSize::Describe(Fields<TouchedAtFullSize>& /*fields*/) {}

// With the pivot at 100 and a scale of 0.5, pixel 140 becomes 120, where the point that belongs at
// 140 stands now.
Vec2 TouchedAtFullSize::AsAtFullSize(const Node& node, Vec2 pixel) {
  const Vec2 pivot(node.WorldMatrix()[3]);
  return pivot + Vec2(node.LocalScale()) * (pixel - pivot);
}

}  // namespace engine::ui
