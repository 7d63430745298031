// The game in a window.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "engine/base/log.h"
#include "engine/frame_pacer.h"
#include "engine/input/window_events.h"
#include "engine/render/display.h"
#include "engine/render/render.h"
#include "engine/scene/lifecycle.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace lumora {
namespace {

constexpr const char* kTitle = "云端行客";

// The Application is local to this function, so its destructor raises the quit notice before main
// closes the display, even when an exception leaves the loop.
void Play(const LaunchOptions& options) {
  Application application(options);
  FramePacer pacer;
  while (!Lifecycle::quitRequested()) {
    pacer.Sleep();
    input::PumpEvents();
    // A paused game still sleeps and pumps events, so a quit request ends the loop, but no frame
    // is run and nothing is drawn.
    if (Lifecycle::paused()) {
      platform().notifications->Update();
      continue;
    }
    application.Frame(pacer.TakeElapsed());
    Guarded(render::DrawFrame);
  }
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  using namespace lumora;
  LaunchOptions options;
  std::pair size{540, 960};
  CLI::App cli("Lumora: a run along roads afloat in the sky.");
  cli.add_option("--data-dir", options.dataDir, "Keep the save and the settings in this folder");
  // The delimiter splits one argument in two: 540x960 gives a width of 540 and a height of 960,
  // each checked against the range.
  cli.add_option("--size", size, "The window, as 540x960")
      ->delimiter('x')
      ->check(CLI::Range(16, 8192));
  // The empty group keeps this option out of the help text.
  cli.add_option("--scene", options.firstScene)->group("");
  CLI11_PARSE(cli, argc, argv);

  try {
    Display::OpenWindow(kTitle, size.first, size.second);
    Play(options);
  } catch (const std::exception& fault) {
    std::cerr << "lumora: " << fault.what() << '\n';
    Lifecycle::RequestQuit(1);
  }
  Display::Close();
  return Lifecycle::exitCode();
}
