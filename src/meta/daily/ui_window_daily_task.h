// The daily-task window: one week of the reward track, above the quests that earn today's reward.
#pragma once

#include <array>
#include <vector>

#include "meta/hub/preview_window.h"

namespace lumora {

class DailyQuestNew;
class DayReward;
class Text;

class UIWindowDailyTask : public PreviewWindow {
 public:
  static constexpr int _weekDay = 7;
  static constexpr int _endDay = 6;  // The place of a week's big reward.
  static constexpr int kWeeks = 4;

  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  static int GetCurrentWeek();

 private:
  void SetConfig();
  void SetValue(int i);
  void RefreshProgress();
  void OnButtonExit();

  Ref<Text> _dailyRewardProgress;
  std::vector<Ref<DayReward>> _listDaily;
  Ref<DailyQuestNew> _hudDailyQuestNew;
  std::array<Ref<Object>, kWeeks> _weekList;
};

}  // namespace lumora
