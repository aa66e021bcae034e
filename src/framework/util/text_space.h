#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// Spaces the characters of the label beside it. They are counted over the whole text, not line by line.
class TextSpace : public engine::Component, public engine::ui::TextGeometryModifier {
 public:
  static void Describe(engine::Fields<TextSpace>& fields) { fields.Add("_textSpacing", &TextSpace::_textSpacing); }

  void ModifyQuads(std::vector<engine::QuadVertex>& vertices) override {
    if (!IsRunning()) return;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const std::size_t character = i / 4;
      vertices[i].position.x += static_cast<float>(character) * _textSpacing;
    }
  }

  float _textSpacing = 1;
};

}  // namespace game
