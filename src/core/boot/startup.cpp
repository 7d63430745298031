// The boot routine: from nothing to loaded tables, save and services, a step a frame, and then on
// to the scene "Game".
#include "core/boot/loading_control.h"
#include "core/event_center.h"
#include "core/net_time.h"
#include "data/config/game_design_param.h"
#include "data/design/game_design.h"
#include "data/save/save_game.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "platform/crash_reports.h"
#include "platform/game_sdk.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/ads/ads_manager_controller.h"
#include "services/analytics/analytics_reporter.h"
#include "services/localization/localized_resources_manager.h"
#include "services/quality/quality_manager.h"

namespace lumora {
namespace {

// While the scene loads, the bar creeps up to where the scene's own controller takes over.
constexpr int kCreepPercent = 2;
constexpr int kCreepLimit = 60;

}  // namespace

class Startup : public Behaviour {
 public:
  void Describe(Fields& f) override { f("shaderCollection", shaderCollection); }

 private:
  void OnStart() override { StartRoutine(Boot()); }

  Routine Boot() {
    const Ref<LoadingControl> loading = LoadingControl::Instance;
    log::Info("ssid {}", platform().sdk->ssid());
    AnalyticsReporter::Instance().Init();
    SetLogLevel();
    loading->InitLoading();
    loading->AddStatePercent(1);
    co_await NextFrame();

    if (!LoadData()) co_return;
    loading->AddStatePercent(10);
    co_await NextFrame();

    InitCrashReporter();
    QualityManager::Instance().Init();
    NetTime::RefreshDateTime();
    WarmUpShader();
    LocalizedResourcesManager::Instance().Initialize();
    loading->AddStatePercent(20);
    do {
      co_await NextFrame();
    } while (!LocalizedResourcesManager::Instance().LoadFinished());

    AdsManagerController::Instance->InitAds();
    loading->UpdateTip();
    loading->AddStatePercent(30);
    co_await NextFrame();

    asyncLoader = LoadSceneAsync("Game");
    while (asyncLoader.running()) {
      if (loading->_percentTarget < kCreepLimit) {
        loading->AddStatePercent(loading->_percentTarget + kCreepPercent);
      }
      co_await NextFrame();
    }
    // A scene that had loaded would have replaced this object.
    loading->ShowFailure("Cannot load the scene \"Game\"");
  }

  // Without the tables the save would be "repaired" against nothing, so the boot ends there.
  static bool LoadData() {
    GameDesign& design = GameDesign::Instance();
    design.SetPathLoad("Design/");
    if (!design.LoadAllData()) {
      LoadingControl::Instance->ShowFailure(design.load_error());
      return false;
    }
    GameDesignParam::Instance->LoadDefalutValue();
    SaveGame::_this->DataLoad();
    EventCenter::Clear();
    return true;
  }

  static void SetLogLevel() { log::SetFilter(log::Level::Error); }

  static void InitCrashReporter() {
    CrashReports& reports = *platform().crashReports;
    reports.Init(platform().settings->String("crashReports.appId"), /*debug=*/false);
    log::Info("The crash reporter is ready");
    reports.EnableExceptionHandler();
  }

  void WarmUpShader() {
    if (!std::exchange(shaderCollection, false)) return log::Info("do not need warmup");
    log::Info("Warm Up Shaders");
    render::WarmUp();
  }

  bool shaderCollection = false;  // Whether the renderer's usual shaders are still to be compiled.
  RoutineHandle asyncLoader;
};

LUMORA_COMPONENT(Startup);

}  // namespace lumora
