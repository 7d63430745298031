/*
 * Swaps the process-wide clock and time zone, or listens to the log, until the destructor undoes
 * it. The wall time is set before the clock is installed, so nothing reads it unset.
 */
#include "support/scoped.h"

#include <cstdlib>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/base/log.h"

namespace lumora {

ScopedClock::ScopedClock(std::string_view utc, const char* zone) {
  if (const char* before = std::getenv("TZ")) zoneBefore_ = before;
  setenv("TZ", zone, 1);
  Set(utc);
  Clock::Install(clock_);
}

ScopedClock::~ScopedClock() {
  Clock::Install(nullptr);
  // No remembered value means that TZ was not set, so it is removed rather than left empty.
  zoneBefore_ ? setenv("TZ", zoneBefore_->c_str(), 1) : unsetenv("TZ");
}

void ScopedClock::Set(std::string_view utc) {
  clock_->SetWallTicks((DateTime::Parse(utc).value() - DateTime::UnixEpoch()).ticks());
}

ScopedErrors::ScopedErrors()
    : observer_(log::AddObserver([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) lines_.append(line).push_back('\n');
      })) {}

ScopedErrors::~ScopedErrors() { log::RemoveObserver(observer_); }

std::string ScopedErrors::Take() { return std::exchange(lines_, {}); }

}  // namespace lumora
