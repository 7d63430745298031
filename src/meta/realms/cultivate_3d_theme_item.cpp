/*
 * Mirrors a realm's saved progress onto the objects of its island and turns touches into two
 * actions, opening the chest and going through the portal. Refresh follows changes in the save,
 * while OnUpdate keeps the chest's countdown going and reads the touches. A tap on the chest leads
 * through OnOpenChest, the video and PlayChestOpening to GiveChestReward. ChestWait and the static
 * treatureCanClick decide between them whether a tap counts.
 */
#include "meta/realms/cultivate_3d_theme_item.h"

#include <utility>

#include "core/time_manager.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_util.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/enum.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/world_text.h"
#include "meta/realms/build_progress.h"
#include "meta/rewards/chest_wait.h"
#include "meta/rewards/open_box.h"
#include "meta/rewards/pending_rewards.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

using Progress = SaveGame::CultivateBuildProgressInfo;

// The order is that of the unlockProgress flags, since Refresh pairs them by index: flag 2 shows
// "main temple/1".
constexpr const char* kStepObjects[Progress::kSteps] = {
    "second temple/1", "second temple/2", "main temple/1", "main temple/2",
    "main temple/3",   "main temple/4",   "portal/1",      "portal/2"};
constexpr float kFullScreenEffectSeconds = 2, kChestOpeningSeconds = 1;
constexpr char kOpenParameter[] = "open";

// The chest's showing is reported under another name than its video.
const VideoOffer kChestButton{"抽奖", "主界面宝箱"};
const VideoOffer kChestOffer{"抽奖", "首页宝箱", 3};
constexpr char kDoublingPosition[] = "首页宝箱翻倍";
constexpr int kDoublingScene = 21;

bool IsLit(WorldMap world) {
  return SaveGame::_this->GetCultivateItem(world).unlockedAll == Progress::kLit;
}

void After(float seconds, std::function<void()> call) {
  TimeManager::Instance().DelayedRunTimeCheck(TimeSpan::FromSeconds(seconds), std::move(call),
                                              true);
}

}  // namespace

CultivateComponent::Cultivate3DThemeItem::Cultivate3DThemeItem(WorldMap theme)
    : theme(theme),
      root(SceneRoot().At("Cultivate3D")->At(EnumName(theme))),
      camera(root->At<Camera>("Main Camera")),
      rocks(root->At("rocks")),
      lightUp(root->At("light")),
      fullScreenEffect(root->At("Main Camera/fx_effect_qingli")),
      treatureBox(root->At("chest")),
      particleOpen(treatureBox->At("fx_effct_dark_baoxiang_open")),
      particleNormal(treatureBox->At("fx_effct_dark_baoxiang_stand")),
      treatureBoxAnimator(root->At<Animator>("chest")),
      coolDownText(treatureBox->At<WorldText>("time")),
      chestButton(kChestButton),
      TreatureBoxLayer(LayerByName("TreatureBoxLayer")),
      PortalLayer(LayerByName("PortalLayer")) {
  for (const char* path : kStepObjects) steps.push_back(root->At(path));
  for (int group = 0; group < BuildProgress::kGroups; ++group) {
    buildingObjects.push_back(root->At(fmt::format("buildinginfo{}", group)));
  }
  // The opening effect has to start switched off, because ShowChestWait takes an active one to
  // mean that the chest is being opened.
  for (Object* hidden : {root, particleOpen, particleNormal, fullScreenEffect}) {
    hidden->SetActive(false);
  }
}

void CultivateComponent::Cultivate3DThemeItem::SetActive(bool active) {
  root->SetActive(active);
  // Ends this showing of the chest, so that it is reported again when the island comes back.
  if (!active) chestButton.Leave();
}

void CultivateComponent::Cultivate3DThemeItem::Refresh() {
  const Progress& progress = SaveGame::_this->GetCultivateItem(theme);
  // The rocks lie there until the realm has been cleaned, which is also when its first building
  // can go on offer.
  rocks->SetActive(!progress.cleanFinished);
  for (int step = 0; step < Progress::kSteps; ++step) {
    steps[step]->SetActive(progress.unlockProgress.at(step));
  }
  lightUp->SetActive(IsLit(theme));
  RefreshChest();
}

void CultivateComponent::Cultivate3DThemeItem::RefreshChest() {
  // The chest depends on the Ice realm being lit, even on the islands of other realms.
  treatureBox->SetActive(IsLit(WorldMap::Ice));
  // A showing of the realm refreshes it more than once.
  chestButton.Draw(treatureBox->activeSelf());
  if (!treatureBox->activeSelf()) return;
  // The reset goes first, so that the wait shown next is already that of the new day.
  ChestWait::ResetIfNewDay();
  ShowChestWait();
}

void CultivateComponent::Cultivate3DThemeItem::ShowChestWait() {
  const TimeSpan coolDownTime = ChestWait::Remaining();
  // A wait of zero or less means that the chest is ready.
  treatureCanClick = coolDownTime <= TimeSpan();
  particleNormal->SetActive(treatureCanClick);
  // The time is also kept hidden during the opening, although the next wait is already running by
  // then.
  coolDownText->object()->SetActive(!treatureCanClick && !particleOpen->activeSelf());
  if (!treatureCanClick) coolDownText->text = ConfigUtil::GetTimeFormat(coolDownTime);
}

void CultivateComponent::Cultivate3DThemeItem::OnUpdate() {
  // Goes first, so that a touch in the same update is judged by the present wait.
  ShowChestWait();
  TouchInput();
}

void CultivateComponent::Cultivate3DThemeItem::TouchInput() {
  if (input::Touches().empty()) return;
  const Touch& touch = input::Touches().front();
  // Only the start of a touch counts, so a finger held down acts once. Touches that steer or that
  // land on the interface are left to others.
  if (touch.phase != TouchPhase::Began || touch.steering || ui::IsOverUi(touch)) return;
  // The mask has one bit for each layer: layers 8 and 9 would give 256 + 512 = 768. Objects on
  // other layers are neither hit nor in the way.
  const auto hit = physics::Raycast(camera->ScreenPointToRay(touch.position), INFINITY,
                                    1u << PortalLayer | 1u << TreatureBoxLayer);
  if (!hit) return;
  if (hit->collider->object()->layer() == TreatureBoxLayer) {
    OnOpenChest();
  } else {
    // The mask lets through just two layers, so what is not the chest is the portal.
    OpenChangeThemeWindow();
  }
}

void CultivateComponent::Cultivate3DThemeItem::OnOpenChest() {
  if (!Player().FinishTutorialLevel || !treatureCanClick) return;
  ChestWait::Start();  // Whatever becomes of the video.
  // Cleared at once, so that another tap can't start a second video before ShowChestWait next
  // works it out.
  treatureCanClick = false;
  kChestOffer.Accept({.onComplete = [this] { PlayChestOpening(); }});
}

void CultivateComponent::Cultivate3DThemeItem::PlayChestOpening() {
  // Switched on before ShowChestWait, which would otherwise put the time over the opening chest.
  particleOpen->SetActive(true);
  treatureBoxAnimator->SetBool(kOpenParameter, true);
  ShowChestWait();
  // The reward comes a second later, to leave the opening time to play.
  After(kChestOpeningSeconds, pending_rewards::Owe([this] { GiveChestReward(); }));
}

void CultivateComponent::Cultivate3DThemeItem::GiveChestReward() {
  // Set no earlier than this, because the end of the chest's own video clears it.
  ReportManager::Instance().boxType = kDoublingPosition;
  ReportManager::Instance().boxRitScene = kDoublingScene;
  // The chest closes only when this callback runs. The effect goes off before ShowChestWait, which
  // can then show the time again.
  OpenBox::GetRewardChest(kChestOffer.position, [this] {
    treatureBoxAnimator->SetBool(kOpenParameter, false);
    particleOpen->SetActive(false);
    ShowChestWait();
  });
}

bool CultivateComponent::Cultivate3DThemeItem::IsPortalOpen() const {
  // The Ice realm has to be lit before its portal opens; the portals of the others need no more
  // than the finished tutorial level.
  return Player().FinishTutorialLevel && (theme != WorldMap::Ice || IsLit(theme));
}

void CultivateComponent::Cultivate3DThemeItem::OpenChangeThemeWindow() {
  // The ray hits a closed portal as well, so the tap is dropped here.
  if (!IsPortalOpen()) return;
  UIManager::Instance().OpenWindow(UIWindowType::World);
  UIManager::Instance().CloseUIPanel(UIPanelType::Menu);
  UIManager::Instance().CloseUIPanel(UIPanelType::CoinStar);
}

void CultivateComponent::Cultivate3DThemeItem::PlayFullScreenEffect() {
  // Switching it off first restarts the effect if it is still on from an earlier call.
  fullScreenEffect->SetActive(false);
  fullScreenEffect->SetActive(true);
  After(kFullScreenEffectSeconds, [this] { fullScreenEffect->SetActive(false); });
}

}  // namespace lumora
