#include "framework/localisation/translators.h"

#include "engine/scene/node.h"
#include "framework/localisation/language_manager.h"

namespace game {
namespace {

bool IsChineseBuild() { return LanguageManager::getLanguageType() == LanguageConfig::kChinese; }

}  // namespace

void TranslateObject::OnFirstFrame() { LanguageManager::_instance->changeTextPart(GetNode()); }

void TranslateObject_enable::OnEnable() { LanguageManager::_instance->changeTextPart(GetNode()); }

void ItemTransalte::Describe(engine::Fields<ItemTransalte>& fields) {
  fields.Add("transstr", &ItemTransalte::transstr).Add("trancsprite", &ItemTransalte::trancsprite);
}

void ItemTransalte::OnFirstFrame() {
  const LanguageManager& languages = *LanguageManager::_instance;
  if (!languages.NeedsTranslation()) return;
  if (auto* label = GetNode().Get<engine::ui::Text>()) languages.Relabel(*label, transstr);
  if (auto* image = GetNode().Get<engine::ui::Image>(); image && trancsprite) image->sprite = trancsprite;
}

void Chinese_show::Describe(engine::Fields<Chinese_show>& fields) { fields.Add("chinaShow", &Chinese_show::chinaShow); }

void Chinese_show::OnEnable() { GetNode().SetActive(IsChineseBuild() == (chinaShow == showType::chinese_show)); }

void guoneishow::Describe(engine::Fields<guoneishow>& fields) { fields.Add("loading", &guoneishow::loading); }

void guoneishow::OnFirstFrame() {
  const bool isDomestic = IsChineseBuild();
  GetNode().SetActive(isDomestic);
  if (!loading) return;
  if (!isDomestic) {
    loading->SetActive(false);
  } else if (!std::exchange(LanguageManager::_instance->hasshow, true)) {
    loading->SetActive(true);
  }
}

}  // namespace game
