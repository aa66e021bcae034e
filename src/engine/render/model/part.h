// A model's parts as content writes them; docs/content/models.md explains every field.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace engine::model {

/// The more distant of a model's two meshes has fewer sides, no bevels and none of the small parts.
enum class Detail { near, far };

/// What a part takes over from the groups around it unless it says otherwise.
struct Style {
  /// Lays `inner` over this style.
  Style With(const Style& inner) const;

  // Colours stay as written until a face is painted, so that `recolor` can replace them by name.
  Value color;
  Value top;
  Value belly;
  Value bone;
  std::optional<float> glow;
  std::optional<float> vary;
  std::optional<float> rough;
  std::optional<int> sides;
  std::map<std::string, Value> recolor;
};

/// One step of a row of copies.
struct Repeat {
  static void Describe(Fields<Repeat>& fields);

  int count = 1;
  Vec3 move = kZero;
  Vec3 turn = kZero;
  Vec3 scale = kOne;
};

/// How much copies differ from each other, either way.
struct Jitter {
  static void Describe(Fields<Jitter>& fields);

  Vec3 at = kZero;
  Vec3 turn = kZero;
  float scale = 0;
};

/// A side of a shape, in its own space before it is placed.
enum class Side { left, right, bottom, top, back, front };

/// A shape, a group of parts or another model, with its place and copies.
struct Part : Style {
  enum class Axis { x, y, z };

  static void Describe(Fields<Part>& fields);

  Value box, ball, cylinder, cone, lathe, limb, extrude, sheet, ring;
  Value parts;
  Value model;
  Value with;

  Vec2 taper{1};
  float bevel = 0;
  float depth = 0.1F;
  float flat = 1;
  float arc = 360;
  bool round = false;
  /// Its faces that look this way are left out, where other parts cover them.
  std::vector<Side> open;
  int rings = 0;
  Value bands;
  Value stripes;

  Vec3 at = kZero;
  Vec3 turn = kZero;
  Vec3 scale = kOne;
  Repeat repeat;
  int around = 1;
  std::vector<std::vector<float>> copies;
  Jitter jitter;
  Value mirror;
  int seed = 0;
  bool when = true;
  std::optional<Detail> only;
};

}  // namespace engine::model
