/*
 * Holds the rules for progress that follows play and the calendar: lucky coins, quests, a star's
 * cool-down, the weekly hunt and the daily reward track. The hunt and the track run no timer here;
 * they store dates, and a later call compares these with the local clock. IsUnlocked and
 * CheckIsEnable therefore do more than answer: they also move their record on when its time has
 * come.
 */
#include "data/save/progress_records.h"

#include "core/event_center.h"
#include "core/net_time.h"
#include "core/time_util.h"
#include "data/config/config_const.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/json_record.h"

namespace lumora {
namespace {

constexpr int kFirstStarCoolDownMinutes = 2;
constexpr int kLaterStarCoolDownMinutes = 5;
// Every hunt is free during this local hour.
constexpr DayOfWeek kFreeHuntDay = DayOfWeek::Saturday;
constexpr int kFreeHuntHour = 19;
// The highest cleared level, counted from 0, at which the daily track starts.
constexpr int kDailyRewardLockLevel = 2;

}  // namespace

void SaveGame::TutorialCompleteInfo::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, type, isComplete);
}

void SaveGame::RateStarLevel::Init() {
  // Only grows the list, so coins already got survive a repeated call.
  if (starStates.size() < starNum) starStates.resize(starNum, StarState::NeedToGet);
}

SaveGame::RateStarLevel::StarState SaveGame::RateStarLevel::GetStarState(int index) const {
  return index >= 0 && index < std::ssize(starStates) ? starStates[index] : StarState::NeedToGet;
}

void SaveGame::RateStarLevel::SetStarState(int index, StarState state) {
  // Fills a list that is still short; an index that lies outside even after that makes at() throw.
  if (index >= std::ssize(starStates)) Init();
  EventCenter::StoreAndBroadCast(starStates.at(index), state, EventTypes::BigCoinStateChange);
}

int SaveGame::RateStarLevel::GetTotalNum() const {
  return std::ranges::count(starStates, StarState::Got);
}

void SaveGame::RateStarLevel::Members(JsonMembers& m) { LUMORA_JSON_MEMBERS(m, starStates); }

// Members not named here fall back to their defaults, so the old quest's progress does not carry
// over.
void SaveGame::QuestNew::ResetValue(int index) {
  const design::QuestRow& row = GameDesign::Instance()._FileLumoran_Quest_new._SheetQuest[index];
  *this = {._currentQuest = static_cast<QuestTypeNew>(row.type),
           ._currentProgressNeed = row.value,
           ._indexInList = index};
}

void SaveGame::QuestNew::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _currentQuest, _currentState, _currentProgressNum, _currentProgressNeed,
                      _indexInList, isGetReward, FinishOrder);
}

void SaveGame::QuestScoreIn15MinDetail::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, SecondEnd, ScoreGet);
}

void SaveGame::StarRule::Reset() {
  _index = 0;
  _state = State::NONE;
  _active = true;
}

void SaveGame::StarRule::SetTime() {
  // _index is read before it is raised: after Reset the first wait is 2 minutes and later ones are
  // 5.
  const int minutes = _index == 0 ? kFirstStarCoolDownMinutes : kLaterStarCoolDownMinutes;
  _timeNext = NetTime::Now().AddMinutes(minutes);
  ++_index;
  _state = State::COOL_DOWN;
  _active = false;
}

void SaveGame::StarRule::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _timeNext, _state, _active);
}

void SaveGame::SpecialEvent::SetWeek(int newValue) {
  // IsUnlocked may pass the same week many times; without the early return each such call would
  // wipe playTime, and with it the record of today's play.
  if (newValue == Week) return;
  Week = newValue;
  playTime = {};
}

bool SaveGame::SpecialEvent::IsUnlocked() {
  if (Player()._current_max_level_mode_lvl < ConfigConst::TreatureHuntLockLevel) return false;
  const DateTime monday =
      TimeUtil::GetNextWeekday(NetTime::NowCurrentTimeZone(), DayOfWeek::Monday);
  if (!unlocked) {
    unlocked = true;
    nextMondayTimeWhenUnlock = monday;
    SetWeek(0);
  }
  // By their dates, because each of the two Mondays carries some fraction of a second.
  if (const int days = (monday.Date() - nextMondayTimeWhenUnlock.Date()).days(); days > 0) {
    // Both dates are Mondays, so days moves in steps of 7 and the week stays put in between. The
    // sheet must hold rows, since totalData is the divisor.
    const auto& weeks = GameDesign::Instance()._FileLumora_WeeklyTreasureHunt._SheetEvent_Line;
    SetWeek((days + 1) % weeks.totalData);
  }
  return true;
}

bool SaveGame::SpecialEvent::IsFree() const {
  const DateTime now = NetTime::NowCurrentTimeZone();
  return (now.weekday() == kFreeHuntDay && now.hour() == kFreeHuntHour) ||
         !TimeUtil::JudgeSameDay(playTime, now);
}

void SaveGame::SpecialEvent::PlayTH() {
  // A second play on the same day keeps the time of the first.
  if (!NetTime::IsToday(playTime)) playTime = NetTime::NowCurrentTimeZone();
}

void SaveGame::SpecialEvent::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, unlocked, nextMondayTimeWhenUnlock, Week, playTime);
}

bool SaveGame::DailyReward::CheckIsEnable() {
  const bool starts = _state == State::_NONE && Player().FinishTutorialLevel &&
                      Player()._current_max_level_mode_lvl >= kDailyRewardLockLevel;
  const bool due = _state == State::_COUNT_DOWN &&
                   TimeUtil::IsNextDayDue(_nextTime, NetTime::NowCurrentTimeZone());
  if (starts || due) _state = State::_ACTIVE;
  // Counting down still counts as enabled; a completed track does not.
  return _state == State::_ACTIVE || _state == State::_COUNT_DOWN;
}

void SaveGame::DailyReward::SetNextTimeReset() {
  const auto& days = GameDesign::Instance()._FileLumora_30DayReward._SheetDay;
  _nextTime = TimeUtil::GetNextDay(NetTime::NowCurrentTimeZone());
  // The state is settled from the old _day, before it moves. With 30 rows, 28 becomes 29 and
  // counts down, while 29 has no successor, so the track completes and Clamp holds it at 29.
  _state = days.Has(_day + 1) ? State::_COUNT_DOWN : State::_COMPLETE;
  _day = days.Clamp(_day + 1);
  EventCenter::BroadCast(EventTypes::ReawrdDayChange);
}

void SaveGame::DailyReward::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _day, _state, _nextTime, _nextTimeVip);
}

void SaveGame::ControlConfig::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, _ControlDrag_AirSpeed, _ControlSwipe_AirShortSpeed, _ControlSwipe_Speed,
                      _EffectGroundTurnLRMaxAngle, _EffectAirTurnLRMaxAngle);
}

}  // namespace lumora
