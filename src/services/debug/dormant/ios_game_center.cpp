/*
 * Guards a social service behind a remembered login state. IsAuthenticated asks the service and
 * records a success, and the calls that show or report something go by that record without asking
 * again.
 */
#include "services/debug/dormant/ios_game_center.h"

namespace lumora {

LUMORA_COMPONENT(IOSGameCenter);
LUMORA_COMPONENT(IOSIcloud);

void IOSGameCenter::SignInManual(std::function<void(bool)>) {
  log::Info("<==# GameCenter #==> SignInManual");
}

bool IOSGameCenter::IsAuthenticated() {
  // Nothing here sets the state back, so a recorded login lasts even if the service later says
  // otherwise.
  if (service->IsLocalUserAuthenticated()) loginStatus = enumLoginStatus::Loged;
  return IsLoged();
}

void IOSGameCenter::ShowAchivementBoard() {
  IsLoged() ? service->ShowAchievements() : log::Info("loginStatus = {}", EnumName(loginStatus));
}

void IOSGameCenter::ReportScore(int64_t score, const std::string& leaderBoardID) {
  if (!IsLoged()) return;
  service->ReportScore(score, leaderBoardID, [=](bool success) {
    log::Info("{}Report score {} to leaderboard {}", success ? "" : "FAIL : ", score,
              leaderBoardID);
  });
}

void IOSGameCenter::ReportAchivement(const std::string& achivementId, int index, double progress,
                                     AchievementAnswer onComplete) {
  const auto answer = [=](bool success) {
    if (onComplete) onComplete(success, achivementId, index, progress);
  };
  // Without a login the caller still gets its answer, a failure given at once; ReportScore just
  // returns.
  IsLoged() ? service->ReportProgress(achivementId, progress, answer) : answer(false);
}

}  // namespace lumora
