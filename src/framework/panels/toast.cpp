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
constexpr float kLineHeight = 54;
/// Any more would run off the top of the screen.
constexpr int kVisibleLines = 4;

}  // namespace

void Toast::OnCreate() { restingPlace = GetNode().Require<Rect>().AnchoredPosition(); }

void Toast::OnEnable() {
  line = 0;
  motion.Stop();
  GetNode().Require<Rect>().SetAnchoredPosition(restingPlace);
  Group& group = GetNode().Require<Group>();
  group.alpha = 0;
  motion = engine::Tween(*this, kMoveSeconds, [&group](float t) { group.alpha = t; });
  CallLater("Hide", kShownSeconds, [this] { GetNode().SetActive(false); });
}

void Toast::MakeWay() {
  ++line;
  motion.Stop();
  GetNode().Require<Group>().alpha = line < kVisibleLines ? 1 : 0;
  Rect& rect = GetNode().Require<Rect>();
  motion =
      engine::TweenValue(*this, rect.AnchoredPosition(), restingPlace + Vec2(0, kLineHeight * static_cast<float>(line)),
                         kMoveSeconds, [&rect](Vec2 place) { rect.SetAnchoredPosition(place); });
}

}  // namespace game
