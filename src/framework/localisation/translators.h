// Components that fit a piece of a screen to the build's language.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace game {

/// Translates all on and below its node by the table, once.
class TranslateObject : public engine::Component {
 public:
  void OnFirstFrame() override;
};

/// The same, whenever it is shown.
class TranslateObject_enable : public engine::Component {
 public:
  void OnEnable() override;
};

/// Gives its node's label and picture their form in the other language.
class ItemTransalte : public engine::Component {
 public:
  static void Describe(engine::Fields<ItemTransalte>& fields);
  void OnFirstFrame() override;

 private:
  std::string transstr;
  engine::Asset<engine::Sprite> trancsprite;
};

/// Shows its node in one language only.
class Chinese_show : public engine::Component {
 public:
  enum class showType { chinese_show, english_show };

  static void Describe(engine::Fields<Chinese_show>& fields);
  void OnEnable() override;

 private:
  showType chinaShow = showType::chinese_show;
};

/// Shows its node in the domestic build only, and there `loading` once a run.
class guoneishow : public engine::Component {
 public:
  static void Describe(engine::Fields<guoneishow>& fields);
  void OnFirstFrame() override;

 private:
  engine::Handle<engine::Node> loading;
};

}  // namespace game
