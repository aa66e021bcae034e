#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/layer.h"

namespace engine {

class Node;

/// What a camera makes of something in the world.
struct Sighting {
  explicit operator bool() const { return seen || castsShadow; }

  bool seen = false;
  bool castsShadow = false;
  /// Close enough to the camera for shadows to fall on it.
  bool amongShadows = false;
  /// Small enough on the screen for a simpler mesh.
  bool far = false;
  /// From the camera to its centre.
  float distance = 0;
};

/// A mesh to draw. What it points to lasts until the frame is drawn.
struct DrawItem {
  const Asset<Mesh>* mesh = nullptr;
  Mesh::SubMesh part;
  const Material* material = nullptr;
  Mat4 matrix{1};
  /// For each bone, what takes a vertex from rest to its pose; empty for a rigid mesh.
  std::span<const Mat4> skin;
  Sighting sighting;
  /// What it is a part of, when several renderers draw one thing; null when it is a thing of its own.
  const Node* body = nullptr;
};

/// What one camera draws in one frame.
class DrawList {
 public:
  /// Nothing is drawn beyond `farthest`, where fog hides it.
  DrawList(const Camera& camera, float farthest, std::optional<View> shadowView);

  /// Culls by layer, distance, size on the screen and frustum.
  Sighting Sight(const Sphere& reach, Layer layer, bool castsShadow) const;
  /// Adds a whole mesh that lies in the world as it is.
  void Add(const Asset<Mesh>& mesh, const Material& material, const Sighting& sighting, const Mat4& matrix = Mat4(1));
  /// Puts solid things near to far, so that little is painted twice, and then see-through things far to near.
  void Sort();

  const Camera& camera;
  const View view;
  const std::optional<View> shadowView;
  const float farthest;
  /// How much larger things look than through the usual lens.
  const float magnification;
  std::vector<DrawItem> items;
};

}  // namespace engine
