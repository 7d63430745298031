// What the save holds about tutorial steps, lucky coins, quests, the daily track and the weekly
// hunt.
#pragma once

#include <vector>

#include "data/save/save_game.h"
#include "data/save/tutorial_type.h"
#include "engine/base/date_time.h"

namespace lumora {

struct SaveGame::TutorialCompleteInfo {
  void Members(JsonMembers& m);

  TUTORIAL_TYPE type = TUTORIAL_TYPE::MoveRight;
  bool isComplete = false;
};

// The lucky coins of one level.
struct SaveGame::RateStarLevel {
  enum class StarState { Got, NeedToGet };
  static constexpr int starNum = 3;

  // Lengthens the list to `starNum`.
  void Init();
  // A loaded list may be short: read it through this, which gives NeedToGet beyond its end.
  StarState GetStarState(int index) const;
  // Broadcasts BigCoinStateChange.
  void SetStarState(int index, StarState state);
  int GetTotalNum() const;
  void Members(JsonMembers& m);

  std::vector<StarState> starStates;
};

// One daily quest.
struct SaveGame::QuestNew {
  enum class QuestTypeNew {
    _Finish_Level,
    _Use_Prop,
    _AD_Revive,
    _Jump_Coin,
    _Day_Coin,
    _Single_Game_Score,
    _PerfectJump,
    _PerfectLanding,
    _Perfect_Combo,
    _Open_Chest,
    _Upgarde_Prop,
    _Total_Score,
    _Smelt,
    _Send_Work,
    _Join_TH,
    _Buy_Prop,
  };
  enum class QuestState { _Finish, _Unfinish };
  static constexpr int kPerDay = 3;
  static constexpr int kDefaultRow = 4;

  // Starts the quest of that design row afresh.
  void ResetValue(int index);
  void InitValue() { ResetValue(kDefaultRow); }
  bool IsFinished() const { return _currentState == QuestState::_Finish; }
  void Members(JsonMembers& m);

  QuestTypeNew _currentQuest = QuestTypeNew::_Use_Prop;
  QuestState _currentState = QuestState::_Unfinish;
  int _currentProgressNum = 0;
  int _currentProgressNeed = 1;
  int _indexInList = kDefaultRow;
  bool isGetReward = false;
  int FinishOrder = 0;
};

struct SaveGame::QuestScoreIn15MinDetail {
  void Members(JsonMembers& m);

  float SecondEnd = 0;
  double ScoreGet = 0;
};

// The cool-down between star pickups on the road.
struct SaveGame::StarRule {
  enum class State { NONE, COOL_DOWN };

  void Reset();
  // Starts a cool-down.
  void SetTime();
  void Members(JsonMembers& m);

  DateTime _timeNext;  // UTC.
  State _state = State::NONE;
  bool _active = true;

 private:
  int _index = 0;  // Cool-downs started since the last reset or load.
};

// The weekly treasure hunt.
struct SaveGame::SpecialEvent {
  // A new week brings a new free play.
  void SetWeek(int newValue);
  // Also opens the event the first time that the player qualifies, and brings `Week` up to date.
  bool IsUnlocked();
  bool IsFree() const;
  void PlayTH();
  void Members(JsonMembers& m);

  bool unlocked = false;
  DateTime nextMondayTimeWhenUnlock;
  int Week = -1;      // The row of the event sheet in force.
  DateTime playTime;  // Of the last free play, local.
};

// The track of login rewards.
struct SaveGame::DailyReward {
  // `_ACTIVE`: the day's reward can be claimed.
  enum class State { _NONE, _COUNT_DOWN, _ACTIVE, _COMPLETE };

  // Whether the track is running. Also starts it, and makes the next day claimable, when due.
  bool CheckIsEnable();
  // Moves on after a claim and broadcasts ReawrdDayChange.
  void SetNextTimeReset();
  void Members(JsonMembers& m);

  int _day = 0;  // The row to be claimed next.
  State _state = State::_NONE;
  DateTime _nextTime;  // Local.
  DateTime _nextTimeVip;
};

// The steering values that the settings sliders show.
struct SaveGame::ControlConfig {
  void Members(JsonMembers& m);

  float _ControlDrag_AirSpeed = 10;
  float _ControlSwipe_AirShortSpeed = 2;
  float _ControlSwipe_Speed = 7;
  float _EffectGroundTurnLRMaxAngle = 80;
  float _EffectAirTurnLRMaxAngle = 40;
};

}  // namespace lumora
