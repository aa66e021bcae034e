#pragma once

#include <utility>
#include <vector>

#include "engine/render/far_batches.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class DrawList;
class Lamp;
class MeshRenderer;
class Projector;
class Sun;

/// A component that draws many meshes of its own and culls them itself, such as the terrain.
class Scenery : public Component {
 public:
  virtual void Submit(DrawList& list) = 0;
  /// The height of the ground that it makes under or over `point`, if it makes any.
  virtual std::optional<float> GroundAt(Vec3 /*point*/) const { return std::nullopt; }

  void OnEnable() override;
  void OnDisable() override;
};

/// The running components that have a part in the picture, in the order in which they began to run.
/// It does no work in a frame that is not drawn.
class RenderScene final : public System {
 public:
  static RenderScene& Current() { return World::Current().Get<RenderScene>(); }

  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void MarkStale(std::size_t slot) {
    entries[slot].stale = true;
    changed = true;
  }
  /// Something in the picture changed otherwise than by the clock that sways plants and moves water.
  void NoteChange() { changed = true; }
  /// Whether anything changed since the last call.
  bool TakeChange() { return std::exchange(changed, false); }

  /// Lists all that the list's camera sees, or sees the shadow of.
  void Fill(DrawList& list);

  /// The height of the scenery's ground under or over `point`, if it has any there.
  std::optional<float> GroundAt(Vec3 point) const;

  std::vector<Camera*> cameras;
  /// The one that counts comes last.
  std::vector<Sun*> suns;
  /// Its sky and light stay while no sun is running.
  Handle<Sun> lastSun;
  std::vector<Lamp*> lamps;
  std::vector<Projector*> projectors;
  std::vector<Scenery*> scenery;

 private:
  /// All that culling needs, packed so that thousands are tested without touching their nodes.
  struct Entry {
    MeshRenderer* renderer = nullptr;
    Sphere reach;
    Layer layer;
    bool castsShadow = false;
    bool stale = true;
    int changes = 0;
    FarBatches::Batch* batch = nullptr;
  };

  void Refresh(Entry& entry);

  std::vector<Entry> entries;
  FarBatches batches;
  bool changed = true;
};

}  // namespace engine
