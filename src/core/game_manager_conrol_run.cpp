// Starting, reviving and tearing down a run.
#include "core/data_center.h"
#include "core/game_manager_conrol.h"
#include "core/net_time.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "meta/realms/cultivate_manager.h"
#include "meta/stamina/stamina.h"
#include "runner/camera_control.h"
#include "screens/hud/ui_window_in_game.h"
#include "screens/tutorial/tutorial_manager.h"
#include "services/analytics/event_info_notify.h"
#include "services/analytics/report_manager.h"
#include "services/audio/sound_back_ground_manager.h"
#include "track/segments/diff_seg_params.h"
#include "track/segments/segment_manager.h"
#include "track/theme/theme_change_manager.h"
#include "track/weather/bad_weather_manager.h"

namespace lumora {
namespace {

using QuestType = SaveGame::QuestNew::QuestTypeNew;

constexpr int kLastFreeLevel = 3;  // Levels are free until one beyond it has been cleared.
// From these levels on, the lessons of the two items are taken as given.
constexpr int kPastInvincibleLesson = 7, kPastTimeShiftLesson = 9;

// Returns whether it took any.
bool ChargeStamina() {
  if (!GameManagerConrol::LevelsCostStamina()) return false;
  // The countdown starts only when a full stock is first broken into. Below the cap it keeps its
  // earlier start, so a second level does not throw away the time already waited. The test needs
  // the stock as it was before the charge.
  if (Player().LabourNum() == stamina::Cap()) {
    Player()._countDownStartTime = NetTime::NowCurrentTimeZone();
  }
  Player().SetLabourNum(Player().LabourNum() - GameManagerConrol::kLevelStaminaCost);
  return true;
}

void LoadLuckyCoins(int level) {
  SaveGame::RateStarLevel& coins = DataCenter::Instance().CurrentStarData;
  const auto& saved = Player()._levelRateStarNum;
  // Reset first, so that a level without a saved row starts from the initial states and not from
  // those of the level before.
  coins.Init();
  // With five saved rows, level 4 is read and level 5 returns here. A negative level becomes a
  // huge unsigned number and returns as well.
  if (size_t(level) >= saved.size()) return;
  for (int i = 0; i < coins.starNum; ++i) coins.starStates[i] = saved[level].GetStarState(i);
}

// Called at the start of a level and at the end of a run, so that no choice carries over into the
// next one.
void ClearChosenBoosts() {
  DataCenter::Instance().IsHeadStartOn = false;
  DataCenter::Instance().IsDoubleScoreOn = false;
}

// `stock` is the player's own counter, changed in place. It stops at zero: 2 becomes 1, and 0
// stays 0.
void SpendBoost(bool chosen, int& stock, const char* name) {
  if (!chosen) return;
  stock = std::max(stock - 1, 0);
  ReportManager::Instance().CostItem(name, "开局使用", 1);
  AdvanceDailyQuests(QuestType::_Use_Prop);
}

}  // namespace

bool GameManagerConrol::LevelsCostStamina() {
  // A record of 3 is still free, while 4 costs stamina unless it is unlimited.
  return Player()._current_max_level_mode_lvl > kLastFreeLevel && !stamina::IsUnlimited();
}

bool GameManagerConrol::StartGameLevelMode(int level) {
  // A stock of exactly 3 is enough; with 2 the offer opens and nothing else happens.
  if (Player().LabourNum() < kLevelStaminaCost && !stamina::IsUnlimited()) {
    UIPanelDialog::Offer("需要更多体力吗？", UIPanelDialog::TypePromotion::Labour, "开始关卡模式");
    return false;
  }
  // The track is built before stamina is charged, so a level that cannot be built costs nothing.
  if (!SpawnLevel(level)) return false;
  // Remembered for the finish, because `LevelsCostStamina` may answer differently by then:
  // clearing the level can raise the record it reads.
  levelStartCharged = ChargeStamina();
  ClearChosenBoosts();
  SetItemShowLevel(level);
  StartGame();
  ReportManager::Instance().StartGame("关卡模式", level + 1, std::to_string(level + 1));
  if (ConfigConst::CheckIfBossLevel()) {
    // The table counts levels from 1, so level 4 is looked up as 5, and `at` throws if a boss
    // level has no entry. The value is set before the in-run window opens.
    DataCenter::Instance().SetBossHp(float(ConfigConst::BossInfoDic.at(level + 1).HP));
  }
  UIManager::Instance().OpenWindow(UIWindowType::InGame,
                                   {UIWindowInGame::INGAME_WINDOW_TYPE::LEVEL});
  return true;
}

// The roads read the mode, the level and the lucky coins as they are laid, so those come first.
bool GameManagerConrol::SpawnLevel(int level) {
  DataCenter& run = DataCenter::Instance();
  const GAME_MODE formerMode = run.CurrentGameMode();
  // The former level and mode are held so that a failed build can put them back.
  const int formerLevel = std::exchange(Player()._current_level_mode_lvl, level);
  run.SetCurrentGameMode(GAME_MODE::LEVEL_BASE);
  LoadLuckyCoins(level);
  SegmentManager::_this->_isSpecialEvent = false;
  if (SegmentManager::_this->SpawnLevel(level)) return true;
  // After this `GetCurrentLevelID` answers as it did before the attempt.
  Player()._current_level_mode_lvl = formerLevel;
  run.SetCurrentGameMode(formerMode);
  return false;
}

void GameManagerConrol::SetItemShowLevel(int level) {
  TutorialManager& tutorial = TutorialManager::Instance();
  // Levels count from 0 here: 6 changes nothing, 7 and 8 complete the first lesson, and 9
  // completes both.
  if (level >= kPastInvincibleLesson) {
    tutorial.SetTutorialCompleteForceByType(TUTORIAL_TYPE::UseInvincible, true);
  }
  if (level >= kPastTimeShiftLesson) {
    tutorial.SetTutorialCompleteForceByType(TUTORIAL_TYPE::UseTimeShift, true);
  }
}

void GameManagerConrol::StartGameEndless() {
  // Both endless kinds run in the mode `ENDLESS`, and this flag tells them apart. `StartGameTH`
  // leaves it set, so it has to be cleared here.
  SegmentManager::_this->_isSpecialEvent = false;
  ThemeChangeManager::Instance().SetChangeThemeScoreAndTime();
  Player().SetCurrentTheme(Player().CurrentCultivateTheme());
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::ENDLESS);
  SegmentManager::_this->SpawnEndless(false);
  StartGame();
  ReportManager::Instance().StartGame("无尽模式", 0, EnumName(Player().CurrentTheme()));
}

void GameManagerConrol::StartGameTH() {
  AdvanceDailyQuests(QuestType::_Join_TH);
  SegmentManager& track = *SegmentManager::_this;
  // The theme, the flag and the mode are all in place before the track is spawned.
  Player().SetCurrentTheme(track.SegSpecialEvent()->_Theme);
  track._isSpecialEvent = true;
  DataCenter::Instance().SetCurrentGameMode(GAME_MODE::ENDLESS);
  track.SpawnEndless(true);
  ReportManager::Instance().StartGame("寻宝周赛", -1, "寻宝周赛");
  StartGame();
  // Comes after `StartGame`, so the runner has started with the choices before their stock goes
  // down.
  SpendChosenBoosts();
}

// Lowers the stocks but leaves the choices switched on for the run. A second call in the same run
// would therefore take from the stocks again.
void GameManagerConrol::SpendChosenBoosts() {
  const DataCenter& run = DataCenter::Instance();
  SpendBoost(run.IsDoubleScoreOn, Player()._numDoubleScore, "双倍得分");
  SpendBoost(run.IsHeadStartOn, Player()._numHeadStart, "初始加速");
}

// The part common to all three kinds of run. Callers must have set the mode and spawned the track
// before it. The runner is reset before it starts, and boosts only once started.
void GameManagerConrol::StartGame() {
  if (EventInfoNotify::Instance) EventInfoNotify::Instance->OnGameStart();
  CultivateManager::Instance().Refresh(true);
  MainCharacter& runner = *MainCharacter::_this;
  runner.Reset();
  CameraControl::_this->BeginRotate();
  runner.StartGame();
  runner.StartBoost();
  SoundBackGroundManager::Instance().SetBackgroundMusicGamePlay();
  // `_randomEquipment` is a time: the temporary item is granted up to and including that moment.
  if (Player()._randomEquipment >= NetTime::Now()) SaveGame::GetTempProp();
}

// Continues the same run: the mode, the level and the chosen boosts are kept, and no stamina is
// charged here. The track is revived before the runner and the camera.
void GameManagerConrol::Revive() {
  // The new course may not pass the end of the lightning stretch in which the runner died.
  BadWeatherManager::LightningDisable();
  SegmentManager::_this->SetRevive();
  MainCharacter::_this->SetRevive();
  CameraControl::_this->SetRevive();
}

// Ends the run for good, in contrast to `Revive`: effects, boosts and multipliers are dropped, and
// the track is cleared after the runner has been torn down. The game mode is left as it was.
void GameManagerConrol::ActualDie() {
  SaveGame::DisableTempProp();
  BadWeatherManager::DisableAll();
  MainCharacter::_this->TearDown();
  CameraControl::_this->Die(false);
  SoundBackGroundManager::Instance().SetBackgroundMusicMainMenu();
  ClearChosenBoosts();
  DataCenter::Instance().ResetMutilCoin();
  DataCenter::Instance().ResetMultiScore();
  SegmentManager::_this->Clear();
  log::Info("ActualDie+++");
  // Counts down one run and stops at zero.
  if (Player().tryData.leftTime > 0) --Player().tryData.leftTime;
}

}  // namespace lumora
