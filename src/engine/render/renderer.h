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

  /// While set, every frame is drawn in its drawing phase.
  void SetDrawing(bool draw);
  /// Has the picture reach the graphics card in one of the next frames drawn, a few at a time, so that the frame
  /// that first shows it need not decode it.
  void Prepare(Asset<Texture> picture);
  /// Draws the scene as it stands into the window, at the screen's size.
  void Draw();
  /// Waits until all that was drawn is complete.
  void Finish();
  /// Draws and reads the picture back.
  Image Capture();
  /// Draws what one camera with a `target` sees, running or not, and reads it back.
  Image Capture(const Camera& camera);
  Statistics LastFrame() const;

  void Run(Phase phase) override;

 private:
  void DrawInto(Painter& painter, bool window);
  void DrawCamera(Painter& painter, const Camera& camera, bool overlay);
  Painter& GetPainter();

  std::unique_ptr<Painter> ownPainter;
  std::vector<QuadSource*> quadSources;
  std::deque<Asset<Texture>> unprepared;
  float renderScale = 1;
  bool shadows = true;
  bool drawing = false;
};

}  // namespace engine
