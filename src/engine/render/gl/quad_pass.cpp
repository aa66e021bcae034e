/*
 * Draws quads of four vertices each as pairs of indexed triangles. Draw puts the vertices of all
 * batches into one buffer, then goes through the batches, choosing texture, program and clip for
 * each and counting quads to find its indices. World batches may be depth tested, and screen
 * batches may be clipped.
 */
#include "engine/render/gl/quad_pass.h"

#include <bit>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

void SetClip(const std::optional<Box2>& clip) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const IVec2 corner = glm::round(clip->min);
  // Both edges are rounded before subtracting, so boxes that share an edge meet exactly: 10.4 to
  // 20.6 gives corner 10 and size 11. An inverted box becomes empty, since GL refuses negative
  // sizes.
  const IVec2 size = glm::max(IVec2(glm::round(clip->max)) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void QuadPass::DrawInWorld(std::span<const QuadBatch> batches, const Mat4& viewProjection) {
  Draw(batches, device.ForTarget(viewProjection), false);
}

void QuadPass::DrawOnScreen(std::span<const QuadBatch> batches, IVec2 screen) {
  Mat4 transform = glm::ortho(0.0F, static_cast<float>(screen.x), 0.0F, static_cast<float>(screen.y));
  // Flattens every vertex to depth 0, so none is clipped for its z.
  transform[2][2] = 0;
  Draw(batches, transform, true);
}

bool QuadPass::Upload(std::span<const QuadBatch> batches) {
  vertices.clear();
  for (const QuadBatch& batch : batches) vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
  if (vertices.empty()) return false;

  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)), vertices.data(),
               GL_STREAM_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
  SetAttribute(2, 4, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, color));
  // The index pattern is the same for any batches, so it is rewritten only when there are more
  // quads than ever before.
  if (vertices.size() / 4 <= indexedQuads) return true;

  // Five quads make room for eight, so slow growth seldom needs a new buffer.
  indexedQuads = std::bit_ceil(vertices.size() / 4);
  std::vector<std::uint32_t> indices;
  for (std::uint32_t first = 0; first < indexedQuads * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // The vertex array remembers this binding, so it must be bound now, and later uploads need not
  // repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  return true;
}

Program& QuadPass::ProgramFor(const QuadBatch& batch) {
  if (batch.material && batch.material->shader == "HoleMask") return hole;
  if (!batch.texture) return plain;
  return batch.material && batch.material->shader == "Grey" ? grey : picture;
}

void QuadPass::Draw(std::span<const QuadBatch> batches, const Mat4& transform, bool onScreen) {
  if (!Upload(batches)) return;
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Program* inUse = nullptr;
  std::size_t quadsBefore = 0;
  for (const QuadBatch& batch : batches) {
    const std::size_t quads = batch.vertices.size() / 4;
    // Counted before the skip below, so a batch left out does not shift the later ones. After a
    // batch of 2 quads the next starts at index 12.
    const std::size_t first = std::exchange(quadsBefore, quadsBefore + quads);
    if (quads == 0 || (batch.texture && !device.Bind(batch.texture))) continue;

    Program& program = ProgramFor(batch);
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      program.Set("transform", transform);
    }
    program.Set("tint", batch.material ? batch.material->color : kWhite);
    // Zero coverage writes no alpha, so the blending dims nothing behind and the batch only adds
    // light.
    program.Set("coverage", batch.additive ? 0.0F : 1.0F);
    if (&program == &hole) {
      // The shader measures in pixels from the target's corner: 800 pixels wide, with a centre of
      // 50 at 2 pixels per unit, gives 400 + 100 = 500.
      const Vec2 centre =
          Vec2(device.GetTarget().size) / 2.0F + Vec2(batch.material->GetVector("_Center")) * batch.pixelsPerUnit;
      program.Set("hole", Vec3(centre, batch.material->GetFloat("_Slider") * batch.pixelsPerUnit));
    }
    (!onScreen && batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    SetClip(onScreen ? batch.clip : std::nullopt);
    device.DrawTriangles(first * 6, quads * 6);
  }
  // A scissor left on would cut later clears and draws too.
  SetClip(std::nullopt);
}

}  // namespace engine::gl
