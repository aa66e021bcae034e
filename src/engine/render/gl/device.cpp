/*
 * Keeps OpenGL copies of meshes, textures and camera pictures, and draws triangles from them. A
 * copy is made when first needed and then reused. `BeginFrame` has to open each frame, because the
 * `current` marks it clears tell whether a posed mesh or camera picture belongs to this frame.
 * `DrawTriangles` draws from whatever vertex array was bound last.
 */
#include "engine/render/gl/device.h"

#include <cstddef>

namespace engine::gl {
namespace {

// OpenGL stores the element buffer binding in the bound vertex array, so the right array must be
// bound before indices are filled.
template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void FillVertices(GLuint buffer, const std::vector<Vertex>& vertices, GLenum usage) {
  Fill(GL_ARRAY_BUFFER, buffer, vertices, usage);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, secondBone));
}

void Bend(Vertex& vertex, std::span<const Mat4> skin) {
  // Taken before the position is overwritten, since the second bone must also start from rest.
  const Vec4 rest(vertex.position, 1);
  const Mat4& bone = skin[vertex.bone];
  vertex.position = bone * rest;
  // The w of 0 keeps the bone's movement out of the normal, which follows the first bone alone.
  vertex.normal = bone * Vec4(vertex.normal, 0);
  if (vertex.secondWeight == 0) return;
  // The weight counts in 255ths: 51 takes a fifth of the way to the second bone's position.
  const float weight = static_cast<float>(vertex.secondWeight) / 255;
  vertex.position = glm::mix(vertex.position, Vec3(skin[vertex.secondBone] * rest), weight);
}

// Multiplies each colour by its alpha before sending it, so 200 at alpha 128 becomes 100. It
// writes to the texture bound at the time, starting at row `rows.x`.
void Upload(const Texture& texture, IVec2 rows) {
  Image image = texture.ReadRows(rows);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const int alpha = image.pixels[i + 3];
    for (std::size_t c = i; c < i + 3; ++c) image.pixels[c] = static_cast<std::uint8_t>(image.pixels[c] * alpha / 255);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

/// Drops what the last frame did not use, and marks the rest as not yet used in this one.
template <class Map>
void Age(Map& copies) {
  std::erase_if(copies, [](const auto& entry) { return !entry.second.current; });
  for (auto& [key, copy] : copies) copy.current = false;
}

}  // namespace

bool Device::IsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The name is null when no context is current, which gives false.
  return name && std::string_view(name).starts_with("llvmpipe");
}

void Device::StartPixels() const {
  // Gets the queued commands under way without waiting for them to finish.
  if (software) glFlush();
}

void Device::BeginFrame() {
  triangles = drawCalls = 0;
  Age(poses);
  Age(views);
  constexpr int kFramesBetweenSweeps = 20;
  if (++framesSinceSweep < kFramesBetweenSweeps) return;
  framesSinceSweep = 0;
  // The copies hold weak references and so do not keep an original alive; its OpenGL copy can
  // outlast it until the next sweep.
  const auto gone = [](const auto& entry) { return entry.second.original.expired(); };
  std::erase_if(meshes, gone);
  std::erase_if(textures, gone);
}

void Device::SetTarget(const Target& newTarget) {
  target = newTarget;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
}

Mat4 Device::ForTarget(const Mat4& viewProjection) const {
  Mat4 flip(1);
  flip[1][1] = target.upsideDown ? -1 : 1;
  // Multiplying from the left flips y after projection: 0.5 becomes -0.5.
  return flip * viewProjection;
}

Canvas& Device::CameraView(const std::string& name, IVec2 size) {
  ViewCopy& view = views[name];
  // A change of size replaces the canvas, so a reference from an earlier call must not be kept.
  if (!view.canvas || view.canvas->size != size) view.canvas = std::make_unique<Canvas>(size);
  view.current = true;
  return *view.canvas;
}

Device::MeshCopy& Device::CopyOf(const Asset<Mesh>& mesh) {
  MeshCopy& copy = meshes[mesh.get()];
  // An empty weak reference also counts as expired, so this covers both a first use and a new mesh
  // at the address of a dead one.
  if (copy.original.expired()) {
    copy.original = mesh;
    glBindVertexArray(copy.array);
    FillVertices(copy.vertices, mesh->vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
  }
  return copy;
}

void Device::Bind(const Asset<Mesh>& mesh, std::span<const Mat4> skin) {
  const MeshCopy& rest = CopyOf(mesh);
  if (skin.empty()) return glBindVertexArray(rest.array);

  // The skin's address stands for the pose. Within a frame a second bind finds the mesh already
  // bent, so the matrices must not change in between.
  PosedCopy& posed = poses[{mesh.get(), skin.data()}];
  glBindVertexArray(posed.array);
  if (std::exchange(posed.current, true)) return;
  bent = mesh->vertices;
  for (Vertex& vertex : bent) Bend(vertex, skin);
  FillVertices(posed.vertices, bent, GL_STREAM_DRAW);
  // The posed array shares the resting copy's indices, as bending moves only vertices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, rest.indices);
}

bool Device::Bind(const Asset<Texture>& texture) {
  if (!texture->CameraTarget().empty()) {
    const auto view = views.find(texture->CameraTarget());
    // A picture counts only if `CameraView` was called for it in this frame, so that camera has to
    // come before whatever shows it.
    if (view == views.end() || !view->second.current) return false;
    glBindTexture(GL_TEXTURE_2D, view->second.canvas->color);
    return true;
  }

  if (texture->Size().x < 1 || texture->Size().y < 1) return false;
  // A new texture may sit at a dead one's address; the old copy goes, because its storage has the
  // old size.
  if (const auto old = textures.find(texture.get()); old != textures.end() && old->second.original.expired()) {
    textures.erase(old);
  }
  const auto [entry, isNew] = textures.try_emplace(texture.get());
  TextureCopy& copy = entry->second;
  if (isNew) {
    copy.original = texture;
    Allocate(copy.name, GL_RGBA8, texture->Size());
    Upload(*texture, {0, texture->Size().y});
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Sends only the rows changed since the copied revision.
    if (copy.revision < texture->Revision()) Upload(*texture, texture->RowsChangedSince(copy.revision));
  }
  copy.revision = texture->Revision();
  return true;
}

void Device::DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
  // With an index buffer bound, the last argument is an offset in bytes: index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  triangles += static_cast<int>(indexCount / 3);
  ++drawCalls;
}

}  // namespace engine::gl
