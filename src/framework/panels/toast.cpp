#include "framework/panels/toast.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

using engine::Vec2;
using engine::ui::Group;
using engine::ui::Rect;

constexpr float kShownSeconds = 2.5F;
constexpr float kMoveSeconds = 0.15F;

}  // namespace

Vec2 Toast::RestingPlace() const {
  // Read before the toast first moves; it is made inactive, so it may not have been woken yet.
  if (!restingPlace) restingPlace = GetNode().Require<Rect>().AnchoredPosition();
  return *restingPlace;
}

void Toast::OnEnable() {
  line = 0;
  motion.Stop();
  GetNode().Require<Rect>().SetAnchoredPosition(RestingPlace());
  Group& group = GetNode().Require<Group>();
  group.alpha = 0;
  fade = engine::Tween(*this, kMoveSeconds, [&group](float t) { group.alpha = t; });
  CallLater("Hide", kShownSeconds, [this] { GetNode().SetActive(false); });
}

void Toast::Stand(Vec2 base, bool glides) {
  Rect& rect = GetNode().Require<Rect>();
  const Vec2 place = base + Vec2(0, kLineHeight * static_cast<float>(line));
  // A glide still under way would go on writing its own positions over the new place.
  motion.Stop();
  if (!glides) return rect.SetAnchoredPosition(place);
  motion = engine::TweenValue(*this, rect.AnchoredPosition(), place, kMoveSeconds,
                              [&rect](Vec2 at) { rect.SetAnchoredPosition(at); });
}

float Toast::Height() const { return GetNode().Require<Rect>().Size().y; }

}  // namespace game
