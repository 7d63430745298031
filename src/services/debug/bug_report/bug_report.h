// What the debug console's bug reporter hands over to be posted, and its forms as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

struct ConsoleEntry {
  std::string Title() const { return type + " : " + message; }
  // The stack trace, the count of an entry that repeated, and a line break.
  std::string Detail() const;

  std::string type;  // "Log", "Warning", "Error", "Assert" or "Exception".
  std::string message;
  std::string stackTrace;
  int count = 1;
};

struct InfoSection {
  // A line "[key, value]" for each pair.
  std::string Lines() const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> pairs;
};

struct BugReport {
  std::string FullText(uint32_t number) const;
  std::string LogText() const;
  std::string SystemInformationJson() const;

  std::string Email;
  std::string UserDescription;
  std::optional<std::vector<ConsoleEntry>> ConsoleLog;
  std::vector<InfoSection> SystemInformation;
  std::string ScreenshotData;  // A PNG.
  bool SubmitLogFile = true;
  bool SubmitScreenShot = true;
  bool SubmitSystemInfo = true;
  std::string ChannelToPost;  // Empty for the default one.
};

}  // namespace lumora
