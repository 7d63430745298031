// The requests that carry one bug report to the team's chat service.
#pragma once

#include "platform/http_client.h"
#include "services/debug/bug_report/bug_report.h"

namespace lumora {

struct PostModeSetting {
  // Several short posts, or a picture and one text file.
  enum class PostModes { Plane, TextFile };

  static inline PostModes PostMode = PostModes::Plane;
};

// From the group "bugReports" of settings.json.
struct SlackAPISetting {
  static SlackAPISetting Read();

  std::string AccessToken;  // A secret, as is the webhook's address: never show or log them.
  std::string Channels;
  std::string WebHookUrl;
  std::string ApiRoot;
  std::string PosterName;
};

// In the order of sending. A setting that one of them needs and that is empty is a Fault.
std::vector<HttpRequest> BugReportRequests(const BugReport& report, PostModeSetting::PostModes mode,
                                           const SlackAPISetting& setting, uint32_t number);

}  // namespace lumora
