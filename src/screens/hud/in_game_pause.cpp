/*
 * Offers two ways out of a paused run and, once they are unlocked, shows how three daily quests
 * stand. Opening the panel wires its buttons and fills the quest rows from the save, and closing
 * it unwires them. Resuming does not restart the run here but passes to the Ready panel, which
 * does so after its countdown. Leaving ends the run as a death, reports it by mode and opens the
 * menu that belongs to that mode.
 */
#include "screens/hud/in_game_pause.h"

#include "core/game_manager_conrol.h"
#include "core/game_mode.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/quests/daily_task_manager.h"
#include "runner/main_character.h"
#include "screens/run_reports.h"
#include "track/segments/segment_manager.h"

namespace lumora {
namespace {

constexpr char kLeftByPause[] = "pause_return";

}  // namespace

LUMORA_SCREEN(InGamePause);

void InGamePause::GetUIComponent() {
  _ResumeBtn = At<CoolDownButton>("ResumeBtn");
  _BackBtn = At<CoolDownButton>("BackBtn");
  _BackBtnText = At<Text>("BackBtn/BackBtn_Text");
  dailyQuestView_ = At("DailyQuestView");
  _DailyQuestProgressText = dailyQuestView_->At<Text>("DailyQuestProgress");
  // Rows are numbered from 0, so the template has to hold QuestInfo_0 to QuestInfo_2.
  for (size_t i = 0; i < _ArrayDialyQuestInfo.size(); ++i) {
    const Ref<Object> row = dailyQuestView_->At(Format("QuestPanel/QuestInfo_{0}", i));
    _ArrayDialyQuestInfo[i] = {row->At<Text>("QuestInfo_Text"), row->At<Slider>("QuestProgress"),
                               row->At<CoolDownButton>("ToFinish"), row->At("FinishCheck"),
                               row->At<Text>("ProgressText")};
  }
}

void InGamePause::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  _BackBtnText->text = InLevelMode() ? "返回关卡列表" : "返回主界面";
  RegisterEventListener();
  ShowDailyQuest();
}

void InGamePause::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  UnRegisterEventListener();
}

void InGamePause::RegisterEventListener() {
  _ResumeBtn->onClick.Add(this, &InGamePause::OnClickResumeBtn);
  _BackBtn->onClick.Add(this, &InGamePause::OnClickBackBtn);
  for (int i = 0; i < std::ssize(_ArrayDialyQuestInfo); ++i) {
    // The index is captured by value, so a button still knows its own row after the loop has
    // ended.
    _ArrayDialyQuestInfo[i]._GotoFinishBtn->onClick.Add(this,
                                                        [this, i] { OnClickGotoFinishBtn(i); });
  }
}

// Has to cover every button that RegisterEventListener touches. Listeners are added again at each
// opening, so one left behind would make a later click act twice.
void InGamePause::UnRegisterEventListener() {
  _ResumeBtn->onClick.RemoveAll(this);
  _BackBtn->onClick.RemoveAll(this);
  for (const auto& row : _ArrayDialyQuestInfo) row._GotoFinishBtn->onClick.RemoveAll(this);
}

void InGamePause::ShowDailyQuest() {
  const bool unlocked = Player()._current_max_level_mode_lvl >= ConfigConst::DailyTaskLockLevel;
  dailyQuestView_->SetActive(unlocked);
  if (!unlocked) return;

  // Comes before the rows are read, so that they show the quests as the refresh leaves them. The
  // loop below needs at least three quests in the save.
  DailyTaskManager::Instance().RefrshQuest();
  int finishedCount = 0;
  for (size_t i = 0; i < _ArrayDialyQuestInfo.size(); ++i) {
    const DailyQuesetInfo& row = _ArrayDialyQuestInfo[i];
    const SaveGame::QuestNew& quest = Player()._questNew.at(i);
    const bool finished = quest.IsFinished();
    row._QuestInfoText->text = DailyTaskManager::Describe(quest);
    row._ProgressText->text =
        Format("{0}/{1}", quest._currentProgressNum, quest._currentProgressNeed);
    // The maximum goes first, so that new progress is not set against the range of the quest shown
    // before, such as 15 of 20 after a quest that needed 10.
    row._QuestProgress->SetMaxValue(quest._currentProgressNeed);
    row._QuestProgress->SetValue(quest._currentProgressNum);
    row.finishCheck->SetActive(finished);
    row._GotoFinishBtn->object()->SetActive(false);
    // A bool adds 1 or 0, so two finished quests give 2/3 in the heading.
    finishedCount += finished;
  }
  _DailyQuestProgressText->text = Format("进度{0}/3", finishedCount);
}

void InGamePause::OnClickResumeBtn() {
  UIManager::Instance().CloseUIPanel(UIPanelType::InGamePause);
  // The run stays frozen until Ready has counted down and calls ResumeGame. False says that no
  // revive came before, so Ready offers no boost.
  UIManager::Instance().OpenUIPanel(UIPanelType::Ready, {false});
}

void InGamePause::OnClickBackBtn() {
  UIManager& ui = UIManager::Instance();
  // Read before the run is ended, so that the choice of report below does not depend on what
  // ending it does to the flag.
  const bool inHunt = SegmentManager::_this->_isSpecialEvent;
  MainCharacter::_this->ResumeGame();
  MainCharacter::_this->OnDie(MainCharacter::enumTypeDie::WannaBack);
  GameManagerConrol::Instance->ActualDie();
  ui.CloseUIPanel(UIPanelType::InGamePause);

  // Level mode is settled first and returns, so a level reaches neither the hunt or endless report
  // nor the main menu.
  if (InLevelMode()) {
    ReportLevelEnd(kLeftByPause);
    return ui.OpenWindow(UIWindowType::LevelBaseMenu);
  }
  if (inHunt) {
    ReportHuntEnd(kLeftByPause);
  } else {
    ReportEndlessEnd(kLeftByPause);
  }
  ui.OpenWindow(UIWindowType::Main);
  ui.OpenUIPanel(UIPanelType::Menu);
}

}  // namespace lumora
