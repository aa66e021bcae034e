#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The graphics card's copies of meshes and textures, and what is being drawn into.
/// Assets outlive contexts, so they hold nothing of the card's themselves. Textures there are premultiplied by alpha.
class Device {
 public:
  struct Target {
    GLuint framebuffer = 0;
    IVec2 size{1};
    /// Textures have their top row first, so what is drawn into one is turned upside down.
    bool upsideDown = false;
  };

  /// Resets the counts, and now and then frees the copies of assets that are gone.
  void BeginFrame();

  void SetTarget(const Target& newTarget);
  const Target& GetTarget() const { return target; }
  /// `viewProjection` as the target needs it.
  Mat4 ForTarget(const Mat4& viewProjection) const;
  /// The picture behind `Texture::CameraView(name)`, which shows it for the rest of the frame.
  Canvas& CameraView(const std::string& name, IVec2 size);

  /// Binds the mesh, bent by `skin` unless that is empty.
  void Bind(const Asset<Mesh>& mesh, std::span<const Mat4> skin = {});
  /// False when there is nothing to show.
  bool Bind(const Asset<Texture>& texture);
  void DrawTriangles(std::size_t firstIndex, std::size_t indexCount);

  /// Lets a software renderer's threads start on the pixels of what was drawn so far, while this one goes on with
  /// the next triangles. A graphics card is left to choose its own moment.
  void StartPixels() const;

  int triangles = 0;
  int drawCalls = 0;

 private:
  struct MeshCopy {
    std::weak_ptr<const Mesh> original;
    VertexArray array;
    Buffer vertices;
    Buffer indices;
  };
  /// A mesh bent on the processor, once a frame for all the passes that draw it.
  struct PosedCopy {
    VertexArray array;
    Buffer vertices;
    bool current = false;
  };
  struct TextureCopy {
    std::weak_ptr<const Texture> original;
    TextureName name;
    std::size_t revision = 0;
  };
  struct ViewCopy {
    std::unique_ptr<Canvas> canvas;
    bool current = false;
  };

  MeshCopy& CopyOf(const Asset<Mesh>& mesh);

  static bool IsSoftware();

  bool software = IsSoftware();
  int framesSinceSweep = 0;
  Target target;
  std::unordered_map<const Mesh*, MeshCopy> meshes;
  std::map<std::pair<const Mesh*, const Mat4*>, PosedCopy> poses;
  std::unordered_map<const Texture*, TextureCopy> textures;
  std::map<std::string, ViewCopy> views;
  std::vector<Vertex> bent;
};

}  // namespace engine::gl
