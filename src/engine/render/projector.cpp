#include "engine/render/projector.h"

#include "engine/render/render_scene.h"

namespace engine {
namespace {

constexpr int kSectors = 32;
/// Keeps the disc clear of ground that bulges between its vertices.
constexpr float kLift = 0.07F;

struct Ring {
  float radius;
  /// The rim is denser than the inside, so that the disc's extent is plain even while it is faint.
  float extraAlpha;
};
constexpr std::array<Ring, 7> kRings{
    {{0, 0}, {0.25F, 0}, {0.5F, 0}, {0.72F, 0}, {0.92F, 0.1F}, {0.93F, 0.5F}, {1, 0.5F}}};

}  // namespace

void Projector::Describe(Fields<Projector>& fields) {
  fields.Add("material", &Projector::material).Add("orthographicSize", &Projector::orthographicSize);
}

QuadBatch Projector::Cast() const {
  QuadBatch batch;
  if (!material || material->color.a <= 0) return batch;
  const auto add = [&](const Ring& ring, int sector) {
    const float angle = 2 * kPi * static_cast<float>(sector) / kSectors;
    Vec3 point = GetNode().Position() + Vec3(std::sin(angle), 0, std::cos(angle)) * ring.radius * orthographicSize;
    point.y = RenderScene::Current().GroundAt(point).value_or(point.y) + kLift;
    batch.vertices.push_back({point, {}, material->color.WithAlpha(Clamp01(material->color.a + ring.extraAlpha))});
  };
  for (std::size_t ring = 1; ring < kRings.size(); ++ring) {
    for (int sector = 0; sector < kSectors; ++sector) {
      add(kRings[ring - 1], sector);
      add(kRings[ring], sector);
      add(kRings[ring], sector + 1);
      add(kRings[ring - 1], sector + 1);
    }
  }
  return batch;
}

void Projector::OnEnable() { RenderScene::Current().projectors.push_back(this); }
void Projector::OnDisable() { std::erase(RenderScene::Current().projectors, this); }

}  // namespace engine
