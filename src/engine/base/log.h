// The log: lines on standard error behind a filter, and the faults that end up in it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumora {

// Something that should not happen. It unwinds to the frame loop, which logs it and carries on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace log {

enum class Level { Info, Warning, Error };

// Lines below `lowest` are dropped.
void SetFilter(Level lowest);
bool Passes(Level level);
void Write(Level level, std::string_view line);
int ErrorCount();

// Observers see every line that passes the filter. Main thread only.
using Observer = std::function<void(Level, std::string_view)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace log

// Runs game code so that a fault in it costs only that call.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& fault) {
    log::Write(log::Level::Error, fault.what());
  }
}

[[noreturn]] void FailAssert(const char* condition, const char* file, int line);

// States an invariant; a broken one is a Fault.
#define LUMORA_ASSERT(condition) \
  ((condition) ? void() : ::lumora::FailAssert(#condition, __FILE__, __LINE__))

}  // namespace lumora
