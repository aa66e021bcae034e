#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class NativeBridge;

/// A developer's panel that gives the video facade one answer of the Java side by hand.
class AdDebug : public engine::Component {
 public:
  static void Describe(engine::Fields<AdDebug>& fields);
  void OnCreate() override;

  /// A button is named after the answer that it sends.
  void OnButtonClick(std::string_view name);
  void DestroyThis();

 private:
  engine::Handle<NativeBridge> nativeBridge;
};

}  // namespace game
