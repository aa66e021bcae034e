#pragma once

#include <string>
#include <vector>

#include "engine/render/landscape/landscape.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"

namespace engine {

/// Strews copies of templates and models over a landscape when it first runs, the same way every time.
/// Its node is the landscape's origin.
class Scatter : public Component {
 public:
  struct Rule : Region {
    Rule() { slope = {0, 24}; }

    static void Describe(Fields<Rule>& fields);

    /// What is placed: the template, the model, or the template with the model as its look.
    Asset<Template> original;
    Asset<Model> model;
    /// By default the copies are named as the model is, or else the template.
    std::string name;
    /// The path from the scatter's node to their parent.
    std::string under = ".";
    /// Spots chosen by hand, as x, z and optionally yaw and scale; the region has no say in these.
    std::vector<std::vector<float>> at;
    int count = 0;
    /// How many stand together, and within how many metres.
    Vec2 clumps{1, 0};
    /// The radius that each keeps to itself.
    float room = 1;
    Vec2 scale{1};
    /// Metres by which a copy of scale 1 is set into the ground.
    float sink = 0;
    /// How far it leans with the ground, from 0 to 1.
    float lean = 0;
    /// It floats at this height where the ground is lower.
    float level = -kInfinity;
  };
  struct Placement {
    const Rule* rule = nullptr;
    Transform place;
  };

  static void Describe(Fields<Scatter>& fields);

  /// Where everything goes. A rule whose region is too crowded places fewer than its count.
  std::vector<Placement> Plan() const;

  void OnLoaded() override;
  void OnEnable() override;

 private:
  Asset<Landscape> landscape;
  std::vector<Rule> rules;
  /// Places where nothing is strewn.
  Value keepClear;
  int seed = 1;
  /// Copies only the meshes of the templates, for a picture of the place.
  bool looksOnly = false;
  bool done = false;
};

/// Stands its node's children on a landscape whose origin the node is. A child's own height counts from the ground.
class DropToGround : public Component {
 public:
  static void Describe(Fields<DropToGround>& fields);

  void OnLoaded() override;

 private:
  Asset<Landscape> landscape;
};

}  // namespace engine
