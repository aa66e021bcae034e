#pragma once

#include <string>

#include "crafting/building/build_mananger.h"

namespace game {

/// The HUD's list of free-build pieces. Each entry is named after the piece that it starts carrying.
class PieceList : public engine::Component {
 public:
  static void Describe(engine::Fields<PieceList>& fields) { fields.Method("OnPieceClick", &PieceList::OnPieceClick); }

  void OnPieceClick(const std::string& name) { BuildMananger::instance->CreateBuilding(name); }
};

}  // namespace game
