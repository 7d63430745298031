/*
 * Collects log lines as they are written and draws those that match a search. Add receives them
 * from the constructor onward, folds a repeat into the entry before it and drops the oldest entry
 * when the list is full. The level filter acts on the log itself, whereas the search only hides
 * entries that stay stored.
 */
#include "services/debug/console/log_page.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace lumora {
namespace {

constexpr size_t kMostEntries = 500;
constexpr const char* kTypes[] = {"Log", "Warning", "Error"};  // By level, as are the next two.
constexpr const char* kFilterNames[] = {"Everything", "Warnings", "Errors"};
const ImVec4 kColors[] = {{0.85f, 0.88f, 0.92f, 1}, {1, 0.84f, 0.3f, 1}, {1, 0.45f, 0.4f, 1}};

// The boot lets only errors through; this is the way to hear more.
void ChooseFilter() {
  // The lowest level that passes doubles as the index in the list: if only errors pass, 0 and 1
  // are skipped and 2 selects "Errors".
  int lowest = 0;
  while (!log::Passes(log::Level(lowest))) ++lowest;
  ImGui::SetNextItemWidth(ImGui::GetFontSize() * 7);
  if (ImGui::Combo("##Record", &lowest, kFilterNames, std::size(kFilterNames))) {
    log::SetFilter(log::Level(lowest));
  }
}

}  // namespace

// The observer is declared as the last member, so the list is ready before the first line can
// arrive.
LogPage::LogPage() : observer_(log::AddObserver(std::bind_front(&LogPage::Add, this))) {}

void LogPage::Add(log::Level level, std::string_view line) {
  const char* type = kTypes[int(level)];
  // Only the newest entry is compared, so the lines A, A, B, A make three entries.
  if (!entries_.empty() && entries_.back().type == type && entries_.back().message == line) {
    ++entries_.back().count;
    return;
  }
  if (entries_.size() == kMostEntries) entries_.pop_front();
  entries_.push_back({type, std::string(line)});
}

void LogPage::Show() {
  ChooseFilter();
  ImGui::SameLine();
  if (ImGui::Button("Clear")) entries_.clear();
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##Search", "Search", &search_);
  ImGui::BeginChild("Lines");
  ShowLines();
  // Follows new lines only if the view is already at the bottom, so a reader who scrolled up is
  // left in place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void LogPage::ShowLines() const {
  ImGui::PushTextWrapPos();
  for (const ConsoleEntry& entry : entries_) {
    if (entry.message.find(search_) == entry.message.npos) continue;
    // Turns the type back into its level, such as "Warning" into 1. Add stores only types from
    // this table, so the search always finds one.
    const ImVec4 color = kColors[std::ranges::find(kTypes, entry.type) - kTypes];
    const std::string repeats = entry.count > 1 ? fmt::format("  (x{})", entry.count) : "";
    ImGui::TextColored(color, "%s%s", entry.message.c_str(), repeats.c_str());
  }
  ImGui::PopTextWrapPos();
}

}  // namespace lumora
