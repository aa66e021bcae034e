#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/light.h"

namespace engine {

inline constexpr int kShadowMapPixels = 1280;

namespace gl {

/// Draws the meshes of a camera's list into the device's target. `Begin` comes before the rest.
class MeshPass {
 public:
  explicit MeshPass(Device& device) : device(device) {}

  void Begin(const DrawList& list, const Atmosphere& air, std::vector<const Lamp*> nearLamps, float seconds);
  void DrawShadowMap(const DrawList& list);
  void DrawSolid(const DrawList& list);
  void DrawSky(const Asset<Mesh>& sky);
  void DrawSeeThrough(const DrawList& list);
  /// Draws one line around all the list's items, each stretch of it in the colour of the item that it borders, as
  /// `colors` gives them in the list's order; `width` is in clip space.
  void DrawOutlines(const DrawList& list, std::span<const Color> colors, Vec2 width);

 private:
  struct ShadowMap {
    ShadowMap();

    TextureName depth;
    Framebuffer framebuffer;
  };

  void DrawSurface(const DrawItem& item, bool depthOnly = false);
  /// Lays down the item's depth and nothing else.
  void DrawDepth(const DrawItem& item);
  void DrawSilhouette(const DrawItem& item, const Mat4& toClip);
  void DrawTriangles(const DrawItem& item);
  void Use(Program& program);
  void SetSceneUniforms(Program& program);
  void SetBlending(const Material& material);

  Device& device;
  Program plain{kSurfaceShader};
  Program shadowed{kSurfaceShader, "SHADOWED"};
  Program water{kWaterShader};
  Program silhouette{kSilhouetteShader};
  Program skyProgram{kSkyShader};
  std::optional<ShadowMap> shadowMap;

  Atmosphere atmosphere;
  std::vector<const Lamp*> lamps;
  Mat4 viewProjection{1};
  Mat4 toShadowMap{1};
  Vec3 eye = kZero;
  float time = 0;

  // Changing state is dear, so it is set only when it differs.
  Program* programInUse = nullptr;
  const Material* materialInUse = nullptr;
  std::vector<Program*> prepared;
};

}  // namespace gl
}  // namespace engine
