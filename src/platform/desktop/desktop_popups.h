// Pop-ups as the desktop's message boxes. The game stands still while one is open.
#pragma once

#include "platform/pending_answers.h"
#include "platform/popups.h"

namespace lumora {

class DesktopPopups : public Popups {
 public:
  void ShowMessage(const std::string& title, const std::string& text) override;
  void ShowDialog(const std::string& title, const std::string& text, const std::string& yes,
                  const std::string& no) override;
  void Update() override { answers_.Deliver(); }

 private:
  PendingAnswers answers_;
};

}  // namespace lumora
