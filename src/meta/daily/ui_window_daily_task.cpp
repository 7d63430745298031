/*
 * Shows the current week of a 28-day reward track together with the daily quests that today's
 * reward depends on. Opening the window checks the track, then fills the week's seven cells, the
 * big reward's preview and the progress line from the player's record and the reward sheet. While
 * it is open, a change of the reward day refreshes the progress line alone. The cells in
 * _listDaily, the sheet's rows and DayReward::index share one count from the track's first day, so
 * their orders must agree.
 */
#include "meta/daily/ui_window_daily_task.h"

#include <map>

#include "collection/hud_character_3d_model.h"
#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/daily/day_reward.h"
#include "meta/hub/return_to_hub.h"
#include "meta/quests/daily_quest_new.h"

namespace lumora {
namespace {

using TrackState = SaveGame::DailyReward::State;

constexpr std::array kWeekNames{"WeekOne", "WeekTwo", "WeekThr", "WeekFour"};

// The kinds of the sheet's rows. Those that give an amount of something have an icon here.
constexpr int kShards = 2, kPet = 3, kEffect = 11, kTrail = 12;
const std::map<int, const char*> kIcons{{0, "icon_day_coin"},
                                        {1, "icon_star"},
                                        {4, "icon_time"},
                                        {7, "icon_dayxi"},
                                        {8, "icon_dayrunfast"},
                                        {9, "icon_day_doublescore"},
                                        {10, "icon_invincible_yellow"}};

const design::DayRow& DayRow(int day) {
  return GameDesign::Instance()._FileLumora_30DayReward._SheetDay[day];
}

int ClaimedThisWeek() {
  const SaveGame::DailyReward& track = Player()._dailyReward;
  // A finished track stays on its last row, which has been claimed too.
  return track._day % UIWindowDailyTask::_weekDay + (track._state == TrackState::_COMPLETE);
}

bool CanClaimToday() {
  // Both are needed: the track must be waiting for a claim, and the day's quests must be done.
  return Player()._dailyReward._state == TrackState::_ACTIVE && AllDailyQuestsFinished();
}

void PreviewBigReward(const design::DayRow& row) {
  HudCharacter3dModel& stage = *HudCharacter3dModel::_this;
  if (row.type == kPet) return stage.InitPetModel(row.value);
  stage.InitModel(row.value, row.type == kShards ? 0 : 1);
}

}  // namespace

LUMORA_SCREEN(UIWindowDailyTask);

void UIWindowDailyTask::OnInit() {
  _dailyRewardProgress = At<Text>("DailyRewardProgress");
  _hudDailyQuestNew = At<DailyQuestNew>("Box/DailyQuestView");
  for (int week = 0; week < kWeeks; ++week) {
    _weekList[week] = At("Box/RewradView")->At(kWeekNames[week]);
  }
  // SetConfig picks cells by number, so they must be found week by week and day by day: number 9
  // is the third day of the second week.
  _listDaily = rootGameObject->GetAllInChildren<DayReward>(true);
  At<CoolDownButton>("BtnExit")->onClick.Add(this, &UIWindowDailyTask::OnButtonExit);
}

void UIWindowDailyTask::OnEnable(const UIParams& params) {
  // Each week has its own, on its seventh day. The member comes from the base class, so it is set
  // before the base's OnEnable runs.
  _CharacterModelTransparent =
      _weekList[GetCurrentWeek()]->At("DAY_7/characterModel/CharacterModelTransparent");
  PreviewWindow::OnEnable(params);
  Player()._dailyReward.CheckIsEnable();
  _hudDailyQuestNew->Init();
  SetConfig();
  EventCenter::Register(EventTypes::ReawrdDayChange, this, &UIWindowDailyTask::RefreshProgress);
}

void UIWindowDailyTask::OnDisable(const UIParams& params) {
  PreviewWindow::OnDisable(params);
  EventCenter::UnRegisterAll(this);
}

// Days 7 to 13 give week 1, counted from 0, and day 28 would wrap round to week 0.
int UIWindowDailyTask::GetCurrentWeek() { return Player()._dailyReward._day / _weekDay % kWeeks; }

void UIWindowDailyTask::SetConfig() {
  using enum DayReward::Look;
  const int week = GetCurrentWeek();
  const int first = week * _weekDay;
  const int today = ClaimedThisWeek();
  // In week 1 the first row is 7, so the big reward is row 13.
  PreviewBigReward(DayRow(first + _endDay));
  RefreshProgress();
  for (int i = 0; i < kWeeks; ++i) _weekList[i]->SetActive(i == week);
  for (int place = 0; place < _weekDay; ++place) {
    DayReward& cell = *_listDaily.at(first + place);
    cell.index = first + place;
    // Places before today's are claimed and later ones are open. When all seven are claimed,
    // `today` is 7 and matches no place, so nothing can be claimed.
    cell.Show(place < today ? Claimed : place == today && CanClaimToday() ? Claimable : Open);
    SetValue(cell.index);
  }
}

void UIWindowDailyTask::SetValue(int i) {
  using enum ResManager::AtlasType;
  DayReward& cell = *_listDaily.at(i);
  const design::DayRow& row = DayRow(i);
  // The big reward is shown as a model, so its cell takes only a text and its icon is left alone.
  if (i % _weekDay == _endDay) {
    cell._value->text = row.desc;
    return;
  }
  const auto showCosmetic = [&cell](const auto& cosmetic) {
    cell._icon->sprite = ResManager::LoadSprite(CHARACTER_EFFECT, cosmetic.pic);
    cell._value->text = cosmetic.nametxt;
  };
  // A kind that fits none of these branches keeps the picture and text that the cell already has.
  if (kIcons.contains(row.type)) {
    cell._icon->sprite = ResManager::LoadSprite(DAILY_REWARD, kIcons.at(row.type));
    cell._value->text = FormatNumber(row.value, "n0");
  } else if (row.type == kEffect) {
    showCosmetic(GameDesign::Instance()._Fileeffect._Sheeteffect[row.value]);
  } else if (row.type == kTrail) {
    showCosmetic(GameDesign::Instance()._Fileeffect._Sheettrack[row.value]);
  }
  cell._icon->SetNativeSize();
}

void UIWindowDailyTask::RefreshProgress() {
  _dailyRewardProgress->text = fmt::format("当前累计{}/{}次", ClaimedThisWeek(), _weekDay);
}

void UIWindowDailyTask::OnButtonExit() { ReturnToHub(); }

}  // namespace lumora
