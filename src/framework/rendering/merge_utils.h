#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace game {

/// Joins the active meshes on and below a node into fewer meshes, which stay where their sources were.
/// The node itself is never moved or destroyed.
struct MergeUtils {
  /// One mesh for each run of about 65536 vertices, with a sub-mesh for each material. The sources are used up;
  /// `deleteChildren` also destroys what else is under `parent`. Gives the nodes that hold the meshes.
  static std::vector<engine::Node*> MergeMesh(engine::Node& parent, bool deleteChildren);
  /// One mesh on `parent` itself, with a sub-mesh for each source unless they are merged. The sources are destroyed.
  static void MergeMesh2(engine::Node& parent, bool mergeSubMeshes);
  /// One mesh for each material name, under a new child "Combine"; with `mergeAll` one mesh on that child. Gives it.
  static engine::Node& MergeMesh3(engine::Node& parent, bool mergeAll, bool deleteChildren);
  static engine::Node& MergeMesh4(engine::Node& parent, bool mergeAll, bool deleteChildren) {
    return MergeMesh3(parent, mergeAll, deleteChildren);
  }
};

}  // namespace game
