#include "app/application.h"

#include <random>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "platform/data_folder.h"

namespace lumora {

Application::Application(const LaunchOptions& options)
    : dataFolder_(std::make_unique<DataFolder>(options.dataDir.empty() ? DataFolder::DefaultPath()
                                                                       : options.dataDir)) {
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  LoadScene(options.firstScene);
}

Application::~Application() { Lifecycle::Quit(); }

void Application::Frame(double realSeconds) { RunFrame(realSeconds); }

}  // namespace lumora
