#pragma once

#include <vector>

#include "framework/ui/ui_ctrl.h"

namespace game {

struct MissionData;

/// The mission screen: the current main missions on one page and all achievements on the other.
/// A reached entry is claimed here, once or doubled for a video; an open main mission offers to lead the way.
class TaskPanel : public UI_Ctrl {
 public:
  static void Describe(engine::Fields<TaskPanel>& fields);

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override { UpdateRedPointState(); }
  void OnDisable() override;

  void OnSelectItemToggle(bool ison);
  void OnColseClick() { PlayUICloseAnim(); }

 private:
  enum class Table { Main, Achievements };

  void Redraw();
  void InitViewVEveryDay();
  void InitViewAchievement();
  void FillEntry(engine::Node& entry, Table table, const MissionData& mission);
  void UpdateRedPointState();
  /// Pays only a mission that is reached and not yet claimed.
  void GetAward(Table table, const MissionData& mission, int multiple);
  void Proceed(const MissionData& mission);

  /// The two pages' lists; the first child of each holds the entries.
  engine::Handle<engine::Node> everyDayItems, achievementDayItems;
  /// Toggle i shows page i.
  engine::Handle<engine::Node> toggles, scrollRectList;
};

}  // namespace game
