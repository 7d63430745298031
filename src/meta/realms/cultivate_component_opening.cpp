// The opening of a first launch: the first realm stands whole until the meteors ruin it.
#include "core/event_center.h"
#include "core/time_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "meta/realms/build_progress.h"
#include "meta/realms/building_info.h"
#include "meta/realms/cultivate_3d_theme_item.h"
#include "meta/realms/cultivate_component.h"

namespace lumora {
namespace {

// The animators, the particles and the wait in WaitForAnimEnd all use this value, so changing it
// keeps them in step.
constexpr float kOpeningSpeed = 2;
constexpr char kLightState[] = "LightBrighten", kCameraState[] = "CameraMove";
constexpr int kWelcomeCoins = 300;

void Play(Animator& animator, std::string_view state) {
  animator.SetEnabled(true);
  animator.speed = kOpeningSpeed;
  animator.Restart(state);
}

}  // namespace

// Called from OnInit for the first realm alone. Both animators and the effect are switched off, so
// they stay still until ShowOpenAnim starts them.
void CultivateComponent::InitOpening() {
  const Ref<Object> scene = theme3D->GetRootTransform();
  lightAnim = scene->At<Animator>("Directional Light");
  cameraAnim = scene->At<Animator>("Main Camera");
  openAnimEffect = scene->At("fx_effect_yunshi");
  lightAnim->SetEnabled(false);
  cameraAnim->SetEnabled(false);
  openAnimEffect->SetActive(false);
}

void CultivateComponent::ShowOpenAnim() {
  for (const auto& group : buildProgressItems) group->GetRoot()->SetActive(false);
  for (const auto& building : buildingInfo) building->root->SetActive(false);
  btClean->object()->SetActive(false);
  // A realm that never ran InitOpening has no effect to play and stops here, with its controls
  // hidden.
  if (!openAnimEffect) return;

  // The speed is set while the effect is still off, so the particles have it from their first
  // moment.
  for (ParticleSystem* particles : openAnimEffect->GetAllInChildren<ParticleSystem>(true)) {
    particles->simulationSpeed = kOpeningSpeed;
  }
  openAnimEffect->SetActive(true);
  Play(*lightAnim, kLightState);
  Play(*cameraAnim, kCameraState);
  TimeManager::Instance().StartCoroutine(WaitForAnimEnd());
}

Routine CultivateComponent::WaitForAnimEnd() {
  // Played at speed 2, a clip of 6 seconds is over after 3. Without the division the realm would
  // fall into ruin 3 seconds late.
  co_await Seconds(lightAnim->ClipLength(kLightState) / kOpeningSpeed);
  UIManager::Instance().OpenWindow(UIWindowType::Main);
  UIManager::Instance().OpenUIPanel(UIPanelType::CoinStar);
  UIManager::Instance().OpenUIPanel(UIPanelType::Menu);
  openAnimEffect->SetActive(false);

  // Puts the realm into its ruined state: no step built, nothing lit and both slots locked. The
  // slots need kLocked so that RefreshBuildingInfo can open them later, when their finishing steps
  // are built.
  auto& progress = cultivateProgress();
  progress.unlockProgress.assign(progress.kSteps, false);
  progress.unlockedAll = progress.kUnfinished;
  for (const int slot : {build0Index, build1Index}) {
    Player().cultivate.workingInfoList.at(slot).level = BuildingInfo::kLocked;
  }
  // Set before the broadcast, because the panel's OnThemeChange starts the GiveCoin hint only if
  // this flag is on. The progress above also has to be written by then, as the same event redraws
  // the realm from it.
  Player().FinishTutorialLevel = true;
  EventCenter::BroadCast(EventTypes::CultivateThemeChange);
  // The gift goes with the opening, which ends once, and not with its hint, which a quit repeats.
  Player().SetCurrentCoin(Player().currentCoin() + kWelcomeCoins);
}

}  // namespace lumora
