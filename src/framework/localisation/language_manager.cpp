#include "framework/localisation/language_manager.h"

#include <algorithm>

#include "adbridge/gateway/ad_manager.h"
#include "engine/platform/platform.h"

namespace game {
namespace {

using engine::ui::Image;
using engine::ui::Text;

/// Where two hold a picture of one name, the earlier counts.
constexpr std::array kPictureFolders = {"chinese/Textures", "chinese/Textures/LevelIcon", "chinese/UI 2.0",
                                        "chinese/UI 2.0/2.0"};

}  // namespace

void LanguageManager::Describe(engine::Fields<LanguageManager>& fields) {
  fields.Add("isChinese", &LanguageManager::isChinese)
      .Add("font", &LanguageManager::font)
      .Add("printTextArrr", &LanguageManager::printTextArrr);
}

void LanguageManager::OnCreate() {
  if (_instance) return GetNode().Destroy();
  _instance = this;
  GetNode().KeepAcrossScenes();

  if (engine::HostLink& host = engine::Platform::Current().Host(); host.IsPresent()) {
    try {
      languagType = host.QueryActivity("getLanguageType");
    } catch (const engine::HostError& error) {
      engine::LogError("{}", error.what());
    }
  }
  for (const char* folder : kPictureFolders) {
    for (const std::string& path : engine::content::ListFiles(folder, ".png")) {
      spriteArr.push_back(engine::Load<engine::Sprite>(path));
    }
  }
}

int LanguageManager::getLanguageType() {
  const bool isDomestic = ADManager::_instance->isGuoNei;
  _instance->languagType = isDomestic ? 1 : 0;
  return isDomestic ? LanguageConfig::kChinese : LanguageConfig::kEnglish;
}

std::string LanguageManager::getLanguageText(std::string_view str) {
  for (const LanguageConfig::Row& row : LanguageConfig::languageArray) {
    if (row[_instance->changeType()] == str) return std::string(row[getLanguageType()]);
  }
  return std::string(str);
}

void LanguageManager::changeTextPart(engine::Node& gopart) const {
  if (!NeedsTranslation()) return;
  if (auto* label = gopart.Get<Text>()) {
    Relabel(*label, getLanguageText(label->GetText()));
  } else if (auto* image = gopart.Get<Image>()) {
    changeEnglishImage(*image);
  }
  for (engine::Node* child : gopart.Children()) changeTextPart(*child);
}

void LanguageManager::changeText() const { changeTextPart(engine::RequireNode("Canvas")); }

void LanguageManager::changeEnglishImage(Image& img) const {
  if (!img.sprite) return;
  const auto replacement = std::ranges::find(spriteArr, img.sprite->name, &engine::Sprite::name);
  if (replacement != spriteArr.end()) img.sprite = *replacement;
}

void LanguageManager::Relabel(Text& label, std::string text) const {
  if (font) label.SetFont(*font);
  label.SetText(std::move(text));
}

}  // namespace game
