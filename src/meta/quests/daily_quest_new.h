// The quest panel of the daily-task window: three rows, and the time left until midnight.
#pragma once

#include <array>

#include "data/save/progress_records.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class CoolDownButton;
class Image;
class QuestInfo;
class Text;

class DailyQuestNew : public Behaviour {
 public:
  static constexpr int _questNum = SaveGame::QuestNew::kPerDay;
  static inline Ref<DailyQuestNew> Instance;

  void Describe(Fields& f) override;

  // Each time the window is shown: deals the day's quests if they are due, and draws them.
  void Init();
  void InitDailyQuestValue();

  // Swaps a slot's quest for a video.
  void OnQuestBtnShowAd(int index);
  // Leads to where a slot's quest can be done.
  void CheckDestination(int index);
  void OnDailyInfoClick();
  void OnDailyInfoExit();
  void OnRewardBtnClick();

  int _questFinishNum = 0;  // As last drawn.

 private:
  void Awake() override;
  void Update() override;
  void ReportNewlyFinished();
  void ShowChangeHint(int index, bool shown);

  std::array<Ref<QuestInfo>, _questNum> _questInfos;
  std::array<Ref<Image>, _questNum> AdInfo;  // Shown while the row's change button is held.
  Ref<Text> CountDown, _dailyQuestProgress;
  Ref<Image> _dailyInfo;  // The rules, shown while `infoButton` is held.
  Ref<CoolDownButton> infoButton;
};

}  // namespace lumora
