/*
 * Implements the setters of the run's shared state, pairing each value with the event that
 * announces it. Most pass straight to EventCenter::StoreAndBroadCast. The exceptions are the coin
 * and star multipliers, which ignore values that are not higher, and two endless flags, which
 * announce only true.
 */
#include "core/data_center.h"

#include "core/event_center.h"

namespace lumora {

void DataCenter::SetCurrentGameMode(GAME_MODE value) {
  EventCenter::StoreAndBroadCast(currentGameMode, value, EventTypes::GameModeChange);
}

void DataCenter::SetIsPlayGame(bool value) {
  EventCenter::StoreAndBroadCast(isPlayGame, value, EventTypes::PlayingGame);
}

void DataCenter::SetIsInMainMenu(bool value) {
  // The event for this flag is LuckyCoin, so a screen that follows the main menu state has to
  // listen for that one.
  EventCenter::StoreAndBroadCast(isInMainMenu, value, EventTypes::LuckyCoin);
}

void DataCenter::SetMultiCoin(float value) {
  // The highest value wins and values do not add up: with 2 in place, 1.5 is dropped without an
  // event, and 3 replaces the 2.
  if (value > multiCoin) EventCenter::StoreAndBroadCast(multiCoin, value, EventTypes::CoinMulti);
}

void DataCenter::ResetMutilCoin() {
  // Stores directly, because SetMultiCoin(1) would be ignored whenever the multiplier is above 1.
  EventCenter::StoreAndBroadCast(multiCoin, 1.f, EventTypes::CoinMulti);
}

void DataCenter::SetMultiStar(float value) {
  // Same rule as for coins, but kept separately, so raising one multiplier leaves the other alone.
  if (value > multiStar) EventCenter::StoreAndBroadCast(multiStar, value, EventTypes::StarMulti);
}

void DataCenter::ResetMutilStar() {
  EventCenter::StoreAndBroadCast(multiStar, 1.f, EventTypes::StarMulti);
}

void DataCenter::SetMultiScore(float value) {
  // No comparison here: the score multiplier may also fall, which is why its reset can simply call
  // this setter with 1.
  EventCenter::StoreAndBroadCast(multiScore, value, EventTypes::ScoreMulti);
}

void DataCenter::SetIsCoinMagnetOn(bool value) {
  EventCenter::StoreAndBroadCast(isCoinMagnetOn, value, EventTypes::CoinMagnet);
}

void DataCenter::SetIsTimeShiftOn(bool value) {
  EventCenter::StoreAndBroadCast(isTimeShiftOn, value, EventTypes::TimeShift);
}

void DataCenter::SetIsInvincibleOn(bool value) {
  EventCenter::StoreAndBroadCast(isInvincibleOn, value, EventTypes::Invincible);
}

void DataCenter::SetLevelMaxDistance(float value) {
  EventCenter::StoreAndBroadCast(levelMaxDistance, value, EventTypes::LevelDistanceMax);
}

void DataCenter::SetLevelDistance(float value) {
  EventCenter::StoreAndBroadCast(levelDistance, value, EventTypes::LevelDistance);
}

void DataCenter::SetBossHp(float value) {
  EventCenter::StoreAndBroadCast(bossHp, value, EventTypes::BossHPChange);
}

void DataCenter::SetCurrentEndlessScore(double value) {
  // A double counts whole numbers exactly up to 2^53, whereas a float would start to lose single
  // points above 16,777,216.
  EventCenter::StoreAndBroadCast(currentEndlessScore, value, EventTypes::EndlessScoreChange);
}

void DataCenter::SetCurrentComboNumEndless(int value) {
  EventCenter::StoreAndBroadCast(currentComboNumEndless, value, EventTypes::EndlessComboChange);
}

void DataCenter::SetEndlessCurrentCoin(double value) {
  EventCenter::StoreAndBroadCast(endlessCurrentCoin, value, EventTypes::EndlessCurrentCoinChange);
}

void DataCenter::SetEndlessHasUnlockRelic(bool value) {
  // Stored before the broadcast, so a listener that reads the flag already finds it true. Setting
  // false is silent, which lets the flag be cleared without announcing a relic.
  endlessHasUnlockRelic = value;
  if (value) EventCenter::BroadCast(EventTypes::RelicUnlock);
}

void DataCenter::SetEndlessHasGetBox(bool value) {
  // Follows the same pattern as the relic flag: store first, and stay silent on false.
  endlessHasGetBox = value;
  if (value) EventCenter::BroadCast(EventTypes::EndlessGetBox);
}

void DataCenter::SetTrickShotString(std::string value) {
  // TrickShotImage has no event of its own, so it must be set before this call if listeners are to
  // find both up to date.
  EventCenter::StoreAndBroadCast(trickShotString, std::move(value), EventTypes::TrickShotComplete);
}

void DataCenter::SetTHRoadIndex(int value) {
  log::Info("RoadIndexChange+++++++++++++++++++++++{}", value);
  // The index starts at -1, so a first call with 0 is already a change.
  EventCenter::StoreAndBroadCast(thRoadIndex, value, EventTypes::THUpdateRoadIndex);
}

}  // namespace lumora
