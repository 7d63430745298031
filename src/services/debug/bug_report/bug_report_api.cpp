#include "services/debug/bug_report/bug_report_api.h"

#include <random>

#include "engine/base/log.h"
#include "platform/platform.h"

namespace lumora {
namespace {

// Empty when the request went through.
std::string ErrorOf(const HttpResponse& response) {
  if (response.ok()) return "";
  if (!response.error.empty()) return response.error;
  if (response.status == 0) return "Completion State Unknown";
  return response.body.empty() ? response.Problem() : response.body;
}

void Conceal(std::string& text, const std::string& secret) {
  if (secret.empty()) return;
  constexpr std::string_view kMask = "***";
  for (size_t at = 0; (at = text.find(secret, at)) != text.npos; at += kMask.size()) {
    text.replace(at, secret.size(), kMask);
  }
}

// The secret of a webhook is the last part of its address.
std::string LastPart(const std::string& url) { return url.substr(url.rfind('/') + 1); }

}  // namespace

void BugReportApi::Post(BugReport& report, PostModeSetting::PostModes mode) {
  if (busy_) throw Fault("BugReportApi is already sending a bug report");
  busy_ = true;
  completed_ = false;
  error_.clear();
  try {
    // Not the game's random source: reporting a run must not change it.
    RunRoutine(this, Send(BugReportRequests(report, mode, setting_, std::random_device()())));
  } catch (const std::exception& fault) {
    Finish(fault.what());
  }
  report.ScreenshotData.clear();
}

Routine BugReportApi::Send(std::vector<HttpRequest> requests) {
  std::string error;
  for (size_t i = 0; i < requests.size() && error.empty(); ++i) {
    call_ = platform().http->Send(std::move(requests[i]));
    while (!call_->done) co_await NextFrame();
    error = ErrorOf(call_->response);
  }
  // A refusal may quote what it was sent.
  Conceal(error, setting_.AccessToken);
  Conceal(error, LastPart(setting_.WebHookUrl));
  Finish(std::move(error));
}

void BugReportApi::Finish(std::string error) {
  error_ = std::move(error);
  call_.reset();
  completed_ = true;
  busy_ = false;
  if (!error_.empty()) log::Error("Bug Reporter Error: {}", error_);
}

}  // namespace lumora
