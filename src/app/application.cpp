/*
 * Starts the game on its data folder, runs one platform update and one engine frame for each call
 * of Frame, and quits on destruction. A scripted launch goes without the desktop services and the
 * audio device.
 */
#include "app/application.h"

#include <random>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "platform/data_folder.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/platform.h"

namespace lumora {

Application::Application(const LaunchOptions& options)
    : dataFolder_(std::make_unique<DataFolder>(options.dataDir.empty() ? DataFolder::DefaultPath()
                                                                       : options.dataDir)) {
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  UseDataFolder(platform(), *dataFolder_);
  if (!options.scripted) {
    UseDesktop(platform());
    audio::Reset(AudioOutput::OpenDevice());
    Lifecycle::onPause.Add(nullptr, audio::SetSilent);
  }
  // The seed, the data folder and the platform are settled first, since loading the scene already
  // runs game code.
  LoadScene(options.firstScene);
  OnLaunched()(options);
}

Signal<const LaunchOptions&>& Application::OnLaunched() {
  static Signal<const LaunchOptions&> signal;
  return signal;
}

Application::~Application() {
  // Quit goes first, so its handlers still have the audio output; the data folder, a member,
  // outlives this body.
  Lifecycle::Quit();
  audio::Reset(nullptr);
}

void Application::Frame(double realSeconds) {
  Guarded([&] { platform().Update(float(realSeconds)); });
  RunFrame(realSeconds);
}

}  // namespace lumora
