#pragma once

#include <memory>
#include <vector>

#include "engine/physics/proxy.h"

struct btDbvt;

namespace engine::physics {

/// Finds colliders by their bounds. Every answer is in the order of their ids.
class ProxyTree {
 public:
  ProxyTree();
  ~ProxyTree();

  /// Enters the proxy, or follows its new shape.
  void Place(Proxy& proxy);
  void Remove(Proxy& proxy);
  /// Rebuilds the tree when it has grown a lot, as after a scene is loaded.
  void Balance();

  std::vector<Proxy*> Within(const Bounds& area, LayerMask layers) const;
  std::vector<Proxy*> Along(const Ray& ray, float length, LayerMask layers) const;

 private:
  std::unique_ptr<btDbvt> tree;
  int leavesWhenBalanced = 0;
};

}  // namespace engine::physics
