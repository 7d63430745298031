/*
 * Binds one stored report to input widgets, then completes it and passes it on for posting. The
 * widgets write straight into report_, so what is typed lasts from frame to frame. Show answers a
 * mode only in the frame in which a send button was pressed; the caller then collects the log and
 * the picture and calls Send. The line below the buttons is read afresh from the posting object's
 * state each time.
 */
#include "services/debug/console/bug_report_page.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/base/files.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "platform/app_version.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace lumora {
namespace {

using PostModes = PostModeSetting::PostModes;

constexpr float kDescriptionLines = 8;

std::filesystem::path EmailFile() { return platform().dataFolder / "bug_reporter_email.txt"; }

std::vector<InfoSection> GatherSystemInformation() {
  const DeviceFacts device = platform().device->facts();
  return {{"Device",
           {{"System", device.system},
            {"Processor", fmt::format("{} MHz", device.processorMHz)},
            {"Memory", fmt::format("{} MB", device.memoryMB)}}},
          {"Display",
           {{"Size", fmt::format("{}x{}", Display::width(), Display::height())},
            {"Quality", std::to_string(render::QualityLevel())}}},
          {"Game",
           {{"Version", std::string(AppVersion())},
            {"Scene", CurrentSceneName()},
            {"Objects", std::to_string(CountSceneObjects())},
            {"Running for", fmt::format("{:.0f} s", Time::realNow())}}}};
}

}  // namespace

BugReportPage::BugReportPage() { report_.Email = ReadFile(EmailFile()).value_or(""); }

std::optional<PostModes> BugReportPage::Show() {
  ImGui::TextUnformatted("What went wrong?");
  ImGui::InputTextMultiline("##Description", &report_.UserDescription,
                            {-1, ImGui::GetFontSize() * kDescriptionLines});
  ImGui::InputText("Your e-mail", &report_.Email);
  ImGui::InputTextWithHint("Channel", "the default one", &report_.ChannelToPost);
  ImGui::Checkbox("Screenshot", &report_.SubmitScreenShot);
  ImGui::SameLine();
  ImGui::Checkbox("Log", &report_.SubmitLogFile);
  ImGui::SameLine();
  ImGui::Checkbox("System information", &report_.SubmitSystemInfo);

  std::optional<PostModes> mode;
  // Disabled buttons never report a press, so while a post is under way the mode stays empty and
  // Send is not asked for again.
  ImGui::BeginDisabled(api_.busy());
  if (ImGui::Button("Send as one text file")) mode = PostModes::TextFile;
  ImGui::SameLine();
  if (ImGui::Button("Send as separate posts")) mode = PostModes::Plane;
  ImGui::EndDisabled();
  ShowOutcome();
  return mode;
}

// The order of the tests matters: a post that is completed but did not succeed counts as failed,
// so success is ruled out first. Where none of the three holds, nothing is drawn.
void BugReportPage::ShowOutcome() const {
  if (api_.busy()) {
    ImGui::ProgressBar(api_.progress());
  } else if (api_.succeeded()) {
    ImGui::TextUnformatted("The report was sent.");
  } else if (api_.completed()) {
    ImGui::TextWrapped("Not sent: %s", api_.error().c_str());
  }
}

void BugReportPage::Send(PostModes mode, std::vector<ConsoleEntry> log, std::string screenshot) {
  // An emptied field is not written, so the address in the file survives and comes back when the
  // page is next made.
  if (!report_.Email.empty()) WriteFile(EmailFile(), report_.Email);
  report_.ConsoleLog = std::move(log);
  // Gathered at sending and not when the page is made, so the scene, object count and running time
  // belong to the moment of the report.
  report_.SystemInformation = GatherSystemInformation();
  report_.ScreenshotData = std::move(screenshot);
  api_.Post(report_, mode);
}

}  // namespace lumora
