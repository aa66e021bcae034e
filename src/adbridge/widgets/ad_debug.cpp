/*
 * Lets a developer play the Java side's part: a button's name is looked up in a table and sent to
 * `NativeBridge`, where it runs the same handlers as a real answer.
 */
#include "adbridge/widgets/ad_debug.h"

#include "adbridge/video/native_bridge.h"
#include "engine/scene/scene.h"

namespace game {

void AdDebug::Describe(engine::Fields<AdDebug>& fields) {
  fields.Method("OnButtonClick", &AdDebug::OnButtonClick).Method("DestroyThis", &AdDebug::DestroyThis);
}

void AdDebug::OnCreate() {
  // Without a "GameManager" node the handle stays empty, and a known button then merely closes the
  // panel.
  if (const engine::Node* manager = engine::FindNode("GameManager")) nativeBridge = manager->Get<NativeBridge>();
}

void AdDebug::OnButtonClick(std::string_view name) {
  constexpr std::pair<std::string_view, const char*> kAnswers[] = {{"onAdShow", "广告展示"},
                                                                   {"onAdFailed", "广告失败"},
                                                                   {"onAdClick", "广告点击"},
                                                                   {"onVideoPlayComplete", "视频播放完成"},
                                                                   {"onAdClose", "广告关闭"}};
  for (const auto& [answer, text] : kAnswers) {
    // A name outside the table sends nothing and leaves the panel open.
    if (answer != name) continue;
    if (nativeBridge) nativeBridge->OnHostMessage(answer, text);
    DestroyThis();
  }
}

void AdDebug::DestroyThis() { GetNode().Destroy(); }

}  // namespace game
