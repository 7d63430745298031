#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace lumora {
namespace log {
namespace {

std::atomic<Level> filter = Level::Info;
std::atomic<int> errors = 0;

std::map<int, Observer>& Observers() {
  static auto& observers = *new std::map<int, Observer>;  // Static destructors may still log.
  return observers;
}

}  // namespace

void SetFilter(Level lowest) { filter = lowest; }
bool Passes(Level level) { return level >= filter; }
int ErrorCount() { return errors; }

void Write(Level level, std::string_view line) {
  if (!Passes(level)) return;
  if (level == Level::Error) ++errors;
  constexpr const char* kNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "%s: %.*s\n", kNames[int(level)], int(line.size()), line.data());
  for (const auto& [id, observer] : Observers()) observer(level, line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
  if (Passes(level)) Write(level, fmt::vformat(format, args));
}

int AddObserver(Observer observer) {
  static int nextId = 0;
  Observers()[++nextId] = std::move(observer);
  return nextId;
}

void RemoveObserver(int id) { Observers().erase(id); }

}  // namespace log

void FailAssert(const char* condition, const char* file, int line) {
  throw Fault(fmt::format("{}:{}: expected {}", file, line, condition));
}

}  // namespace lumora
