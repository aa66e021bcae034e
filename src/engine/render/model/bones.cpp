/*
 * Turns the `bones` map into a flat list in which a parent comes before its children, or takes
 * over the skeleton of another model when given a string. Left and right twins are made here by
 * the same renaming that the assembler uses for mirrored parts.
 */
#include "engine/render/model/bones.h"

#include <fmt/core.h>

#include "engine/core/codec.h"

namespace engine::model {
namespace {

constexpr std::size_t kMostBones = 255;

}  // namespace

std::string MirroredBoneName(std::string_view name) {
  std::string mirrored(name);
  // Both tests read `name`, not the changed copy, so the second can't undo the first.
  if (name.ends_with("_l")) mirrored.back() = 'r';
  if (name.ends_with("_r")) mirrored.back() = 'l';
  return mirrored;
}

Skeleton ReadSkeleton(const Value& bones) {
  if (bones.IsString()) return Read<Asset<Model>>(bones)->skeleton;

  Skeleton skeleton;
  for (const auto& [name, value] : bones.Members()) {
    if (value.IsNull()) continue;
    const std::vector<Value>& items = value.Items();
    if (items.size() != 3 && items.size() != 4) value.Fail("expected a bone as [parent, x, y, z] or [x, y, z]");
    // The coordinates are the last three items: they start at 0 without a parent and at 1 with
    // one.
    const std::size_t x = items.size() - 3;
    const Vec3 joint(Read<float>(items[x]), Read<float>(items[x + 1]), Read<float>(items[x + 2]));
    const std::string parent = x == 0 ? "" : items[0].AsString();
    const auto add = [&](const std::string& boneName, const std::string& parentName, Vec3 position) {
      const int parentIndex = skeleton.IndexOf(parentName);
      if (parentIndex < 0 && x > 0) items[0].Fail(fmt::format("no bone \"{}\" comes before this one", parentName));
      skeleton.bones.push_back({boneName, parentIndex, position});
    };
    add(name, parent, joint);
    // A middle bone finds itself here, and a twin written out in the map takes precedence.
    // Otherwise `hand_l` at x 0.4 under `arm_l` adds `hand_r` at -0.4 under `arm_r`.
    if (const std::string twin = MirroredBoneName(name); !bones.Find(twin)) {
      add(twin, MirroredBoneName(parent), joint * Vec3(-1, 1, 1));
    }
  }
  if (skeleton.bones.size() > kMostBones) bones.Fail(fmt::format("a model has at most {} bones", kMostBones));
  return skeleton;
}

}  // namespace engine::model
