/*
 * Sells one building's steps, which are a range within the single list of unlockProgress flags
 * that a realm's buildings share. Refresh finds the next step and shows its price, a click pays
 * for it, and ActualBuild then sets the flag, plays the effect, reports and has the whole realm
 * refreshed. Refresh must come before a click is acted on, because currentIndexInUnlockList starts
 * at -1.
 */
#include "meta/realms/build_progress.h"

#include "core/resources/res_manager.h"
#include "core/time_manager.h"
#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "engine/ui/image.h"
#include "meta/realms/realm_guide.h"
#include "services/analytics/report_manager.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

using Progress = SaveGame::CultivateBuildProgressInfo;

constexpr int kMostSteps = 4;  // Of one building.
constexpr int kCoinsForGuide = 400;
constexpr float kEffectSeconds = 3;

}  // namespace

CultivateComponent::BuildProgress::BuildProgress(Ref<Object> root, WorldMap theme,
                                                 Ref<Object> building, int buildIndex,
                                                 Ref<CultivateComponent> component)
    : theme(theme),
      component(component),
      buildIndex(buildIndex),
      root(root),
      buttonBuild(root->At<CoolDownButton>("Button")),
      cost(*root) {
  for (int i = 0; i < kMostSteps; ++i) {
    const Ref<Image> pip = root->At<Image>(fmt::format("Progress/Progress{}", i));
    // A building with two steps keeps pips 0 and 1 and hides the other two. Hidden pips stay out
    // of progress, so that its indexes run with the building's own steps.
    const bool used = firstStep() + i <= lastStep();
    pip->object()->SetActive(used);
    if (used) progress.push_back(pip);
    buildingFx.push_back(building->At(fmt::format("fx_effect_qingli_{}", i)));
    buildingFx.back()->SetActive(false);
  }
  buttonBuild->onClick.Add(this, &BuildProgress::BuildClick);
}

int CultivateComponent::BuildProgress::firstStep() const {
  // A building starts right after the one before it ends: if the finishing steps began 1, 5,
  // building 1 would cover steps 2 to 5.
  return buildIndex == 0 ? 0 : Progress::kFinishingSteps[buildIndex - 1] + 1;
}

int CultivateComponent::BuildProgress::lastStep() const {
  return Progress::kFinishingSteps[buildIndex];
}

// The first realm offers its buildings one after another, and the others all at once.
bool CultivateComponent::BuildProgress::IsOnOffer() const {
  const Progress& realm = component->cultivateProgress();
  if (!realm.cleanFinished || realm.unlockProgress.at(lastStep())) return false;
  // The test for building 0 has to come before the last one, since its firstStep() - 1 would be -1
  // and at() would throw.
  return theme != WorldMap::Ice || buildIndex == 0 || realm.unlockProgress.at(firstStep() - 1);
}

void CultivateComponent::BuildProgress::Refresh() {
  root->SetActive(IsOnOffer());
  if (root->activeSelf()) {
    currentIndexInUnlockList = firstStep();
    for (int step = firstStep(); step <= lastStep(); ++step) {
      const bool built = component->cultivateProgress().unlockProgress.at(step);
      // Ends one past the last step built: in a range of 2 to 5 with 2 and 3 built, it is 4. It
      // can't pass lastStep(), because a building whose last step is built is not on offer.
      if (built) currentIndexInUnlockList = step + 1;
      progress[step - firstStep()]->sprite = ResManager::LoadSprite(
          ResManager::AtlasType::MAIN, built ? "icon_jianzao_finished" : "icon_jianzao_unfinished");
    }
    RefreshCountAndSprite();
  }
  // Last, because the guide shows a copy of the control as it is at this moment.
  if (Player().currentCoin() >= kCoinsForGuide) {
    realm_guide::PointAt(TUTORIAL_TYPE::BuildGuide, buttonBuild, root);
  }
}

void CultivateComponent::BuildProgress::RefreshCountAndSprite() {
  cost.Show(CostRowOfStep(currentIndexInUnlockList));
}

void CultivateComponent::BuildProgress::BuildClick() {
  TutorialManager::Instance().EndTargetTutorial();
  if (!IsOnOffer()) return;  // The guide can press a hidden button.
  // The step is built from the callback alone, so nothing is unlocked unless PayRealmCost calls
  // it.
  PayRealmCost(CostRowOfStep(currentIndexInUnlockList), [this] { ActualBuild(); });

  const Progress& firstRealm = SaveGame::_this->GetCultivateItem(ConfigConst::ThemeOrder[0]);
  // Looks at the first realm's first building, whichever realm this control belongs to.
  if (firstRealm.unlockProgress.at(Progress::kFinishingSteps[0])) {
    realm_guide::PointAt(TUTORIAL_TYPE::BuildFirstTemple,
                         component->At<CoolDownButton>("BuildingInfo0/open"));
  }
}

void CultivateComponent::BuildProgress::ActualBuild() {
  // The step counts through the realm and the stage through this building: step 4 of a building
  // that starts at 2 is stage 2, and plays effect 2.
  const int step = currentIndexInUnlockList, stage = step - firstStep();
  component->cultivateProgress().UnlockIndex(step);

  const Ref<Object> effect = buildingFx.at(stage);
  effect->SetActive(true);
  // The lambda holds the effect itself and not this object, so hiding it needs nothing else from
  // here.
  TimeManager::Instance().DelayedRunTimeCheck(
      TimeSpan::FromSeconds(kEffectSeconds), [effect] { effect->SetActive(false); }, true);
  CharacterSoundPlay::Instance().PlaySoundBuildTemple();

  ReportManager& report = ReportManager::Instance();
  const std::string world(EnumName(theme));
  const std::string name = ConfigUtil::GetBuildingNameByBuildIndex(buildIndex);
  const bool finished = step == lastStep();
  // GrowHouse goes out with the last step only, BuildTemple with each step.
  if (finished) {
    report.GrowHouse(world, name, std::to_string(ConfigUtil::GetMaxCompleteBuildingNum()), 0, 1);
  }
  report.BuildTemple(world, name, stage, stage + 1, finished);
  // Comes after UnlockIndex, so that the realm is redrawn with the new step in place.
  component->RefreshSettings();
}

}  // namespace lumora
