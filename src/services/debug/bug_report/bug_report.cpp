/*
 * Renders one report in several forms: plain text for the log, JSON for the system information,
 * and a full text that joins all the written parts. The larger forms are built from the Title,
 * Detail and Lines of the smaller types, so a change to those shows up in each of them.
 */
#include "services/debug/bug_report/bug_report.h"

#include <fmt/format.h>

#include "engine/base/json.h"

namespace lumora {

std::string ConsoleEntry::Detail() const {
  // The count follows the trace directly: "Run()\n" seen 3 times gives "Run()\n3\n". A single
  // entry shows no count.
  return stackTrace + (count > 1 ? std::to_string(count) : "") + '\n';
}

std::string InfoSection::Lines() const {
  std::string lines;
  for (const auto& [key, value] : pairs) lines += fmt::format("[{}, {}]\n", key, value);
  return lines;
}

std::string BugReport::LogText() const {
  std::string text;
  // A missing log and an empty one both give empty text.
  if (!ConsoleLog) return text;
  for (const ConsoleEntry& entry : *ConsoleLog) {
    text += fmt::format("- {}\n{}", entry.Title(), entry.Detail());
  }
  return text;
}

std::string BugReport::SystemInformationJson() const {
  Json sections = Json::Object();
  for (const InfoSection& section : SystemInformation) {
    Json pairs = Json::Object();
    for (const auto& [key, value] : section.pairs) pairs.Set(key, value);
    sections.Set(section.name, std::move(pairs));
  }
  return sections.Dump();
}

std::string BugReport::FullText(uint32_t number) const {
  std::string sections;
  for (const InfoSection& section : SystemInformation) {
    // Lines ends each pair with a break, so the extra one leaves a blank line after a section that
    // has pairs.
    sections += fmt::format("■{}\n{}\n", section.name, section.Lines());
  }
  return fmt::format(
      "BugReport<{}>\n\nEmail : {}\n\n\n"
      "--------------Description-------------------\n{}\n\n\n"
      "--------------SystemInfo-------------------\n{}\n\n"
      "--------------Console-------------------\n{}\n\n",
      number, Email, UserDescription, sections, LogText());
}

}  // namespace lumora
