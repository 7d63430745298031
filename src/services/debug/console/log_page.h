// The console's page of recent log lines. It collects them from its making, shown or not.
#pragma once

#include <deque>

#include "engine/base/log.h"
#include "services/debug/bug_report/bug_report.h"

namespace lumora {

class LogPage {
 public:
  LogPage();
  LogPage(const LogPage&) = delete;
  ~LogPage() { log::RemoveObserver(observer_); }

  void Show();
  // Oldest first; a line that repeats is one entry.
  std::vector<ConsoleEntry> entries() const { return {entries_.begin(), entries_.end()}; }

 private:
  void Add(log::Level level, std::string_view line);
  void ShowLines() const;

  std::deque<ConsoleEntry> entries_;
  std::string search_;
  int observer_;
};

}  // namespace lumora
