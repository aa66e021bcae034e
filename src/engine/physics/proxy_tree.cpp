/*
 * Finds the colliders in an area or along a ray with Bullet's tree of bounding boxes. Leaves are
 * larger than their colliders, so small moves leave the tree as it is, and a search may find too
 * much: Within sorts that out by the true bounds, while Along leaves it to the caller. Results are
 * ordered by id and so do not depend on how the tree has grown. Leaves point at their proxies, so
 * a proxy must be removed before it is destroyed.
 */
#include "engine/physics/proxy_tree.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"

namespace engine::physics {
namespace {

/// Room around a leaf, within which its collider moves without changing the tree.
constexpr Vec3 kLeafMargin{0.25F};
constexpr int kSmallTree = 32;
constexpr int kLeavesPairedByTrial = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

template <class Test>
void Gather(const btDbvtNode* node, LayerMask layers, const Test& reaches, std::vector<Proxy*>& found) {
  // A branch that is not reached is skipped whole, as its volume encloses all the leaves below.
  if (!node || !reaches(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
  if (node->isinternal()) {
    for (const btDbvtNode* child : node->childs) Gather(child, layers, reaches, found);
  } else if (auto* proxy = static_cast<Proxy*>(node->data); layers.Has(proxy->layer)) {
    found.push_back(proxy);
  }
}

}  // namespace

ProxyTree::ProxyTree() : tree(std::make_unique<btDbvt>()) {}
ProxyTree::~ProxyTree() = default;

void ProxyTree::Place(Proxy& proxy) {
  const Bounds& bounds = proxy.shape.GetBounds();
  // A move of 0.2 from where the leaf was made stays within its margin, one of 0.3 does not. A
  // reshaped proxy gets a new leaf in any case.
  if (proxy.leaf && !bounds.IsEmpty() && !proxy.reshaped && proxy.leaf->volume.Contain(VolumeOf(bounds))) return;
  Remove(proxy);
  // Bounds that are not finite would spoil the volumes above them, so such a proxy stays out of
  // the tree.
  if (IsFinite(bounds.min) && IsFinite(bounds.max)) {
    proxy.leaf = tree->insert(VolumeOf(Grown(bounds, kLeafMargin)), &proxy);
  }
}

void ProxyTree::Remove(Proxy& proxy) {
  if (proxy.leaf) tree->remove(std::exchange(proxy.leaf, nullptr));
}

void ProxyTree::Balance() {
  // Lowers the mark when leaves have gone, so that growth is measured from the smallest size
  // since. A mark of 100 rebuilds the tree at 232 leaves, a mark of 10 at 52.
  leavesWhenBalanced = std::min(leavesWhenBalanced, tree->m_leaves);
  if (tree->m_leaves < 2 * leavesWhenBalanced + kSmallTree) return;
  tree->optimizeTopDown(kLeavesPairedByTrial);
  leavesWhenBalanced = tree->m_leaves;
}

std::vector<Proxy*> ProxyTree::Within(const Bounds& area, LayerMask layers) const {
  std::vector<Proxy*> found;
  const auto reaches = [&](const Bounds& bounds) { return Intersect(bounds, area); };
  Gather(tree->m_root, layers, reaches, found);
  std::erase_if(found, [&](const Proxy* proxy) { return !reaches(proxy->shape.GetBounds()); });
  std::ranges::sort(found, {}, &Proxy::id);
  return found;
}

std::vector<Proxy*> ProxyTree::Along(const Ray& ray, float length, LayerMask layers) const {
  std::vector<Proxy*> found;
  const auto reaches = [&](const Bounds& bounds) { return Clip(ray, length, bounds).has_value(); };
  Gather(tree->m_root, layers, reaches, found);
  std::ranges::sort(found, {}, &Proxy::id);
  return found;
}

}  // namespace engine::physics
