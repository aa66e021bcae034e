/*
 * Builds a row of box colliders along the outlines of one named place. `OnLoaded` makes sure that
 * exactly one place matches, which `OnCreate` relies on when it takes the first.
 */
#include "engine/physics/boundary.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kThickness = 2;

}  // namespace

void Boundary::Describe(Fields<Boundary>& fields) {
  fields.Add("landscape", &Boundary::landscape).Add("place", &Boundary::place).Add("height", &Boundary::height);
}

void Boundary::OnLoaded() {
  if (!landscape || landscape->PlacesNamed(place).size() != 1) {
    throw DataError(GetNode().Path() + ": a boundary needs a landscape and one of its places");
  }
}

void Boundary::OnCreate() {
  for (const Area& area : landscape->PlacesNamed(place).front()->areas) {
    // Each pair of neighbouring points gets a wall, so four points make three; the last is joined
    // to the first only if the outline repeats it.
    for (std::size_t i = 1; i < area.line.size(); ++i) {
      const Vec3 foot(area.line[i - 1].x, height.x, area.line[i - 1].y);
      const Vec3 top(area.line[i].x, height.y, area.line[i].y);
      const Vec3 along = Flat(top - foot);
      Node& piece = Node::Create("wall", &GetNode());
      piece.SetLayer(GetNode().GetLayer());
      // Neighbours overlap, so that no corner has a gap.
      piece.SetLocal(
          {(foot + top) / 2.0F, LookRotation(along), {kThickness, top.y - foot.y, glm::length(along) + kThickness}});
      piece.Add<BoxCollider>();
    }
  }
}

}  // namespace engine
