// When a chest lies on the road. The timer runs under both rules, and decides under the new one.
#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "platform/platform.h"
#include "platform/remote_settings.h"
#include "runner/main_character.h"
#include "track/pickups/trophy.h"
#include "track/pickups/trophy_manager.h"

namespace lumora {
namespace {

constexpr float kFirstChestSeconds = 10;
constexpr float kNextChestSeconds = 50;
constexpr int kChestCap = 10;

// Each end of the range falls back separately. With neither setting present both ends are the
// fallback, so the first chest's wait is exactly 10 seconds.
float DrawSeconds(const char* lowKey, const char* highKey, float fallback) {
  const RemoteSettings& settings = *platform().remoteSettings;
  return Random::Range(settings.GetFloat(lowKey, fallback), settings.GetFloat(highKey, fallback));
}

}  // namespace

void TrophyManager::InitChestController() {
  // A quota of -1 means none has been drawn yet. The waits below are drawn anew at each reset, the
  // quota just in this case.
  if (Player().maxRoadChestPerDay == -1) RandMaxChestPerDay(Player().maxRoadChestPerDay);
  initTimeChest = DrawSeconds(INIT_TIME_CHEST, INIT_TIME_CHEST_MAX, kFirstChestSeconds);
  respawnTimeChest = DrawSeconds(RESPAWN_TIME_CHEST, RESPAWN_TIME_CHEST_MAX, kNextChestSeconds);
}

void TrophyManager::RandMaxChestPerDay(int& maxChest) {
  // A new quota starts a new count, and the next chest is timed as a first one again.
  Player().currentRoadChestCollected = 0;
  Player().spawnedFistChestInDay = false;
  const RemoteSettings& settings = *platform().remoteSettings;
  maxChest = Random::Range(settings.GetInt(MIN_ROAD_CHEST, kChestCap),
                           settings.GetInt(MAX_ROAD_CHEST, kChestCap));
}

void TrophyManager::RestChestTimer() {
  chestTimer = resetTimer = 0;
  shouldSpawnChest = isEatChest = isPauseChestTimer = false;
  InitChestController();
}

void TrophyManager::SetValueRun() {
  // Clears the flags but keeps the seconds counted so far and the waits already drawn.
  isPauseChestTimer = shouldSpawnChest = isEatChest = isSpawnedChest = false;
}

void TrophyManager::UpdateChestTimer(float deltatime) {
  // A pause stops both clocks, but the test for a due chest below still runs.
  if (!isPauseChestTimer) {
    chestTimer += deltatime;
    if (isSpawnedChest) resetTimer += deltatime;
    if (isSpawnedChest && resetTimer >= OffsetChestDelay) {
      chestTimer = resetTimer = 0;
      isSpawnedChest = false;
    }
  }
  if (Player().currentRoadChestCollected >= Player().maxRoadChestPerDay) return;
  // Chests fall due 20 seconds ahead of the drawn wait: a wait of 50 is met at 30, and a first
  // wait of 10 at once, since 0 >= -10.
  const bool due = Player().spawnedFistChestInDay
                       ? chestTimer >= respawnTimeChest - OffsetChestDelay && !isEatChest
                       : chestTimer >= initTimeChest - OffsetChestDelay;
  if (due) shouldSpawnChest = !isSpawnedChest;
}

bool TrophyManager::AcceptChest(const ItemConfig& item, int roll) {
  const MainCharacter& runner = *MainCharacter::_this;
  if (runner._isChestReward) return false;
  if (showChestType == ShowChestLogic::LOGIC_OLD) {
    // A spot in the road named by _roadChestDie is accepted whatever the roll.
    return runner._roadChestDie == item._inRoad || roll <= _percentChest;
  }
  if (!shouldSpawnChest) return false;
  // Accepting uses up the timer's permission, so a second spot is refused until UpdateChestTimer
  // grants another.
  isSpawnedChest = Player().spawnedFistChestInDay = true;
  isPauseChestTimer = shouldSpawnChest = false;
  resetTimer = 0;
  return true;
}

// A run holds one chest at most.
void TrophyManager::TakeChest() {
  ++Player().currentRoadChestCollected;
  RestChestTimer();
  // These must follow RestChestTimer, which clears both. isEatChest then keeps later chests from
  // falling due.
  isPauseChestTimer = isEatChest = true;
  for (const auto& trophy : ListTrophy) {
    if (trophy && (!trophy->_items || trophy->Is(ItemConfig::TypeItem::_Chest))) {
      // Chests are hidden but stay listed, so Destroy can still discard them with their road.
      trophy->object()->SetActive(false);
    }
  }
}

}  // namespace lumora
