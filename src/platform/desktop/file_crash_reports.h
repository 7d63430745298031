// Crash reports as a local file: the cause and the call stack of the latest crash.
#pragma once

#include <filesystem>

#include "platform/crash_reports.h"

namespace lumora {

class FileCrashReports : public CrashReports {
 public:
  explicit FileCrashReports(std::filesystem::path file) : file_(std::move(file)) {}

  // No service receives the reports, so there is nothing to identify the game to.
  void Init(const std::string& /*appId*/, bool /*debug*/) override {}
  void EnableExceptionHandler() override;

 private:
  std::filesystem::path file_;
};

}  // namespace lumora
