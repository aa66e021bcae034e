/*
 * Announces a creature with its icon, name and a sound, and leads on to another screen. InitView
 * remembers the kind; OnExamineClick later hands it to the creature book, or opens the mount
 * screen instead, depending on the title sprite shown at that moment.
 */
#include "creatures/screens/zoo_msg_panel.h"

#include "adbridge/gateway/ad_manager.h"
#include "creatures/screens/zoo_item_book_panel.h"
#include "engine/scene/scene.h"
#include "framework/audio/sound_manager.h"
#include "framework/config/path_data.h"
#include "framework/time/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/widgets.h"

namespace game {

namespace {

constexpr float kFanfareVolume = 0.7F;
/// The book makes a selection of its own on its first frame, and the jump must come after that.
constexpr float kJumpDelaySeconds = 0.1F;

}  // namespace

void ZooMsgPanel::Describe(engine::Fields<ZooMsgPanel>& fields) {
  fields.Extends<UI_Ctrl>().Add("icon", &ZooMsgPanel::icon).Add("zooName", &ZooMsgPanel::zooName);
  fields.Add("title_image", &ZooMsgPanel::title_image).Add("titleSprite_new", &ZooMsgPanel::titleSprite_new);
  fields.Method("OnExamineClick", &ZooMsgPanel::OnExamineClick).Method("OnClose", &ZooMsgPanel::PlayUICloseAnim);
}

void ZooMsgPanel::OnEnable() {
  PlayUIStartAnim();
  Init();
  ADManager::_instance->DelayShowInsert(ADManager::kPanelInsertDelay);
  ADManager::_instance->DelayShowCommonInsertOnOppo();
}

void ZooMsgPanel::InitView(PropID propID, bool /*isNew*/) {
  Sound().PlaySound("award", kFanfareVolume);
  ShowIcon(*icon, propID);
  zooName->SetText(PropDisplayName(propID));
  // Kept for OnExamineClick, so InitView has to run before the click for the book to find the
  // right page.
  zooPropID = propID;
}

void ZooMsgPanel::OnExamineClick() {
  Hide();
  if (title_image->sprite != titleSprite_new) {
    ADManager::_instance->DelayShowCommonInsertOnOppo();
    UI().ShowCoreSystemPanel(PathData::UIPanel_MountPanel);
    return;
  }
  UI().ShowCoreSystemPanel(PathData::ZooItemBookPanel);
  // Looked up only after the book has been asked to open. If none is found, the jump is dropped.
  if (auto* book = UI().Canvas().GetInChildren<ZooItemBookPanel>()) {
    // The kind is copied into the timer's callback, so a later InitView on this panel cannot
    // redirect a jump that is already waiting.
    TimeManager::instance->StartTimer(kJumpDelaySeconds,
                                      {book, [book, kind = zooPropID] { book->MoveToCurrentZooPos(kind); }});
  }
}

}  // namespace game
