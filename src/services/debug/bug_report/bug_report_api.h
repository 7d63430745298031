// Posts bug reports, one at a time and a request after another, without holding up the game.
#pragma once

#include "engine/scene/routine.h"
#include "services/debug/bug_report/bug_report_requests.h"

namespace lumora {

class BugReportApi : public Tracked {
 public:
  explicit BugReportApi(SlackAPISetting setting) : setting_(std::move(setting)) {}

  // Takes the screenshot out of the report. A Fault while another posting runs; any other failure
  // is logged and ends up in `error`.
  void Post(BugReport& report, PostModeSetting::PostModes mode);

  bool busy() const { return busy_; }
  bool completed() const { return completed_; }
  bool succeeded() const { return completed_ && error_.empty(); }
  const std::string& error() const { return error_; }
  // Of the request under way, from 0 to 1.
  float progress() const { return call_ ? call_->progress : 0; }

 private:
  Routine Send(std::vector<HttpRequest> requests);
  void Finish(std::string error);

  const SlackAPISetting setting_;
  std::shared_ptr<const HttpCall> call_;
  bool busy_ = false;
  bool completed_ = false;
  std::string error_;
};

}  // namespace lumora
