/*
 * Tracks the build steps of a realm and the daily videos of a job, and lists the fields that JSON
 * carries. Marking a step can turn the whole realm to all built, while watching a video both uses
 * up the day's limit and finishes the job.
 */
#include "data/save/realm_records.h"

#include "core/net_time.h"
#include "engine/base/json_record.h"

namespace lumora {

void SaveGame::CultivateBuildProgressInfo::UnlockIndex(int index) {
  unlockProgress.at(index) = true;
  const bool finishesBuilding = std::ranges::count(kFinishingSteps, index) > 0;
  const bool allBuilt = std::ranges::count(unlockProgress, false) == 0;
  // The last missing step moves this on only if it is 1, 5 or 7; a realm already at kLit stays
  // there.
  if (finishesBuilding && allBuilt && unlockedAll == kUnfinished) unlockedAll = kAllBuilt;
}

void SaveGame::CultivateBuildProgressInfo::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, unlockProgress, cleanFinished, unlockedAll);
}

bool SaveGame::CultivateWorkingInfo::CanWatchAd(int maxCount) const {
  return !NetTime::IsToday(lastAdTime) || adCount < maxCount;
}

void SaveGame::CultivateWorkingInfo::WatchAd() {
  // Reads lastAdTime before the next line overwrites it: on a new day a count of 5 becomes 1, not
  // 6.
  adCount = NetTime::IsToday(lastAdTime) ? adCount + 1 : 1;
  lastAdTime = NetTime::NowCurrentTimeZone();
  status = kFinished;
}

void SaveGame::CultivateWorkingInfo::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, level, status, endTime, characterId, adCount, lastAdTime);
}

void SaveGame::Cultivate::Members(JsonMembers& m) {
  LUMORA_JSON_MEMBERS(m, progressInfoList, workingInfoList);
}

}  // namespace lumora
