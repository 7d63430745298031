// The panel over a paused run: go on, leave, and how the day's quests stand.
#pragma once

#include <array>

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Slider;
class Text;

class InGamePause : public UIPanel {
 public:
  void OnInit() override { GetUIComponent(); }
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

 private:
  struct DailyQuesetInfo {
    Ref<Text> _QuestInfoText;
    Ref<Slider> _QuestProgress;
    Ref<CoolDownButton> _GotoFinishBtn;
    Ref<Object> finishCheck;
    Ref<Text> _ProgressText;
  };

  void GetUIComponent();
  void RegisterEventListener();
  void UnRegisterEventListener();
  void ShowDailyQuest();
  void OnClickResumeBtn();
  void OnClickBackBtn();
  // A quest cannot be gone to in the middle of a run, so its button stays hidden.
  void OnClickGotoFinishBtn(int /*index*/) {}

  Ref<CoolDownButton> _ResumeBtn, _BackBtn;
  Ref<Text> _BackBtnText, _DailyQuestProgressText;
  Ref<Object> dailyQuestView_;
  std::array<DailyQuesetInfo, 3> _ArrayDialyQuestInfo;
};

}  // namespace lumora
