// The event log as a local file with a line of JSON for each event.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/event_log.h"

namespace lumora {

// A file that reaches `maxBytes` takes the place of the one before it, as "<name>.1". Without a
// file, events are dropped.
class FileEventLog : public EventLog {
 public:
  static constexpr uintmax_t kDefaultMaxBytes = 4 << 20;

  explicit FileEventLog(std::filesystem::path file = {}, uintmax_t maxBytes = kDefaultMaxBytes);

  void Send(std::string_view name, std::string_view json) override;

 private:
  void Open();
  void Rotate();

  std::filesystem::path file_;
  uintmax_t maxBytes_;
  uintmax_t bytes_ = 0;
  std::ofstream stream_;
};

}  // namespace lumora
