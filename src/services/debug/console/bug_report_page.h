// The console's sheet for writing and sending a bug report.
#pragma once

#include "services/debug/bug_report/bug_report_api.h"

namespace lumora {

class BugReportPage {
 public:
  BugReportPage();

  // Answers the mode of a send button that was pressed.
  std::optional<PostModeSetting::PostModes> Show();
  void Send(PostModeSetting::PostModes mode, std::vector<ConsoleEntry> log, std::string screenshot);

 private:
  void ShowOutcome() const;

  BugReport report_;
  BugReportApi api_{SlackAPISetting::Read()};
};

}  // namespace lumora
