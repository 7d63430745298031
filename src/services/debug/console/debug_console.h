// The developer's console: the log, the debug options and the bug reporter, in a window over the
// game that F1 opens and closes. A program that links it gets it, unless it runs under a script.
#pragma once

#include "engine/scene/behaviour.h"
#include "services/debug/console/bug_report_page.h"
#include "services/debug/console/log_page.h"
#include "services/debug/console/options_page.h"
#include "services/debug/console/tool_canvas.h"

namespace lumora {

class DebugConsole : public Behaviour {
 public:
  // Makes the console, closed, on an object that outlives every scene.
  static void Install();

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  bool Intercept(const input::DeskEvent& event);
  void SetOpen(bool open);
  std::optional<PostModeSetting::PostModes> ShowWindow();
  std::string PictureOfGame();

  std::unique_ptr<ToolCanvas> canvas_;  // Made at the first opening, as its font takes a while.
  LogPage log_;
  OptionsPage options_;
  BugReportPage bugReport_;
  bool open_ = false;
  int overlay_ = 0;
};

}  // namespace lumora
