/*
 * Draws the day's quests, swaps one for a video and leads the player to where it can be done. Init
 * has the task manager refresh the quests before InitDailyQuestValue reads them, and the drawing
 * runs again after a swap. It also counts the finished quests, and ReportNewlyFinished relies on
 * that count. Rows, hints and saved quests are matched by slot index alone, so their order has to
 * agree.
 */
#include "meta/quests/daily_quest_new.h"

#include <algorithm>

#include "core/net_time.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/quests/daily_task_manager.h"
#include "meta/quests/quest_info.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Quest = SaveGame::QuestNew;

const VideoOffer kChangeOffer{"每日任务", "每日任务更换", 19};

}  // namespace

LUMORA_COMPONENT(DailyQuestNew);

void DailyQuestNew::Describe(Fields& f) {
  f("_questInfos", _questInfos)("AdInfo", AdInfo)("CountDown", CountDown);
  f("_dailyQuestProgress", _dailyQuestProgress)("_dailyInfo", _dailyInfo)("infoButton", infoButton);
}

void DailyQuestNew::Awake() {
  for (int i = 0; i < _questNum; ++i) {
    // A row may lack either button. The slot number is captured by value, so each handler keeps
    // its own after the loop has moved on.
    if (const auto go = _questInfos[i]->_toFinishBtn) {
      go->onClick.Add(this, [this, i] { CheckDestination(i); });
    }
    if (const auto change = _questInfos[i]->_adBtn) {
      change->onClick.Add(this, [this, i] { OnQuestBtnShowAd(i); });
      change->OnPointerDownEvt.Add(this, [this, i] { ShowChangeHint(i, true); });
      change->OnPointerUpEvt.Add(this, [this, i] { ShowChangeHint(i, false); });
    }
  }
  infoButton->OnPointerDownEvt.Add(this, &DailyQuestNew::OnDailyInfoClick);
  infoButton->OnPointerUpEvt.Add(this, &DailyQuestNew::OnDailyInfoExit);
}

void DailyQuestNew::Init() {
  // Set here and not in Awake, so Instance is the panel that was initialised last.
  Instance = this;
  DailyTaskManager::Instance().RefrshQuest();
  InitDailyQuestValue();
  // Called directly so that the countdown is right from the start and does not show an old text
  // first.
  Update();
}

void DailyQuestNew::Update() {
  const DateTime now = NetTime::NowCurrentTimeZone();
  // Adding a day and then dropping the time of day gives the coming midnight: at 21:30:15 the rest
  // is 02:29:45.
  const TimeSpan left = now.AddDays(1).Date() - now;
  CountDown->text = Format("{0:D2}:{1:D2}:{2:D2}", left.hours(), left.minutes(), left.seconds());
}

void DailyQuestNew::InitDailyQuestValue() {
  const bool offered = DailyTaskManager::Instance().isOpenAD();
  const bool canChange =
      offered && DailyTaskManager::DaysSinceFirstRefresh() >= DailyTaskManager::kFixedDays;
  // Counted afresh, since this method runs again on the same object after each showing and swap.
  _questFinishNum = 0;
  for (int i = 0; i < _questNum; ++i) {
    const Quest& quest = Player()._questNew.at(i);
    _questInfos[i]->Show(quest, canChange);
    _questFinishNum += quest.IsFinished();
  }
  // Needs the full count, so it cannot move into the loop above.
  ReportNewlyFinished();
  _dailyQuestProgress->text = Format("进度{0}/{1}", _questFinishNum, _questNum);
  if (offered) ReportManager::Instance().AdButtonShow("保留进度", "刷新任务");
}

// A quest has no reward of its own, but the last of the three opens the day's reward.
void DailyQuestNew::ReportNewlyFinished() {
  const auto& days = GameDesign::Instance()._FileLumora_30DayReward._SheetDay;
  const int day = Player()._dailyReward._day;
  // The day's reward enters the report only once all quests are finished and the sheet has a row
  // for that day; otherwise "0" and 0 are sent.
  const bool earned = _questFinishNum == _questNum && days.Has(day);
  for (Quest& quest : Player()._questNew) {
    // A FinishOrder other than 0 marks a quest as reported, which keeps later redraws from
    // reporting it again.
    if (!quest.IsFinished() || quest.FinishOrder != 0) continue;
    // At least 1 here, as this quest is itself in the count, so the mark takes hold. Two quests
    // found finished in the same drawing, with none before, both get 2.
    quest.FinishOrder = _questFinishNum;
    ReportManager::Instance().Mission(DailyTaskManager::Describe(quest),
                                      earned ? days[day].desc : "0", earned ? days[day].value : 0);
  }
}

void DailyQuestNew::OnQuestBtnShowAd(int index) {
  kChangeOffer.Accept({.onComplete = [self = Ref<DailyQuestNew>(this), index] {
    // Runs only when the video is completed. The swap comes before the redraw, which reads the
    // saved quests, and the hint is then hidden without waiting for the button's release.
    DailyTaskManager::Instance().ChangeTask(index);
    self->InitDailyQuestValue();
    self->ShowChangeHint(index, false);
  }});
}

void DailyQuestNew::CheckDestination(int index) {
  using enum Quest::QuestTypeNew;
  // The cast turns a negative index into a huge number, so this one test refuses -1 as well as a
  // slot past the end.
  if (size_t(index) >= Player()._questNew.size()) return;
  UIManager& screens = UIManager::Instance();
  const auto openWithMenu = [&screens](UIWindowType window) {
    screens.OpenWindow(window);
    screens.OpenUIPanel(UIPanelType::Menu);
  };
  // The level and hunt windows open without touching the Menu panel, while the other targets open
  // it too. Kinds not listed lead to the hub with the CoinStar panel as well.
  switch (Player()._questNew[index]._currentQuest) {
    case _Finish_Level:
      return screens.OpenWindow(UIWindowType::LevelBaseMenu);
    case _Join_TH:
      return screens.OpenWindow(UIWindowType::TreatureHunter);
    case _Open_Chest:
      return openWithMenu(UIWindowType::Shop);
    case _Smelt:
      return openWithMenu(UIWindowType::SmeltShop);
    case _Upgarde_Prop:
    case _Buy_Prop:
      return openWithMenu(UIWindowType::Boosters);
    case _Single_Game_Score:
    case _PerfectJump:
    case _PerfectLanding:
    case _Perfect_Combo:
    case _Total_Score:
    case _Send_Work:
      return openWithMenu(UIWindowType::Main);
    default:
      openWithMenu(UIWindowType::Main);
      return screens.OpenUIPanel(UIPanelType::CoinStar);
  }
}

void DailyQuestNew::ShowChangeHint(int index, bool shown) {
  // A row may have no hint image.
  if (AdInfo[index]) AdInfo[index]->object()->SetActive(shown);
}

void DailyQuestNew::OnDailyInfoClick() { _dailyInfo->object()->SetActive(true); }
void DailyQuestNew::OnDailyInfoExit() { _dailyInfo->object()->SetActive(false); }

// Marks the quests whether or not they are finished and grants nothing itself, so the caller has
// to know that the reward is due.
void DailyQuestNew::OnRewardBtnClick() {
  for (Quest& quest : Player()._questNew) quest.isGetReward = true;
  log::Info("Daily Quest Reward");
}

}  // namespace lumora
