#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "framework/localisation/language_config.h"

namespace game {

/// The domestic build speaks Chinese and any other English. Where that is not the language in which the labels are
/// written, this translates them by the table and swaps pictures for those of the same name in the Chinese folders.
class LanguageManager : public engine::Component {
 public:
  static inline engine::Handle<LanguageManager> _instance;

  static void Describe(engine::Fields<LanguageManager>& fields);
  void OnCreate() override;

  /// `LanguageConfig::kChinese` or `kEnglish`.
  static int getLanguageType();
  /// The text in the build's language; one that the table lacks stays as it is.
  static std::string getLanguageText(std::string_view str);

  /// The language in which the labels are written.
  int changeType() const { return isChinese ? LanguageConfig::kChinese : LanguageConfig::kEnglish; }
  bool NeedsTranslation() const { return getLanguageType() != changeType(); }

  /// Translates the labels and pictures on and below the node, hidden ones too.
  void changeTextPart(engine::Node& gopart) const;
  /// The same for the whole canvas.
  void changeText() const;
  void changeEnglishImage(engine::ui::Image& img) const;
  void Relabel(engine::ui::Text& label, std::string text) const;

  /// 1 in the domestic build and 0 in any other; the Java side's answer until the language is first asked for.
  int languagType = 1;
  bool isChinese = false;
  /// For translated labels; without one they keep their own.
  std::optional<engine::ui::Text::Font> font;
  /// Lets `FileManager` write out the labels that it collects.
  bool printTextArrr = false;
  /// Whether the domestic splash has been shown in this run.
  bool hasshow = false;

 private:
  std::vector<engine::Asset<engine::Sprite>> spriteArr;
};

}  // namespace game
