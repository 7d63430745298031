// Everything that the player keeps from one launch to the next. The game reaches it as Player().
//
// Indices are design rows, -1 meaning none. Once loaded, every list is as long as its readers need.
// A new field must also be listed in Members(), or it is not saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/world_map.h"
#include "data/save/collection_records.h"
#include "data/save/progress_records.h"
#include "data/save/realm_records.h"
#include "data/save/relic_record.h"
#include "data/save/save_game.h"

namespace lumora {

struct SaveGame::DataSaveDetailNew {
  DataSaveDetailNew();
  ~DataSaveDetailNew();
  DataSaveDetailNew(const DataSaveDetailNew&) = delete;
  DataSaveDetailNew& operator=(DataSaveDetailNew&&);

  // Each of these setters stores and then broadcasts, also when the value is the same.
  double currentCoin() const { return _currentCoin; }
  void SetCurrentCoin(double value);
  double _star() const { return starInternal; }
  void SetStar(double value);
  // These take the price through the setter when the balance is at least the price, and answer
  // whether they did. A balance that is short stays as it is.
  bool PayCoins(double price);
  bool PayStars(double price);
  double highScore() const { return _highScore; }
  void SetHighScore(double value);
  int LabourNum() const { return labourNum; }
  void SetLabourNum(int value);
  int NumTimeShift() const { return _numTimeShift; }
  void SetNumTimeShift(int value);
  int NumInvincible() const { return _numInvincible; }
  void SetNumInvincible(int value);
  int NumActiveCoin() const { return _numActiveCoin; }
  void SetNumActiveCoin(int value);
  bool isRealVerfied() const { return realNameVerfied; }
  void SetIsRealVerfied(bool value);
  bool NotifyFreeGift() const { return notifyFreeGift; }
  void SetNotifyFreeGift(bool value);
  bool NotifyDancer() const { return notifyDancer; }
  void SetNotifyDancer(bool value);

  // The world of the current or last run.
  WorldMap CurrentTheme() const { return currentTheme; }
  void SetCurrentTheme(WorldMap value) { currentTheme = value; }
  // The world on the realm screen. A change is broadcast.
  WorldMap CurrentCultivateTheme() const { return currentCultivateTheme; }
  void SetCurrentCultivateTheme(WorldMap value);
  // The lucky coins collected in all levels.
  int RateStarTotalNum() const;

  void Members(JsonMembers& m);

  // Levels (counted from 0) and runs.
  int _current_level_mode_lvl = 0;
  int _current_max_level_mode_lvl = 0;  // The highest cleared; -1 for none.
  std::vector<RateStarLevel> _levelRateStarNum;
  std::vector<bool> cloudOpenList;  // The level-select screen sizes it.
  double totalDistanceRun = 0;
  double totalScore = 0;
  TypeDifficult _typeCurrentPlay = TypeDifficult::Normal;
  TypeDifficult _typeCurrentUnlock = TypeDifficult::Normal;
  int _typeMapPlay = 0;
  int _countPlay = 0;
  SpecialEvent _specialEvent;
  bool isFinishTH = false;

  // Pickups on the road.
  StarRule _starRule;
  int maxRoadChestPerDay = -1;  // -1 until it is drawn.
  int currentRoadChestCollected = 0;
  bool spawnedFistChestInDay = false;
  bool _isDoubleStar = false;
  bool _isCollector = false;

  // Characters, pets and relics.
  std::vector<CharacterShop> listCharacterShop;
  int currentCharacterChossing = 34;
  int currentCharacterSkin = 0;
  int _newCharIndex = -1;
  int CharacterShop_FelixNotify = 0;
  std::vector<StateCharacterEffectUnlock> characterEffectUnlockList;
  std::vector<StateCharacterEffectUnlock> characterTraceUnlockList;
  TryCharacterData tryData;
  TryTimeAdData tryAdTimeData;
  std::optional<std::vector<ShardSpawn>> _listShardSpawn;  // The shard manager makes both.
  std::optional<std::vector<ShardSpawn>> _listShardChest;
  std::vector<Pets> _listPet;
  int indexPetChossing = 0;
  std::vector<float> PetSkillValue;
  std::vector<Relic> _listRelic;

  // Boosts, materials and keys.
  std::vector<PowerUp> _listPowerUp;
  int _numHeadStart = 0;
  int _numDoubleScore = 0;
  int isGetTempProp = 0;  // The item lent for this run: 1 slow motion, 2 magnet, 3 invincibility.
  bool isEnterUpgrade = false;
  int _numSand = 0;
  int _numLeaf = 0;
  int _numSnow = 0;
  int _numMineral = 0;
  int _numFeather = 0;
  int _numFlame = 0;
  int _numKey = 0;
  int _keyTurnID = -1;
  int _keyCount = 0;

  // Stamina.
  int LabourLimitNum = 20;                               // Before relic bonuses.
  int regainLabourLeap = 120;                            // Seconds for one point.
  DateTime _countDownStartTime = DateTime::UnixEpoch();  // Local.

  // Realms, and the ends (UTC) of the buffs that their buildings give.
  Cultivate cultivate;
  DateTime _fullLabourEndTime = DateTime::UnixEpoch();
  DateTime _bossDamageEndTime = DateTime::UnixEpoch();
  DateTime _scoreBoostEndTime = DateTime::UnixEpoch();
  DateTime _coinBoostEndTime = DateTime::UnixEpoch();
  DateTime _randomEquipment = DateTime::UnixEpoch();
  DateTime _equipmentLevelEndTime = DateTime::UnixEpoch();
  int _equipmentLevelValue = 0;

  // Daily quests, rewards and offers. Times are local unless marked.
  std::vector<QuestNew> _questNew;
  DateTime DailyTaskFirstStartTime = DateTime::UnixEpoch();  // 1970: not started.
  DateTime CurrentDailyTaskTime = DateTime::UnixEpoch();
  int QeustRecordDay = 0;  // The day, as yyyymmdd, on which the task window last opened by itself.
  DailyReward _dailyReward;
  DateTime DailyShopBoxOpenTime = DateTime::UnixEpoch();
  DateTime TreatureBoxNextOpenTime = DateTime::UnixEpoch();
  DateTime TreatureBoxNextFreshTime = DateTime::UnixEpoch();
  int TreatureBoxCoolDownMin = 0;
  DateTime _ADRewardFreshTime = DateTime::UnixEpoch();
  int ADRewardCoinNum = 0;
  int ADRewardStarNum = 0;
  DateTime FreeGiftNextUpdate;  // UTC.
  int FreeGiftCount = 5;
  bool notifyFreeGift = false;

  // The tutorial and one-time hints.
  std::vector<TutorialCompleteInfo> tutorialCompleteData;
  SaveGame::StateTutorial StateTutorial = SaveGame::StateTutorial::Jump;
  bool FinishTutorialLevel = false;
  bool isOpenButterflyGuide = true;
  bool isOpenDailyTaskInfo = false;
  bool isOpenShopInfo = false;
  bool _showBeginning = false;
  bool passedGDPR = false;

  // Settings.
  bool isSoundOn = false;
  bool isMusicOn = false;
  bool isOpenDoubleClick = true;
  bool _isShadow = true;
  bool _isTopFriend = true;
  int currentQualitySetting = -1;  // -1: by the device's class.
  ControlConfig _controlConfig{._ControlDrag_AirSpeed = 7.5f, ._ControlSwipe_Speed = 6.5f};
  bool enabledNotify = false;
  bool isShowAskNotify = true;
  DateTime LastAskNotifyTime = DateTime::UnixEpoch();

  // No rule of the game depends on these; they are part of the file's format.
  double bestDistance = 0;
  double totalScorePoint = 0;
  double totalCoinCollect = 0;
  double totalCoinCollectWhileJumping = 0;
  double ranking = 0;
  double countPlayGame = 0;
  double _countRun = 0;
  int countDayRating = 0;
  int RecordDay = 0;
  int mumite = 0;
  int second = 0;
  int localNotificationState = 0;
  int deadTime = 0;
  int _expCharIndex = 0;
  int _expCharSkinIndex = 0;
  int countPerfectLanding = 0;
  int countPerfectJump = 0;
  int countLandingWhileDrivingLeft = 0;
  int countLandingWhileDrivingRight = 0;
  int countPerfectLandingWhileDrivingLeft = 0;
  int countPerfectLandingWhileDrivingRight = 0;
  int countEndlessPlayGame = 0;
  int _dataCloudStatus = 0;
  int _numDontReplay = 5;
  int _statePartnerAds = 0;
  int _stateLikeFB = 0;
  int _stateRewardLogin = 0;
  int _stateConvertTrophy = 0;
  int _countDieFall = 0;
  int _countDieCollide = 0;
  int _numRunCollectChest = 0;
  int _chestCollectInDay = 0;
  int _dayCollectChest = 0;
  int _dialogRemoveAdsPupup = 0;
  int _dialogRemoveAdsFreeGift = 0;
  int _dialogRemoveAdsChestInGame = 0;
  int _autoHeadStart = 0;
  int _autoDoubleScore = 0;
  int _numAdsShowInDay = 0;
  int _current_level_mode_theme_index = 0;
  int _lvl_3_star = 0;
  int _lvl_2_star = 0;
  int _lvl_1_star = 0;
  int _specialGiftCount = 0;
  int _finish_level_mode = 0;
  int BossStory = 0;
  bool isShowHeadStart = false;
  bool isFristShowQuest = false;
  bool isFirstUseHeadStart = false;
  bool isShowButterFlyIns = false;
  bool isShowButterFlySlow = false;
  bool isShowInvincibleIns = false;
  bool isShowSlow = false;
  bool isShowBossIns = false;
  bool isShowCoinMagnet = true;
  bool isEnterLevel = false;
  bool isPremium = false;
  bool isPayingUser = false;
  bool isGotNewItem = false;
  bool isNewHighScore = false;
  bool isUnlockLevelMode = false;
  bool isFirstHitRateStar = true;
  bool isFirstEnterSmelt = true;
  bool _isExp = false;
  bool isHasStarterPack = false;
  bool _isLoginFB = false;
  bool _isNewUnlockMode = false;
  bool _isUseReplayKit = false;
  bool _showPermissionFaceCame = false;
  bool _convertTrohyToStar = false;
  bool _signInGoogle = false;
  bool _signGC = false;
  bool _hadUseHeadStart = false;
  bool _specialGiftIsAvailable = false;
  float _bossDamageValue = 0;
  float _timeShowAds = 0;
  DateTime ExitTime = DateTime::UnixEpoch();
  DateTime _expCharEndTime = DateTime::UnixEpoch();
  DateTime _timeDelayShowAds;
  DateTime _specialGiftUpdateTime;
  std::optional<std::string> _Auth_ID;
  std::optional<std::string> _FB_ID;
  std::optional<std::string> _User_Name;
  std::optional<std::string> _DataURL;
  uint64_t ActionPlay = 0;
  std::vector<int> _lockScore;
  std::vector<DailyRewardState> _dailyState;
  std::vector<QuestScoreIn15MinDetail> listQuestScoreIn15MinDetail;

 private:
  WorldMap currentTheme;
  WorldMap currentCultivateTheme;
  double _currentCoin = 0;
  double starInternal = 0;
  double _highScore = 0;
  int labourNum = 20;
  int _numTimeShift = 0;
  int _numInvincible = 10;
  int _numActiveCoin = 20;
  bool realNameVerfied = false;
  bool notifyDancer = false;
};

// The record in use. A Fault when there is no save holder.
inline SaveGame::DataSaveDetailNew& Player() { return *SaveGame::_this->dataSaveDetail; }

}  // namespace lumora
