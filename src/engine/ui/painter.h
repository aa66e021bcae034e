#pragma once

#include <span>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/ui/rect.h"

namespace engine::ui {

/// Collects the quads of one canvas. It clips them itself and lets a graphic join an earlier batch when nothing
/// lies between them, so that a list of a hundred cells takes no more draw calls than one cell.
class Painter {
 public:
  Painter(const Canvas& canvas, float pixelsPerUnit) : canvas(canvas), pixelsPerUnit(pixelsPerUnit) {}

  /// Quads in the units of the node that is being painted, four vertices each.
  void Draw(std::span<const QuadVertex> quads, const Asset<Texture>& texture, const Asset<Material>& material = {},
            float alpha = 1);
  /// How finely text should be drawn.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// Puts the node's origin on a whole pixel, which keeps its text sharp.
  void SnapToPixels();

  /// Paints the whole canvas.
  void PaintInto(std::vector<QuadBatch>& output);

 private:
  /// What a node hands down to its children.
  struct Inherited {
    Box2 box;
    /// From the world to the plane that is painted on: the screen, or a world canvas.
    Mat4 toPlane{1};
    Color tint = kWhite;
  };
  /// A convex region of the plane.
  struct Region {
    /// A point p is inside when dot(edge, (p, 1)) >= 0 for every edge.
    std::vector<Vec3> edges;
    Box2 bounds;
  };
  struct Batch {
    QuadBatch quads;
    /// What each of its graphics covers.
    std::vector<Box2> covered;
  };

  void Paint(const Node& node, Inherited inherited);
  void PushClip(const Box2& box, bool round);
  void AddClipped(std::span<const QuadVertex> quad);
  Batch& BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Box2& bounds);

  const Canvas& canvas;
  float pixelsPerUnit;
  /// Of the node that is being painted.
  Mat4 matrix{1};
  Color tint = kWhite;
  std::vector<Region> clips;
  std::vector<Batch> batches;
  // Kept between calls to save allocations.
  std::vector<QuadVertex> placed, polygon, remainder;
};

/// Appends the quad that shows the part `uv` of a picture; `uv.min` goes with `box.min`.
void AddQuad(std::vector<QuadVertex>& vertices, const Box2& box, const Box2& uv, Color color);

}  // namespace engine::ui
