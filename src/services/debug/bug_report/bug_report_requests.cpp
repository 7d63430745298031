/*
 * Turns a bug report into a list of HTTP requests without sending any. Composer builds them along
 * two routes: form uploads, which need the token and the API root, and JSON messages, which need
 * only the webhook's address. The mode and the contents of the report decide which requests are
 * made. The caller sends them in list order and stops at the first failure, so the description
 * comes first.
 */
#include "services/debug/bug_report/bug_report_requests.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace lumora {
namespace {

// Appended to the API root as it stands, so the root should not end in a slash.
constexpr char kUploadPath[] = "/files.upload";
constexpr char kSystemColor[] = "#000000";
constexpr char kErrorColor[] = "#FF0000";
constexpr char kWarningColor[] = "#FFD700";
constexpr char kLogColor[] = "#708090";

// Each of these keys serves twice: Read looks the setting up by it, and Required names it in the
// Fault.
constexpr char kTokenKey[] = "bugReports.token";
constexpr char kWebHookKey[] = "bugReports.webhookUrl";
constexpr char kApiRootKey[] = "bugReports.apiRoot";

// Checks a setting only when a request needs it, so a posting that uses the webhook alone works
// without a token. The Fault comes while the list is being built, before anything is sent. The
// result refers to the argument, which must outlive it.
const std::string& Required(const std::string& value, std::string_view key) {
  if (value.empty()) throw Fault(fmt::format("{} is not set in settings.json", key));
  return value;
}

const char* ColorOf(const ConsoleEntry& entry) {
  if (entry.type == "Assert" || entry.type == "Exception" || entry.type == "Error")
    return kErrorColor;
  // A type that is not listed gets the colour of a plain log entry.
  return entry.type == "Warning" ? kWarningColor : kLogColor;
}

Json Attachment(const char* color, const std::string& title, const std::string& text) {
  return Json::Object({{"color", color}, {"title", title}, {"text", text}});
}

// Holds references to the report and the setting, so it must not outlive them. BugReportRequests
// uses it only within its own call.
struct Composer {
  HttpRequest Upload(const HttpFields& own, const std::vector<HttpFile>& files) const {
    // These two fields go with every upload; the fields of the particular upload follow them.
    HttpFields fields{
        {"token", Required(setting.AccessToken, kTokenKey)},
        {"channels", report.ChannelToPost.empty() ? setting.Channels : report.ChannelToPost}};
    fields.insert(fields.end(), own.begin(), own.end());
    return HttpRequest::PostForm(Required(setting.ApiRoot, kApiRootKey) + kUploadPath, fields,
                                 files);
  }

  // An upload that also carries the poster's name and a comment, which the full text does without.
  HttpRequest SignedUpload(const std::string& title, const std::string& comment,
                           const std::vector<HttpFile>& files) const {
    return Upload(
        {{"username", setting.PosterName}, {"title", title}, {"initial_comment", comment}}, files);
  }

  HttpRequest Message(const Json& message) const {
    const std::string text = message.Dump();
    HttpRequest request = HttpRequest::PostJson(Required(setting.WebHookUrl, kWebHookKey), text);
    request.headers.emplace_back("Method", "POST");
    request.headers.emplace_back("data", text);
    return request;
  }

  // The number is the same throughout one report, so its postings can be matched up: 42 gives
  // "ScreenShot (42)".
  std::string Numbered(std::string_view title) const {
    return fmt::format("{} ({})", title, number);
  }

  HttpRequest SignedMessage(std::string_view title, Json attachments) const {
    return Message(Json::Object({{"username", setting.PosterName},
                                 {"text", Numbered(title)},
                                 {"attachments", std::move(attachments)}}));
  }

  HttpRequest ScreenshotUpload() const {
    // With the screenshot switched off the description is still posted, under a plain title and
    // with no file.
    if (!report.SubmitScreenShot) return SignedUpload("Bug Report", report.UserDescription, {});
    const std::string title = Numbered("ScreenShot");
    return SignedUpload(title, report.UserDescription,
                        {{"file", title + ".png", "image/png", report.ScreenshotData}});
  }

  HttpRequest FullTextUpload() const {
    const std::string title = Numbered("BugReport");
    // For number 42 the file is "BugReport (42).txt", and its text opens with "BugReport<42>".
    return Upload({{"title", title}}, {{"file", title + ".txt", "text", report.FullText(number)}});
  }

  HttpRequest SystemInformation() const {
    // The webhook reaches the default channel only.
    if (report.ChannelToPost != setting.Channels) {
      const std::string title = std::to_string(number);
      return SignedUpload(
          title, "System Info File",
          {{"file", title + "SystemInfo.json", "json file/json", report.SystemInformationJson()}});
    }
    Json sections = Json::Array();
    for (const InfoSection& section : report.SystemInformation) {
      // One attachment for each section, in the report's order.
      sections.Add(Attachment(kSystemColor, section.name, section.Lines()));
    }
    return SignedMessage("SystemInfo", std::move(sections));
  }

  HttpRequest ConsoleUpload() const {
    const std::string title = std::to_string(number);
    return SignedUpload(title, "Log Console File",
                        {{"file", title + "LogFile.txt", "Text/txt", report.LogText()}});
  }

  HttpRequest ConsoleMessage() const {
    Json entries = Json::Array();
    // A report without a log is treated as one with no entries, which gives an empty list of
    // attachments.
    for (const ConsoleEntry& entry : report.ConsoleLog.value_or(std::vector<ConsoleEntry>())) {
      entries.Add(Attachment(ColorOf(entry), entry.Title(), entry.Detail()));
    }
    return SignedMessage("Console", std::move(entries));
  }

  std::vector<HttpRequest> Plain() const {
    // The description goes out either way: as a webhook message when there is no image data,
    // otherwise as the comment of an upload.
    std::vector<HttpRequest> requests{
        report.ScreenshotData.empty() ? Message(Json::Object({{"text", report.UserDescription}}))
                                      : ScreenshotUpload()};
    if (report.SubmitSystemInfo) requests.push_back(SystemInformation());
    if (!report.ConsoleLog) {
      requests.push_back(ConsoleMessage());
    } else if (report.SubmitLogFile) {
      requests.push_back(ConsoleUpload());
    }
    return requests;
  }

  const BugReport& report;
  const SlackAPISetting& setting;
  uint32_t number;
};

}  // namespace

// The channel and the poster's name have defaults. The other three are read without one, and
// Required rejects them if they are empty when needed.
SlackAPISetting SlackAPISetting::Read() {
  const Settings& settings = *platform().settings;
  return {.AccessToken = settings.String(kTokenKey),
          .Channels = settings.String("bugReports.channel", "#bugreport"),
          .WebHookUrl = settings.String(kWebHookKey),
          .ApiRoot = settings.String(kApiRootKey),
          .PosterName = settings.String("bugReports.posterName", "Lumora")};
}

// The plain mode adapts its list to the report's contents and switches. Any other mode gives
// exactly two uploads, so it needs the token and the API root but never the webhook.
std::vector<HttpRequest> BugReportRequests(const BugReport& report, PostModeSetting::PostModes mode,
                                           const SlackAPISetting& setting, uint32_t number) {
  const Composer composer{report, setting, number};
  if (mode == PostModeSetting::PostModes::Plane) return composer.Plain();
  return {composer.ScreenshotUpload(), composer.FullTextUpload()};
}

}  // namespace lumora
