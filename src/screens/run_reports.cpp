/*
 * Sends one end-of-play report for each mode, reading the run's figures and the save at the moment
 * of the call. Call them before either is reset or moved on.
 */
#include "screens/run_reports.h"

#include "core/data_center.h"
#include "data/save/player_record.h"
#include "services/analytics/report_manager.h"

namespace lumora {

// The save counts from 0, so a stored 4 gives 5. Once the save advances, this names the next
// level.
int CurrentLevelNumber() { return Player()._current_level_mode_lvl + 1; }

void ReportLevelEnd(std::string_view result) {
  const DataCenter& run = DataCenter::Instance();
  ReportManager::Instance().EndPlay(kLevelModeName, CurrentLevelNumber(), kLevelModeName, result,
                                    int(run.EndlessCurrentCoin()), -1,
                                    run.CurrentStarData.GetTotalNum());
}

void ReportEndlessEnd(std::string_view result) {
  const DataCenter& run = DataCenter::Instance();
  ReportManager& report = ReportManager::Instance();
  // Truncated once, so that both reports below carry the same score.
  const int score = int(run.CurrentEndlessScore());
  report.EndPlay(kEndlessModeName, 0, kEndlessModeName, result, int(run.EndlessCurrentCoin()),
                 score, -1, report.GetCurrentItems());
  report.Combo(kEndlessModeName, score);
}

void ReportHuntEnd(std::string_view result) {
  ReportManager::Instance().EndPlay(kHuntModeName, -1, kHuntModeName, result, -1, -1, -1);
}

}  // namespace lumora
