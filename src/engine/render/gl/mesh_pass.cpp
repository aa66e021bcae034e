/*
 * Draws a camera's list in stages: shadow depth, solid surfaces, sky, see-through surfaces and
 * outlines. Begin stores the matrices, lamps and time and forgets the remembered program, so that
 * later calls can skip state that has not changed. Surfaces go through DrawSurface, which picks a
 * program and fills in its scene and material uniforms; shadows and outlines go through
 * DrawSilhouette, which needs only a transform. Both end in DrawTriangles. DrawShadowMap has to
 * run before the lit draws that read its map.
 */
#include "engine/render/gl/mesh_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace engine::gl {
namespace {

constexpr GLint kShadowUnit = 1;
/// Fainter things throw no shadow, and an alpha-tested one is cut away.
constexpr float kAlphaCutoff = 0.5F;
// A full turn of the sky takes 360 / 0.12 = 3000 seconds.
constexpr float kCloudDegreesPerSecond = 0.12F;
constexpr float kWavesPerSecond = 0.2F;

// A factor without a case here becomes GL_ONE.
GLenum ToGl(int factor) {
  switch (static_cast<BlendFactor>(factor)) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::SourceAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    default:
      return GL_ONE;
  }
}

bool IsSeeThrough(const DrawItem& item) { return item.material->renderQueue >= Material::kTransparentQueue; }
bool IsBlended(const Material& material) { return material.GetInt("_DstBlend") != 0; }

/// A lit surface blended over what lies behind it, not added to it, shows only its nearest face.
bool HidesItsInside(const DrawItem& item) {
  const Material& material = *item.material;
  return material.shader == "Standard" && ToGl(material.GetInt("_DstBlend")) == GL_ONE_MINUS_SRC_ALPHA;
}

// The whole item is dropped, not single pixels, because only the material's alpha is looked at. An
// alpha-tested one goes at 0.4 and stays at 0.5; a blended one without the keyword goes only at 0,
// so it can fade out fully.
bool IsCutAway(const Material& material) {
  if (material.color.a >= kAlphaCutoff) return false;
  return material.HasKeyword("_ALPHATEST_ON") || (material.color.a <= 0 && IsBlended(material));
}

void SetColorWriting(bool on) { glColorMask(on, on, on, on); }

}  // namespace

MeshPass::ShadowMap::ShadowMap() {
  // Allocate binds to the active unit, so the map stays bound on the shadow unit, where the
  // shader's sampler looks. Going back to unit 0 afterwards keeps ordinary textures from taking
  // its place.
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  Allocate(depth, GL_DEPTH_COMPONENT16, IVec2(kShadowMapPixels));
  // Makes a lookup return how much of the sample passes the depth comparison, instead of the depth
  // itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void MeshPass::Begin(const DrawList& list, const Atmosphere& air, std::vector<const Lamp*> nearLamps, float seconds) {
  atmosphere = air;
  lamps = std::move(nearLamps);
  // The target must be set before Begin, since the matrix is fitted to it.
  viewProjection = device.ForTarget(list.view.matrix);
  eye = list.view.eye;
  time = seconds;
  // Clip space runs from -1 to 1 but the map is read from 0 to 1, so halving and adding 0.5 takes
  // -1 to 0 and 1 to 1, for depth as well.
  if (list.shadowView)
    toShadowMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * list.shadowView->matrix;
  // Other passes change programs and blending in between. Forgetting the program is enough to have
  // the material set again too, because Use drops it on a change.
  programInUse = nullptr;
  prepared.clear();

  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass, or a surface could not be drawn over the depth that DrawDepth laid
  // down for it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawShadowMap(const DrawList& list) {
  if (!list.shadowView) return;
  const Device::Target picture = device.GetTarget();
  if (!shadowMap) shadowMap.emplace();
  device.SetTarget({shadowMap->framebuffer, IVec2(kShadowMapPixels)});
  // Clearing depth works only while depth writes are on, which Begin sees to.
  glClear(GL_DEPTH_BUFFER_BIT);
  // Only faces turned from the sun are recorded. They are dark anyway, so no lit face can shadow itself.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the recorded depth away from the sun, more so on slanted faces, which leaves a margin
  // for rounding in the comparison.
  glPolygonOffset(1, 4);
  for (const DrawItem& item : list.items) {
    const Material& material = *item.material;
    const bool faint = material.color.a < kAlphaCutoff || (IsSeeThrough(item) && material.shader != "Standard");
    // Whether the item is seen is not asked: one outside the picture can still throw its shadow
    // into it.
    if (item.sighting.castsShadow && !faint) DrawSilhouette(item, list.shadowView->matrix);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  device.SetTarget(picture);
}

void MeshPass::DrawSolid(const DrawList& list) {
  // What is near covers most of the pixels, and what is far has most of the triangles.
  constexpr float kNearMetres = 30;
  bool near = true;
  for (const DrawItem& item : list.items) {
    // The exchange yields true once, so the first item beyond 30 metres starts the pixels and
    // later ones do not.
    if (item.sighting.distance > kNearMetres && std::exchange(near, false)) device.StartPixels();
    if (item.sighting.seen && !IsSeeThrough(item) && !IsCutAway(*item.material)) DrawSurface(item);
  }
}

void MeshPass::DrawSky(const Asset<Mesh>& sky) {
  Use(skyProgram);
  skyProgram.Set("transform", viewProjection * glm::mat4_cast(AngleAxis(time * kCloudDegreesPerSecond, kUp)));
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Depth writes stay off afterwards. The next DrawSurface changes the program and so sets
  // blending and depth writes from its material.
  glDepthMask(GL_FALSE);
  device.Bind(sky);
  device.DrawTriangles(0, sky->indices.size());
  glEnable(GL_CULL_FACE);
}

void MeshPass::DrawSeeThrough(const DrawList& list) {
  const auto drawn = [](const DrawItem& item) {
    return item.sighting.seen && IsSeeThrough(item) && !IsCutAway(*item.material);
  };
  // A model is made of overlapping parts. Its depth goes first, so that a fading one shows only its outside; a body
  // of several models lays down the depth of all of them when its first part comes, since the parts are drawn far
  // to near among everything else.
  std::vector<const Node*> bodiesLaid;
  for (auto item = list.items.begin(); item != list.items.end(); ++item) {
    if (!drawn(*item)) continue;
    if (!item->body) {
      if (HidesItsInside(*item)) DrawDepth(*item);
    } else if (std::ranges::find(bodiesLaid, item->body) == bodiesLaid.end()) {
      bodiesLaid.push_back(item->body);
      // The search can start here, because this is the body's first drawn part.
      for (auto part = item; part != list.items.end(); ++part) {
        if (part->body == item->body && drawn(*part) && HidesItsInside(*part)) DrawDepth(*part);
      }
    }
    DrawSurface(*item);
  }
}

void MeshPass::DrawDepth(const DrawItem& item) {
  SetColorWriting(false);
  // Forgetting the material makes DrawSurface turn depth writes on even if this material was the
  // last one used. Forgetting it again below gives the colour draw back the material's own
  // setting.
  materialInUse = nullptr;
  // Using the same program as the colour draw makes sway and sinking move the depth in just the
  // same way.
  DrawSurface(item, true);
  SetColorWriting(true);
  materialInUse = nullptr;
}

// Marks the items' pixels in the stencil, then draws the items six times, shifted, where the
// stencil is still 0, so only a rim shows. The stencil must be 0 beforehand, and `colors` needs an
// entry for each item.
void MeshPass::DrawOutlines(const DrawList& list, std::span<const Color> colors, Vec2 width) {
  if (list.items.empty()) return;
  constexpr int kDirections = 6;
  // Brings the line in front of the ground at the thing's foot.
  constexpr float kDepthLead = 0.002F;
  Use(silhouette);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);

  glStencilFunc(GL_ALWAYS, 1, 1);
  // Replacing on a failed depth test too marks the parts hidden behind other things, so no line is
  // drawn within them.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  SetColorWriting(false);
  for (const DrawItem& item : list.items) DrawSilhouette(item, viewProjection);
  SetColorWriting(true);

  glStencilFunc(GL_EQUAL, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  for (int i = 0; i < kDirections; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kDirections;
    // Applied after the projection, the shift is scaled by w and the divide removes that again, so
    // the line is as wide far off as near. The second shift, at 60 degrees, is 0.5 of the width
    // across and 0.87 up.
    const Mat4 shift = glm::translate(Mat4(1), Vec3(width * Vec2(std::cos(angle), std::sin(angle)), -kDepthLead));
    for (std::size_t item = 0; item < list.items.size(); ++item) {
      silhouette.Set("tint", colors[item].WithAlpha(1));
      DrawSilhouette(list.items[item], shift * viewProjection);
    }
  }
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawSurface(const DrawItem& item, bool depthOnly) {
  const Material& material = *item.material;
  const bool isWater = material.shader == "Water";
  Program& program = isWater ? water : item.sighting.amongShadows ? shadowed : plain;
  Use(program);
  // A program keeps its uniforms, so the scene's are sent once per program after each Begin.
  if (std::ranges::find(prepared, &program) == prepared.end()) SetSceneUniforms(*prepared.emplace_back(&program));

  if (std::exchange(materialInUse, &material) != &material) {
    SetBlending(material);
    // Overrides the material's `_ZWrite`, which SetBlending has just applied.
    if (depthOnly) glDepthMask(GL_TRUE);
    if (isWater) {
      program.Set("foamColor", material.color);
      program.Set("swell", material.GetFloat("_Swell"));
      // The shader uses only the fraction of the phase: at 7 seconds, 1.4 waves become 0.4.
      program.Set("surf", Vec2(material.GetFloat("_FoamDepth"), glm::fract(time * kWavesPerSecond)));
    } else {
      const Color color = material.color;
      const bool premultiplied = material.HasKeyword("_ALPHAPREMULTIPLY_ON");
      // A premultiplied 0.8 at alpha 0.5 is sent as 0.4. An unblended material sends alpha 1,
      // whatever its colour says.
      program.Set("tint", (premultiplied ? color * color.a : color).WithAlpha(IsBlended(material) ? color.a : 1));
      const float sinkFrom = material.GetFloat("_SinkFrom");
      // Zero or less means no sinking: no distance gets past the largest float.
      program.Set("sinkFrom", sinkFrom > 0 ? sinkFrom : std::numeric_limits<float>::max());
      program.Set("unlit", material.shader == "Unlit" ? 1.0F : 0.0F);
      program.Set("wash", material.GetFloat("_Wash"));
    }
  }
  program.Set("model", item.matrix);
  DrawTriangles(item);
}

void MeshPass::DrawSilhouette(const DrawItem& item, const Mat4& toClip) {
  Use(silhouette);
  silhouette.Set("transform", toClip * item.matrix);
  DrawTriangles(item);
}

void MeshPass::DrawTriangles(const DrawItem& item) {
  // Front faces are clockwise. A mirroring matrix and an upside-down target each reverse that, so
  // one alone asks for counter-clockwise and both together cancel out.
  const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
  glFrontFace(mirrored == device.GetTarget().upsideDown ? GL_CW : GL_CCW);
  device.Bind(*item.mesh, item.skin);
  device.DrawTriangles(item.part.first, item.part.count);
}

void MeshPass::Use(Program& program) {
  if (std::exchange(programInUse, &program) == &program) return;
  program.Use();
  // Material uniforms belong to a program, so a new one needs them again.
  materialInUse = nullptr;
}

void MeshPass::SetSceneUniforms(Program& program) {
  program.Set("viewProjection", viewProjection);
  program.Set("toShadowMap", toShadowMap);
  program.Set("eye", eye);
  program.Set("time", time);
  program.Set("toSun", -atmosphere.direction);
  program.Set("sunlight", atmosphere.sunlight);
  program.Set("skyLight", atmosphere.skyLight);
  program.Set("groundLight", atmosphere.groundLight);
  program.Set("fog", atmosphere.fog);
  // The shader multiplies by the inverse length: fog from 40 to 140 sends 0.01, and a distance of
  // 90 gives half haze. The floor of 1 prevents a division by zero when both ends meet.
  program.Set("fogRange", Vec2(atmosphere.fogStart, 1 / std::max(atmosphere.fogEnd - atmosphere.fogStart, 1.0F)));
  glUniform1i(program.Locate("shadowMap"), kShadowUnit);

  // Begin must be given at most kMostAtOnce lamps, the length of these arrays. Unused places stay
  // zero.
  std::array<Vec4, Lamp::kMostAtOnce> places{};
  std::array<Vec3, Lamp::kMostAtOnce> lights{};
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    places[i] = Vec4(lamps[i]->GetNode().Position(), 1 / lamps[i]->range);
    lights[i] = lamps[i]->Light();
  }
  glUniform1i(program.Locate("lampCount"), static_cast<GLint>(lamps.size()));
  glUniform4fv(program.Locate("lampPlaces"), Lamp::kMostAtOnce, &places[0].x);
  glUniform3fv(program.Locate("lampLights"), Lamp::kMostAtOnce, &lights[0].x);
}

void MeshPass::SetBlending(const Material& material) {
  glDepthMask(material.GetInt("_ZWrite") != 0);
  if (!IsBlended(material)) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Alpha has factors of its own, so it adds up as coverage whatever the colours do: 0.5 over 0.5
  // gives 0.75.
  glBlendFuncSeparate(ToGl(material.GetInt("_SrcBlend")), ToGl(material.GetInt("_DstBlend")), GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
