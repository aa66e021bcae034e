#pragma once

#include "engine/scene/component.h"

namespace game {

/// Turns its node about its own axes by the same angles every frame.
class SelfRotate : public engine::Component {
 public:
  static void Describe(engine::Fields<SelfRotate>& fields);
  void OnFrame() override;

  float speed = 0;
  float x = 0, y = 0, z = 0;
};

/// A model on show: it spins slowly, and follows the pointer while that holds it.
class ModelRoteteCtrl : public engine::Component {
 public:
  static void Describe(engine::Fields<ModelRoteteCtrl>& fields);
  void OnFrame() override;

  /// Whether the pointer holds the model. A panel that shows it in a picture sets this itself.
  bool isClick = false;
  float speed = 2;

 private:
  bool IsUnderPointer() const;
};

}  // namespace game
