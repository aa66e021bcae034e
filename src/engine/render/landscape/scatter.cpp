/*
 * Strews copies of templates and models over a landscape by rule, the same way for the same seed.
 * Loading checks and binds the rules; the first enabling makes a plan and creates a node for each
 * placement. The planner keeps one record of taken ground for all rules, so copies of different
 * rules keep their distance too. Spots given by hand come first, and the strewn copies have to fit
 * around them.
 */
#include "engine/render/landscape/scatter.h"

#include <algorithm>
#include <map>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr int kTriesPerCopy = 200;
constexpr int kTriesPerNeighbour = 6;

/// The discs of ground that are taken.
class Occupancy {
 public:
  // Looking in the cells that the new disc touches is enough: two discs that overlap share a
  // point, and the cell of that point lists them both.
  bool IsFree(Vec3 point, float radius) const {
    bool free = true;
    ForCells(point, radius, [&](std::pair<int, int> cell) {
      const auto [first, last] = discs.equal_range(cell);
      free = free && std::none_of(first, last, [&](const auto& entry) {
               return glm::length(Flat(Vec3(entry.second) - point)) < radius + entry.second.w;
             });
    });
    return free;
  }

  void Take(Vec3 point, float radius) {
    ForCells(point, radius, [&](std::pair<int, int> cell) { discs.emplace(cell, Vec4(point, radius)); });
  }

 private:
  // Cells are 8 m wide and ignore the height. A disc at x = 6 with a radius of 3 spans 3 to 9, so
  // it is entered in columns 0 and 1.
  static void ForCells(Vec3 point, float radius, const auto& visit) {
    constexpr float kCellSize = 8;
    const glm::ivec3 first = glm::floor((point - radius) / kCellSize);
    const glm::ivec3 last = glm::floor((point + radius) / kCellSize);
    for (int z = first.z; z <= last.z; ++z) {
      for (int x = first.x; x <= last.x; ++x) visit({x, z});
    }
  }

  std::multimap<std::pair<int, int>, Vec4> discs;
};

class Planner {
 public:
  Planner(const Landscape& landscape, const Value& keepClear)
      : landscape(landscape), cleared(landscape.PlacesNamed(keepClear)) {}

  // These spots skip every test of region, slope and free ground, but still take their room. Yaw
  // and scale are drawn only where the spot leaves them out.
  void PlaceByHand(const Scatter::Rule& rule, Random& random) {
    for (const std::vector<float>& spot : rule.at) {
      const float yaw = spot.size() > 2 ? spot[2] : random.Float(0, 360);
      const float scale = spot.size() > 3 ? spot[3] : random.Float(rule.scale.x, rule.scale.y);
      Add(rule, landscape.Ground({spot[0], spot[1]}), yaw, scale);
    }
  }

  void Strew(const Scatter::Rule& rule, Random& random) {
    const Box2& box = rule.Extent();
    const std::size_t goal = placements.size() + static_cast<std::size_t>(std::max(rule.count, 0));
    // Gives up after 200 tries for each copy wanted, so a crowded or tiny region ends with fewer
    // copies than `count` instead of looping forever.
    for (int tries = rule.count * kTriesPerCopy; tries > 0 && placements.size() < goal; --tries) {
      const Vec2 first{random.Float(box.min.x, box.max.x), random.Float(box.min.y, box.max.y)};
      // Worked out before the first copy is placed, so that it counts towards the clump: with
      // `clumps.x` at 5, up to four neighbours follow, in at most 30 tries. With 1 the inner loop
      // ends at once.
      const std::size_t clumpGoal = std::min(goal, placements.size() + static_cast<std::size_t>(rule.clumps.x));
      if (!Try(rule, first, random)) continue;
      for (int left = static_cast<int>(rule.clumps.x) * kTriesPerNeighbour; left > 0 && placements.size() < clumpGoal;
           --left) {
        Try(rule, first + random.InsideUnitCircle() * rule.clumps.y, random);
      }
    }
  }

  std::vector<Scatter::Placement> placements;

 private:
  // Region and slope are tested before the scale is drawn, because the room depends on the scale.
  // Places to keep clear count half of that room, other copies the whole: with a room of 2 and a
  // scale of 1.5, these are 1.5 m and 3 m.
  bool Try(const Scatter::Rule& rule, Vec2 point, Random& random) {
    const Vec3 ground = landscape.Ground(point);
    if (rule.Depth(ground) <= 0 || !rule.AdmitsSlope(landscape.Normal(ground))) return false;
    const float scale = random.Float(rule.scale.x, rule.scale.y);
    if (AnyContains(cleared, ground, rule.room * scale / 2) || !occupancy.IsFree(ground, rule.room * scale))
      return false;
    Add(rule, ground, random.Float(0, 360), scale);
    return true;
  }

  void Add(const Scatter::Rule& rule, Vec3 ground, float yaw, float scale) {
    occupancy.Take(ground, rule.room * scale);
    // A lean of 0 stands upright and 1 stands square to the ground. The yaw is applied first,
    // about the copy's own axis, and then the tilt.
    const Quat lean = Slerp(kNoRotation, FromToRotation(kUp, landscape.Normal(ground)), rule.lean);
    // `level` is a lower bound for the height, and larger copies sink deeper in proportion.
    ground.y = std::max(ground.y, rule.level) - rule.sink * scale;
    // Points at the rule itself, so the list of rules must stay as it is while placements are in
    // use.
    placements.push_back({&rule, {ground, lean * AngleAxis(yaw, kUp), Vec3(scale)}});
  }

  const Landscape& landscape;
  std::vector<const Place*> cleared;
  Occupancy occupancy;
};

}  // namespace

void Scatter::Rule::Describe(Fields<Rule>& fields) {
  fields.Extends<Region>().Add("template", &Rule::original).Add("model", &Rule::model).Add("name", &Rule::name);
  fields.Add("under", &Rule::under).Add("at", &Rule::at).Add("count", &Rule::count).Add("clumps", &Rule::clumps);
  fields.Add("room", &Rule::room).Add("scale", &Rule::scale).Add("sink", &Rule::sink).Add("lean", &Rule::lean);
  fields.Add("level", &Rule::level);
}

void Scatter::Describe(Fields<Scatter>& fields) {
  fields.Add("landscape", &Scatter::landscape).Add("rules", &Scatter::rules).Add("keepClear", &Scatter::keepClear);
  fields.Add("seed", &Scatter::seed).Add("looksOnly", &Scatter::looksOnly);
}

void Scatter::OnLoaded() {
  const auto fail = [this](const std::string& problem) { throw DataError(GetNode().Path() + ": " + problem); };
  if (!landscape) fail("a scatter needs a landscape");
  // The result is dropped; the call makes an unknown name fail on loading and not when the plan is
  // made.
  landscape->PlacesNamed(keepClear);
  for (Rule& rule : rules) {
    if (!rule.original && !rule.model) fail("each rule of a scatter places a template or a model");
    // Filled in first because the messages below use it.
    if (rule.name.empty()) rule.name = rule.model ? rule.model->name : rule.original->Name();
    if (!GetNode().Find(rule.under)) fail("there is no node \"" + rule.under + "\" to put " + rule.name + " under");
    if (std::ranges::any_of(rule.at, [](const auto& spot) { return spot.size() < 2 || spot.size() > 4; })) {
      fail("expected each spot of " + rule.name + " as [x, z], then optionally yaw and scale");
    }
    if (looksOnly && rule.original) {
      rule.original = rule.original->Keeping([](std::string_view component) { return component == "MeshRenderer"; });
    }
    rule.Bind(*landscape);
  }
}

std::vector<Scatter::Placement> Scatter::Plan() const {
  Planner planner(*landscape, keepClear);
  // Each rule draws its own numbers, so that a change to one moves little else.
  std::vector<Random> randoms;
  for (std::size_t i = 0; i < rules.size(); ++i) randoms.emplace_back(static_cast<std::uint64_t>(seed) << 32U | i);
  // Every rule's spots by hand go before any strewing, so that no strewn copy takes their ground.
  // Among the strewn, earlier rules choose first.
  for (std::size_t i = 0; i < rules.size(); ++i) planner.PlaceByHand(rules[i], randoms[i]);
  for (std::size_t i = 0; i < rules.size(); ++i) planner.Strew(rules[i], randoms[i]);
  // Moved explicitly, since returning a member would copy it.
  return std::move(planner.placements);
}

void Scatter::OnEnable() {
  // Enabling the node again must not strew a second set.
  if (std::exchange(done, true)) return;
  for (const Placement& placement : Plan()) {
    const Rule& rule = *placement.rule;
    Node& parent = GetNode().Require(rule.under);
    const auto prepare = [&](Node& copy) {
      copy.SetName(rule.name);
      if (rule.model) copy.Add<MeshRenderer>().SetModel(rule.model);
      // Landscape coordinates become local ones, so they are relative to the parent. The scale
      // multiplies the template's own: 1.5 on a template of 2 gives 3.
      copy.SetLocal({placement.place.position, placement.place.rotation, placement.place.scale * copy.LocalScale()});
    };
    if (rule.original) {
      rule.original->Instantiate(&parent, prepare);
    } else {
      prepare(Node::Create(rule.name, &parent));
    }
  }
}

void DropToGround::Describe(Fields<DropToGround>& fields) { fields.Add("landscape", &DropToGround::landscape); }

void DropToGround::OnLoaded() {
  if (!landscape) throw DataError(GetNode().Path() + ": there is no landscape to drop its children onto");
  for (Node* child : GetNode().Children()) {
    const Vec3 position = child->LocalPosition();
    // A child's own height becomes its height above the ground: 0.5 over ground at 3 ends at 3.5.
    // Running this twice would add the ground twice.
    child->SetLocalPosition(landscape->Ground({position.x, position.z}) + kUp * position.y);
  }
}

}  // namespace engine
