#pragma once

#include <utility>
#include <vector>

#include "engine/ui/graphic.h"

namespace game {

/// Highlighted cells of several lists, which lose their highlight together.
struct KnapsackListGroup {
  void CloseCheckedImages(const engine::Asset<engine::Sprite>& plain) {
    for (const auto& image : std::exchange(checkedImageList, {})) {
      if (image) image->sprite = plain;
    }
  }

  std::vector<engine::Handle<engine::ui::Image>> checkedImageList;
};

}  // namespace game
