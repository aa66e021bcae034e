#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace engine {

class DrawList;
class MeshRenderer;

/// Joins the large, resting things in each square of the world into one mesh, which stands in for them from afar:
/// a distant forest takes a few draw calls instead of hundreds.
class FarBatches {
 public:
  struct Batch {
    std::vector<const MeshRenderer*> members;
    Bounds bounds;
    /// Null until it is next drawn.
    Asset<Mesh> mesh;
    /// Whether the last `Submit` saw to its members.
    bool standsIn = false;
  };

  /// The batch that takes the renderer, or null if it is not of the kind.
  Batch* Join(const MeshRenderer& renderer, const Sphere& reach);
  static void Leave(Batch& batch, const MeshRenderer& renderer);

  void Submit(DrawList& list);

 private:
  /// By layer and square.
  std::map<std::tuple<int, int, int>, Batch> batches;
};

}  // namespace engine
