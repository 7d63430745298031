// Keeps a record of how the process died, should it crash.
#pragma once

#include <string>

namespace lumora {

class CrashReports {
 public:
  virtual ~CrashReports() = default;

  virtual void Init(const std::string& appId, bool debug) = 0;
  // From here on an uncaught exception or a fatal signal leaves a report.
  virtual void EnableExceptionHandler() = 0;
};

}  // namespace lumora
