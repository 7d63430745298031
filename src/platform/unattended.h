// Services for a game that nobody is watching: they show nothing and answer the same everywhere.
#pragma once

#include "platform/crash_reports.h"
#include "platform/device.h"
#include "platform/pending_answers.h"
#include "platform/popups.h"

namespace lumora {

// A fast machine on a network. It remembers what it was asked to do instead of doing it.
class UnattendedDevice : public Device {
 public:
  DeviceFacts facts() const override { return pretendedFacts; }
  bool IsNetworkReachable() const override { return reachable; }
  void Vibrate() override { ++vibrations; }
  void OpenWebPage(const std::string& url) override { lastWebPage = url; }

  DeviceFacts pretendedFacts{3200, 8192, 35, 3, "Unattended"};
  bool reachable = true;
  int vibrations = 0;
  std::string lastWebPage;
};

// Every box is closed unanswered.
class UnattendedPopups : public Popups {
 public:
  void ShowMessage(const std::string&, const std::string&) override {
    answers_.Add([this] { messageClosed(PopupResult::Closed); });
  }
  void ShowDialog(const std::string&, const std::string&, const std::string&,
                  const std::string&) override {
    answers_.Add([this] { dialogClosed(PopupResult::Closed); });
  }
  void Update() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
};

class NoCrashReports : public CrashReports {
 public:
  void Init(const std::string&, bool) override {}
  void EnableExceptionHandler() override {}
};

}  // namespace lumora
