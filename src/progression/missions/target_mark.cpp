#include "progression/missions/target_mark.h"

#include "framework/ui/ui_manager.h"
#include "world/maps/ui_map_icon3d.h"

namespace game {

void TargetMark::MoveTo(engine::Node* node, TraceType trace, std::string_view icon) {
  if (node != target.Get()) {
    Clear();
    target = node;
    mapIcon = node ? &node->Add<UIMapIcon3D>() : nullptr;
    if (mapIcon) mapIcon->SetUIMapIcon(icon);
  }
  // Also for the same target: a thing has only one trace, which another mark may have taken with it.
  if (node) UI().AddUITrace(*node, trace);
}

void TargetMark::Clear() {
  RemoveTrace();
  if (mapIcon) mapIcon->Destroy();
  mapIcon = nullptr;
  target = nullptr;
}

void TargetMark::RemoveTrace() {
  if (target) UI().RemoveUITrace(target);
}

}  // namespace game
