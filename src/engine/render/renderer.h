#pragma once

#include <deque>

#include "engine/render/image.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/world.h"

namespace engine {

class Painter;

/// Draws the scene. It touches the graphics card only in `Draw` and `Capture`, which need a current context.
class Renderer final : public System {
 public:
  struct Statistics {
    /// Of the last frame drawn, the shadow pass included.
    int triangles = 0;
    int drawCalls = 0;
  };

  Renderer();
  ~Renderer() override;

  static Renderer& Current() { return World::Current().Get<Renderer>(); }

  void SetShadows(bool on);
  bool HasShadows() const;
  /// The 3D picture is drawn at this fraction of the screen's size and stretched; the UI stays sharp.
  void SetRenderScale(float scale);
  float RenderScale() const;

  /// `source` must be a system of the same world, which outlives every frame.
  void AddQuadSource(QuadSource& source);

  /// While set, frames are drawn in their drawing phase: every one, or as `SetRestingRate` allows.
  void SetDrawing(bool draw);
  /// Above 0, a frame in which nothing changed but the clock that sways the plants and moves the water is drawn only
  /// when this many a second allow it. Motion of that clock is slow, so it looks the same at a lower rate; anything
  /// else that changes (a touch, the UI, a camera, a body, an animation, particles) is drawn in the frame it changes.
  void SetRestingRate(int framesPerSecond) { restingRate = framesPerSecond; }
  /// Has the next frame drawn, whatever the resting rate, as when the window's picture was lost.
  void Redraw() { redraw = true; }
  /// Whether the drawing phase of the last frame drew a picture.
  bool DrewLastFrame() const { return drewLastFrame; }
  /// In drawing phases, since the start.
  std::int64_t FramesDrawn() const { return framesDrawn; }
  /// Has the picture reach the graphics card in one of the next frames drawn, a few at a time, so that the frame
  /// that first shows it need not decode it.
  void Prepare(Asset<Texture> picture);
  /// Waits until all that was drawn is complete.
  void Finish();
  /// Draws and reads the picture back.
  Image Capture();
  /// Draws what one camera with a `target` sees, running or not, and reads it back.
  Image Capture(const Camera& camera);
  Statistics LastFrame() const;

  void Run(Phase phase) override;

 private:
  bool IsDue(const std::vector<QuadBatch>& screenQuads);
  std::vector<QuadBatch> CollectScreenQuads() const;
  void DrawInto(Painter& painter, bool window, const std::vector<QuadBatch>& screenQuads);
  void DrawCamera(Painter& painter, const Camera& camera, bool overlay);
  Painter& GetPainter();

  std::unique_ptr<Painter> ownPainter;
  std::vector<QuadSource*> quadSources;
  std::deque<Asset<Texture>> unprepared;
  float renderScale = 1;
  bool shadows = true;
  bool drawing = false;
  int restingRate = 0;
  bool redraw = true;
  bool drewLastFrame = false;
  std::int64_t framesDrawn = 0;
  double lastDrawnAt = 0;
  IVec2 lastScreen{0};
  /// The UI as last drawn: any change to it is drawn at once.
  std::vector<QuadBatch> lastScreenQuads;
};

}  // namespace engine
