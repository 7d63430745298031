/*
 * Guards the changes to the player's record and lists its fields for the JSON visitor. Setters
 * hand the field, the new value and an event to EventCenter. Amounts held as doubles pass through
 * StoreAmount first, which keeps the old balance when a sum is not finite, and Pay adds a check
 * that the balance covers the price. Members goes round the setters and gives the visitor the
 * fields themselves, so reading a save calls none of them. Fields whose key in the file differs
 * from their name are passed one by one after the long list.
 */
#include "data/save/player_record.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/event_center.h"
#include "data/config/config_const.h"
#include "engine/base/enum.h"
#include "engine/base/json_record.h"

namespace lumora {
namespace {

using Record = SaveGame::DataSaveDetailNew;

// A balance that became NaN could not be saved, so a faulty sum leaves the last good one.
void StoreAmount(double& field, double value, EventTypes event) {
  // Infinity is refused as well as NaN, and no event goes out for a refused amount.
  if (!std::isfinite(value)) {
    log::Error("Ignored the amount {} for {}", value, EnumName(event));
    return;
  }
  EventCenter::StoreAndBroadCast(field, value, event);
}

// A balance equal to the price is enough: 100 against 100 leaves 0. The new balance goes through
// StoreAmount, so a purchase sends the same event as a direct set.
bool Pay(double& balance, double price, EventTypes event) {
  if (balance < price) return false;
  StoreAmount(balance, balance - price, event);
  return true;
}

// A world is written by name. It is read by number or by name in any letter case, and stays as it
// is for a world that does not exist.
void WorldMember(JsonMembers& m, std::string_view name, WorldMap& world) {
  // The present name goes in first. If the visitor leaves json untouched, the loop below can only
  // match the same world again, and nothing changes.
  Json json = EnumName(world);
  m(name, json);
  // The unsigned parameter matters because std::tolower is undefined for negative values other
  // than EOF, which bytes above 127 can become where char is signed.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const WorldMap candidate : ConfigConst::ThemeOrder) {
    // Text is compared letter by letter and must agree in length too; anything else is taken as
    // the enumerator's number. Only worlds in ThemeOrder are candidates.
    if (json.IsString() ? std::ranges::equal(json.AsString(), EnumName(candidate), {}, lower, lower)
                        : json.AsInt() == static_cast<int>(candidate)) {
      world = candidate;
    }
  }
}

}  // namespace

Record::DataSaveDetailNew()
    : currentTheme(ConfigConst::ThemeOrder[0]), currentCultivateTheme(ConfigConst::ThemeOrder[0]) {}
Record::~DataSaveDetailNew() = default;
// Must be spelled out because the declared destructor and the deleted copy constructor suppress
// the implicit move. It moves the members across without calling a setter, so replacing the record
// broadcasts nothing by itself.
Record& Record::operator=(Record&&) = default;

void Record::SetCurrentCoin(double value) {
  StoreAmount(_currentCoin, value, EventTypes::CoinChange);
}

void Record::SetStar(double value) { StoreAmount(starInternal, value, EventTypes::StarChange); }

bool Record::PayCoins(double price) { return Pay(_currentCoin, price, EventTypes::CoinChange); }

bool Record::PayStars(double price) { return Pay(starInternal, price, EventTypes::StarChange); }

void Record::SetHighScore(double value) { StoreAmount(_highScore, value, EventTypes::HighScore); }

// Whole numbers cannot be NaN or infinite, so this setter and the item counts below go to
// EventCenter directly.
void Record::SetLabourNum(int value) {
  EventCenter::StoreAndBroadCast(labourNum, value, EventTypes::LabourChange);
}

void Record::SetNumTimeShift(int value) {
  EventCenter::StoreAndBroadCast(_numTimeShift, value, EventTypes::TimeShiftItemNum);
}

void Record::SetNumInvincible(int value) {
  EventCenter::StoreAndBroadCast(_numInvincible, value, EventTypes::InvincibleItemNum);
}

void Record::SetNumActiveCoin(int value) {
  EventCenter::StoreAndBroadCast(_numActiveCoin, value, EventTypes::CoinMagnetItemNum);
}

void Record::SetIsRealVerfied(bool value) {
  EventCenter::StoreAndBroadCast(realNameVerfied, value, EventTypes::RealNameVarifiledSuc);
}

// The field is public, so a write that does not come through here is not broadcast by the record.
void Record::SetNotifyFreeGift(bool value) {
  EventCenter::StoreAndBroadCast(notifyFreeGift, value, EventTypes::NotifyFreeGift);
}

void Record::SetNotifyDancer(bool value) {
  EventCenter::StoreAndBroadCast(notifyDancer, value, EventTypes::NotifyDancer);
}

void Record::SetCurrentCultivateTheme(WorldMap value) {
  // The setters above announce even an equal value; here listeners hear of real changes only.
  if (value == currentCultivateTheme) return;
  EventCenter::StoreAndBroadCast(currentCultivateTheme, value, EventTypes::CultivateThemeChange);
}

int Record::RateStarTotalNum() const {
  int total = 0;
  // Counted on each call, so it follows the coin states without a stored total to keep in step.
  // Levels with 3, 0 and 2 coins got give 5.
  for (const RateStarLevel& level : _levelRateStarNum) total += level.GetTotalNum();
  return total;
}

// In the order of the file.
void Record::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(
      m, tutorialCompleteData, characterEffectUnlockList, characterTraceUnlockList, tryData,
      tryAdTimeData, PetSkillValue, cultivate, _dailyReward, totalDistanceRun, countDayRating,
      totalScore, RecordDay, QeustRecordDay, bestDistance, isOpenDoubleClick, _lockScore,
      isShowHeadStart, isFinishTH, isFristShowQuest, isFirstUseHeadStart, isShowButterFlyIns,
      isShowButterFlySlow, isShowInvincibleIns, isShowSlow, isShowBossIns, isShowCoinMagnet,
      isEnterLevel, isOpenDailyTaskInfo, isOpenShopInfo, ExitTime, DailyShopBoxOpenTime,
      TreatureBoxNextOpenTime, TreatureBoxNextFreshTime, TreatureBoxCoolDownMin,
      DailyTaskFirstStartTime, CurrentDailyTaskTime, LabourLimitNum, regainLabourLeap, mumite,
      second, _countDownStartTime, listCharacterShop, isSoundOn, isMusicOn, localNotificationState,
      isPremium, isPayingUser, isGotNewItem, isNewHighScore, isUnlockLevelMode, isEnterUpgrade,
      _questNew, _dailyState, _levelRateStarNum, _keyTurnID, _keyCount, deadTime,
      isOpenButterflyGuide, isFirstHitRateStar, isFirstEnterSmelt, _numSand, _numLeaf, _numSnow,
      _numMineral, _numFeather, _numFlame, _fullLabourEndTime, _bossDamageEndTime, _bossDamageValue,
      _equipmentLevelEndTime, _equipmentLevelValue, _scoreBoostEndTime, _coinBoostEndTime,
      _randomEquipment, _expCharEndTime, _expCharIndex, _expCharSkinIndex, _isExp, cloudOpenList,
      _numKey, maxRoadChestPerDay, currentRoadChestCollected, spawnedFistChestInDay,
      isHasStarterPack, ActionPlay, currentQualitySetting, currentCharacterChossing,
      currentCharacterSkin, indexPetChossing, passedGDPR, StateTutorial, FinishTutorialLevel,
      countPerfectLanding, totalScorePoint, countPerfectJump, countLandingWhileDrivingLeft,
      countLandingWhileDrivingRight, countPerfectLandingWhileDrivingLeft,
      countPerfectLandingWhileDrivingRight, totalCoinCollect, totalCoinCollectWhileJumping,
      listQuestScoreIn15MinDetail, isShowAskNotify, LastAskNotifyTime, ranking, enabledNotify,
      countPlayGame, countEndlessPlayGame, _listRelic, _isLoginFB, _Auth_ID, _FB_ID, _User_Name,
      _DataURL, _dataCloudStatus, _starRule, _ADRewardFreshTime, ADRewardCoinNum, ADRewardStarNum,
      _typeCurrentPlay, _typeCurrentUnlock, _isNewUnlockMode, _isUseReplayKit, _numDontReplay,
      _showPermissionFaceCame, _convertTrohyToStar, _listPet, _listPowerUp, isGetTempProp,
      _statePartnerAds, _stateLikeFB, _stateRewardLogin, _stateConvertTrophy, _specialEvent,
      _showBeginning, _signInGoogle, _signGC, _countPlay, _isTopFriend, _isShadow, _timeShowAds,
      _timeDelayShowAds, _typeMapPlay, _countRun, _countDieFall, _countDieCollide,
      _numRunCollectChest, _chestCollectInDay, _dayCollectChest, _dialogRemoveAdsPupup,
      _dialogRemoveAdsFreeGift, _dialogRemoveAdsChestInGame, _isDoubleStar, _numHeadStart,
      _autoHeadStart, _numDoubleScore, _autoDoubleScore, _numAdsShowInDay, _isCollector,
      FreeGiftNextUpdate, FreeGiftCount, notifyFreeGift, _newCharIndex, _hadUseHeadStart,
      _listShardSpawn, _listShardChest, _current_level_mode_lvl, _current_max_level_mode_lvl,
      _current_level_mode_theme_index, _lvl_3_star, _lvl_2_star, _lvl_1_star,
      _specialGiftUpdateTime, _specialGiftCount, _specialGiftIsAvailable, _finish_level_mode,
      _controlConfig, CharacterShop_FelixNotify, BossStory);

  int rateStarTotalNum = RateStarTotalNum();  // For whoever reads the file; the game counts anew.
  WorldMember(m, "CurrentTheme", currentTheme);
  WorldMember(m, "CurrentCultivateTheme", currentCultivateTheme);
  m("highScore", _highScore);
  m("currentCoin", _currentCoin);
  m("LabourNum", labourNum);
  // Reading fills only the local copy, so a total in the file has no effect on the game's own
  // count.
  m("RateStarTotalNum", rateStarTotalNum);
  m("isRealVerfied", realNameVerfied);
  m("_star", starInternal);
  m("NumTimeShift", _numTimeShift);
  m("NumInvincible", _numInvincible);
  m("NumActiveCoin", _numActiveCoin);
  // The long list has this field too, so on reading, a value that this later visit stores is the
  // one that remains.
  m("NotifyFreeGift", notifyFreeGift);
  m("NotifyDancer", notifyDancer);
}

}  // namespace lumora
