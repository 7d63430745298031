/*
 * Ties one realm's buttons, step groups and two building panels to its 3D scene and its saved
 * progress. OnInit has to run first, because it creates the scene object and the lists that the
 * other methods go through unchecked. OnEnable shows and redraws the realm if it is the player's
 * current one and hides it otherwise. A click on a paid button hands a callback to PayRealmCost;
 * the callback writes the save and then calls RefreshSettings, which draws scene and controls
 * again from what was written.
 */
#include "meta/realms/cultivate_component.h"

#include "core/event_center.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "meta/realms/build_progress.h"
#include "meta/realms/building_info.h"
#include "meta/realms/cultivate_3d_theme_item.h"
#include "meta/realms/realm_guide.h"
#include "services/analytics/report_manager.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using realm_guide::IsDone;
using Progress = SaveGame::CultivateBuildProgressInfo;

constexpr int kSlotsPerRealm = 2;

}  // namespace

// Both are defined here because the header only declares the nested classes: destroying the
// unique_ptr members needs their full types.
CultivateComponent::CultivateComponent() = default;
CultivateComponent::~CultivateComponent() = default;

void CultivateComponent::OnInit() {
  theme = Param<WorldMap>(constructParams).value();
  btClean = At<CoolDownButton>("ButtonClean");
  cleanCost = CostLabel(*btClean->object());
  btUnlockAll = At<CoolDownButton>("ButtonUnlockAll");
  unlockAllCost = CostLabel(*btUnlockAll->object());
  transmit = At("Transmit");
  transmitBtn = At<CoolDownButton>("Transmit/Transmit");

  // The scene comes before the rest: the step groups and building panels are given objects out of
  // it, and the portal button calls it directly.
  theme3D = std::make_unique<Cultivate3DThemeItem>(theme);
  for (int group = 0; group < BuildProgress::kGroups; ++group) {
    buildProgressItems.push_back(
        std::make_unique<BuildProgress>(At(fmt::format("BuildItem{}", group)), theme,
                                        theme3D->GetBuildingObject(group), group, this));
  }
  btClean->onClick.Add(this, &CultivateComponent::OnClickClean);
  btUnlockAll->onClick.Add(this, &CultivateComponent::OnClickUnlockAll);
  transmitBtn->onClick.Add(theme3D.get(), &Cultivate3DThemeItem::OpenChangeThemeWindow);

  // All realms share one list of work slots, two each in theme order, so the realm with index 2
  // owns slots 4 and 5.
  build0Index = ConfigConst::GetThemeIndex(theme) * kSlotsPerRealm;
  build1Index = build0Index + 1;
  for (int i = 0; i < kSlotsPerRealm; ++i) {
    buildingInfo.push_back(std::make_unique<BuildingInfo>(At(fmt::format("BuildingInfo{}", i)),
                                                          build0Index + i,
                                                          theme3D->GetBuildingObject(i), theme));
  }
  if (theme == WorldMap::Ice) InitOpening();
}

void CultivateComponent::OnEnable(const UIParams& params) {
  UIWindowComponent::OnEnable(params);
  theme3D->SetActive(IsCurrent());
  rootGameObject->SetActive(IsCurrent());
  if (IsCurrent()) {
    RefreshSettings();
  } else {
    LeaveView();
  }
  EventCenter::UnRegisterAll(this);  // Every showing of the panel enables the current realm twice.
  // An enabled realm registers even when it isn't current. The panel's OnThemeChange calls
  // OnDisable on such a realm, and that takes it off again.
  EventCenter::Register(EventTypes::Clean, this, &CultivateComponent::ShowTutorialClean);
  EventCenter::Register(EventTypes::OpenAnimBegin, this, &CultivateComponent::ShowOpenAnim);
}

void CultivateComponent::OnDisable(const UIParams& params) {
  UIWindowComponent::OnDisable(params);
  theme3D->SetActive(false);
  LeaveView();
  EventCenter::UnRegisterAll(this);
}

void CultivateComponent::LeaveView() {
  for (const auto& building : buildingInfo) building->LeaveView();
}

void CultivateComponent::OnUpdate() {
  theme3D->OnUpdate();
  for (const auto& building : buildingInfo) building->Update();
}

// UIPanelCultivate calls this after its base class has handled the closing, so the scene is on
// again even if that pass turned it off.
void CultivateComponent::Active3DTheme() {
  if (IsCurrent()) theme3D->SetActive(true);
}

void CultivateComponent::RefreshSettings() {
  theme3D->Refresh();
  RefreshBuildProgress();
  RefreshBuildingInfo();
}

void CultivateComponent::RefreshBuildProgress() {
  const Progress& progress = cultivateProgress();
  // Until its lesson is over, the tutorial decides when the button shows.
  if (IsDone(Clean)) btClean->object()->SetActive(!progress.cleanFinished);
  cleanCost.Show(kCleanCostRow);
  for (const auto& group : buildProgressItems) group->Refresh();
  // The button shows while unlockedAll is exactly kAllBuilt. Paying moves it on to kLit, so the
  // refresh that follows hides the button. The first realm also needs the flag of its last step.
  btUnlockAll->object()->SetActive(progress.unlockedAll == Progress::kAllBuilt &&
                                   (theme != WorldMap::Ice || progress.unlockProgress.back()));
  transmit->SetActive(theme3D->IsPortalOpen());
  unlockAllCost.Show(kLightUpCostRow);
}

void CultivateComponent::RefreshBuildingInfo() {
  for (int i = 0; i < kSlotsPerRealm; ++i) {
    // A reference, so the assignment below changes the save itself.
    int& level = Player().cultivate.workingInfoList.at(build0Index + i).level;
    const bool built = cultivateProgress().unlockProgress.at(Progress::kFinishingSteps[i]);
    // Opens a slot once its finishing step is built: kLocked becomes 0, which the detail pop-up
    // shows as LV1. A level that has already left kLocked is kept, so repeated refreshes don't
    // reset it.
    if (built && level == BuildingInfo::kLocked) level = 0;
    buildingInfo[i]->Refresh();
  }
}

void CultivateComponent::OnClickClean() {
  PayRealmCost(kCleanCostRow, [this] {
    // The flag is set before the refresh because RefreshBuildProgress reads it to decide whether
    // the button still shows.
    cultivateProgress().cleanFinished = true;
    RefreshSettings();
    theme3D->PlayFullScreenEffect();
    ReportManager::Instance().BuildTemple(std::string(EnumName(theme)), "清理", 0, 1, 1);
  });
  if (!IsDone(Clean)) TutorialManager::Instance().SetTutorialCompleteForceByType(Clean, true);
  if (IsDone(LevelBase)) return;
  // The first unfinished lesson of GetOut, TempleInfo and LevelBase is asked for, one a click. The
  // last goes out as an event instead of a hint.
  if (!IsDone(GetOut)) {
    realm_guide::Tell(GetOut);
  } else if (!IsDone(TempleInfo)) {
    realm_guide::Tell(TempleInfo);
  } else {
    EventCenter::BroadCast(EventTypes::LevelBase);
  }
  btClean->object()->SetActive(false);
}

void CultivateComponent::OnClickUnlockAll() {
  PayRealmCost(kLightUpCostRow, [this] {
    // UIWindowWorld::IsUnlocked looks for this value on the realm before, so lighting up this
    // realm also opens the next card there.
    cultivateProgress().unlockedAll = Progress::kLit;
    RefreshSettings();
    theme3D->PlayFullScreenEffect();
    realm_guide::Tell(FirstBuildGate);
    CharacterSoundPlay::Instance().PlaySoundLightBuilding();
    ReportManager::Instance().BuildTemple(std::string(EnumName(theme)), "点亮", 0, 1, 1);
  });
}

void CultivateComponent::ShowTutorialClean() {
  // RefreshBuildProgress leaves the button alone until the Clean lesson is done, so it has to be
  // shown here. The highlight waits for GiveCoin as well.
  btClean->object()->SetActive(true);
  if (IsDone(GiveCoin)) realm_guide::PointAt(Clean, btClean);
}

bool CultivateComponent::IsCurrent() const { return theme == Player().CurrentCultivateTheme(); }

// Returns the save's own entry, so what the click handlers and the opening assign through it is
// kept there.
Progress& CultivateComponent::cultivateProgress() const {
  return SaveGame::_this->GetCultivateItem(theme);
}

}  // namespace lumora
