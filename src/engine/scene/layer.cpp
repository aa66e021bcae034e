/*
 * Turns the layer names of the content into indices and bit masks, and works out which layers
 * collide. A layer's index is its position in the document, so reordering the entries renumbers
 * the layers. The list, the ray mask and the collision matrix are each built on first use and then
 * kept for the whole run.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/fields.h"

namespace engine {
namespace {

const std::vector<Value::Member>& Layers() {
  static const auto& layers = []() -> const auto& {
    const Value* document = content::FindDocument("layers");
    if (!document) throw DataError("the content file layers.yaml is missing");
    if (document->Members().size() > Layer::kCount) document->Fail("there can be 32 layers at most");
    return document->Members();
  }
  ();
  return layers;
}

struct CollisionRule {
  static void Describe(Fields<CollisionRule>& fields) {
    fields.Add("only", &CollisionRule::only).Add("never", &CollisionRule::never);
  }

  LayerMask only = LayerMask::All();
  LayerMask never;
};

// Starts with every pair colliding, and each rule can only take pairs away, on both sides. If
// layer 2 names layer 5 under never, matrix[2] loses bit 5 and matrix[5] loses bit 2, whatever
// layer 5 says itself.
std::array<LayerMask, Layer::kCount> ReadCollisionMatrix() {
  std::array<LayerMask, Layer::kCount> matrix;
  matrix.fill(LayerMask::All());
  for (int a = 0; a < std::ssize(Layers()); ++a) {
    const auto rule = Read<CollisionRule>(Layers()[a].value);
    // Runs over all 32 indices, so an only list also shuts out layers without a name, and the
    // layer itself unless it is listed.
    for (int b = 0; b < Layer::kCount; ++b) {
      if (rule.only.Has({b}) && !rule.never.Has({b})) continue;
      matrix[a].bits &= ~(1U << b);
      matrix[b].bits &= ~(1U << a);
    }
  }
  return matrix;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  const auto found = std::ranges::find(Layers(), name, &Value::Member::key);
  if (found == Layers().end()) throw DataError(fmt::format("no layer is called \"{}\"", name));
  return {static_cast<int>(found - Layers().begin())};
}

std::string_view Layer::Name() const { return index < std::ssize(Layers()) ? Layers()[index].key : std::string_view(); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const auto name : names) mask.bits |= 1U << Layer::Named(name).index;
  return mask;
}

LayerMask LayerMask::RayDefault() {
  static const LayerMask mask = Except({"Ignore Raycast"});
  return mask;
}

LayerMask LayerMask::CollidingWith(Layer layer) {
  static const auto matrix = ReadCollisionMatrix();
  return matrix[layer.index];
}

void Codec<Layer>::Read(const Value& value, Layer& out, const ReadContext&) {
  const std::string& name = value.AsString();
  try {
    out = Layer::Named(name);
  } catch (const DataError& error) {
    value.Fail(error.what());
  }
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& out, const ReadContext&) {
  if (value.IsString() && value.AsString() == "all") {
    out = LayerMask::All();
  } else if (value.IsMap()) {
    // With names at indices 1 and 3 the inner mask is 0xA, and its complement 0xFFFFFFF5.
    out = {~engine::Read<LayerMask>(value.At("except")).bits};
  } else {
    // The target may hold a default, as CollisionRule::only does with all layers; without the
    // reset the names would add nothing to it.
    out = {};
    for (const Value& name : value.Items()) out.bits |= 1U << engine::Read<Layer>(name).index;
  }
}

}  // namespace engine
