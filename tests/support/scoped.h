// Things that a test sets up for as long as a variable lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

namespace lumora {

// A virtual device clock, and a time zone given as the TZ variable takes it.
class ScopedClock {
 public:
  explicit ScopedClock(std::string_view utc, const char* zone = "UTC0");
  ~ScopedClock();

  // Sets the wall clock as a player would; no time passes.
  void Set(std::string_view utc);
  void Advance(double seconds) { clock_->Advance(seconds); }

 private:
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  std::optional<std::string> zoneBefore_;
};

// Collects the log's error lines.
class ScopedErrors {
 public:
  ScopedErrors();
  ~ScopedErrors();

  // The lines since the last call, one text.
  std::string Take();

 private:
  int observer_;
  std::string lines_;
};

}  // namespace lumora
