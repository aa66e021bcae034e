#pragma once

#include <functional>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/scene/world.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect.h"
#include "engine/ui/touch_router.h"

namespace engine::ui {

/// Lays out, draws and hands touches to every canvas of the world.
class UiSystem final : public System, public QuadSource {
 public:
  UiSystem();
  static UiSystem& Current() { return World::Current().Get<UiSystem>(); }

  void AddCanvas(Canvas& canvas);
  /// The running canvases of that kind, in the order in which they are drawn.
  std::vector<Canvas*> Canvases(Canvas::Space space) const;

  void Invalidate(Node& node);
  /// Carries out the layouts that something has changed for.
  void UpdateLayouts();

  GlyphAtlas& Glyphs() { return glyphs; }

  /// Touches that begin in the next `seconds` of real time, or arrive with the next frame, reach nothing, however long
  /// they last. Touches come a frame at a time: on a slow frame, those of the next one may have begun long before it.
  void HoldTouches(double seconds);
  /// The same, except that a touch that begins on `open` or a node below it reaches it: the close button of a window
  /// that has just come works from the moment that it can be seen. It stays open as long as the touches are held.
  void HoldTouches(double seconds, Node& open);
  bool AreTouchesHeld() const;
  /// Runs in each frame in which a touch begins, before any touch of the frame reaches anything, so that what must make
  /// way for a touch can do so. One at a time; an empty one runs nothing.
  void BeforeTouchesBegin(std::function<void()> handler) { beforeTouchesBegin = std::move(handler); }
  /// Whether a touch was lifted over `node` or below it no longer than `seconds` of real time ago.
  bool WasLiftedOver(const Node& node, double seconds) const { return router.WasLiftedOver(node, RealTime(), seconds); }

  void Run(Phase phase) override;
  void CollectWorldQuads(const Camera& camera, std::vector<QuadBatch>& batches) override;
  void CollectScreenQuads(std::vector<QuadBatch>& batches) override;
  /// The world's labels and bars stay readable over the particles about them, as the stars over a fainted creature.
  bool IsDrawnLastInWorld() const override { return true; }

  /// The control that the keys go to, until a finger presses anything else.
  Handle<Component> focus;

 private:
  void FollowScreenSize();

  std::vector<Handle<Canvas>> canvases;
  std::vector<Handle<Node>> invalid;
  bool arranging = false;
  Vec2 screenSize{0};
  TouchRouter router;
  double touchesHeldUntil = 0;
  std::function<void()> beforeTouchesBegin;
  std::int64_t touchesHeldThroughFrame = -1;
  /// What touches reach while they are held.
  std::vector<Handle<Node>> openWhileHeld;
  GlyphAtlas glyphs;
};

/// Has the rectangles on and below `node`, and the layouts that it lies in, worked out again before they are next used.
void InvalidateLayout(Node& node);

}  // namespace engine::ui
