// One realm's screen: clearing its rocks, building its steps, lighting it up, and its two working
// buildings. The first realm also plays the game's opening.
#pragma once

#include "core/ui/ui_window.h"
#include "data/config/world_map.h"
#include "data/save/save_game.h"
#include "engine/scene/routine.h"
#include "meta/realms/realm_cost.h"

namespace lumora {

class Animator;
class CoolDownButton;

class CultivateComponent : public UIWindowComponent {
 public:
  class BuildProgress;
  class BuildingInfo;
  class Cultivate3DThemeItem;

  CultivateComponent();
  ~CultivateComponent() override;

  // Its one construct parameter is its WorldMap.
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void RefreshSettings();
  void RefreshBuildProgress();
  void RefreshBuildingInfo();
  // Shows the scene without the controls, if this is the current realm.
  void Active3DTheme();

  void ShowTutorialClean();
  void ShowOpenAnim();

 private:
  void OnUpdate() override;
  void OnClickClean();
  void OnClickUnlockAll();
  void InitOpening();
  Routine WaitForAnimEnd();
  bool IsCurrent() const;
  // Its buttons are reported again when it comes back into view.
  void LeaveView();
  SaveGame::CultivateBuildProgressInfo& cultivateProgress() const;

  WorldMap theme = WorldMap::Ice;
  Ref<CoolDownButton> btClean, btUnlockAll, transmitBtn;
  CostLabel cleanCost, unlockAllCost;
  Ref<Object> transmit;
  std::unique_ptr<Cultivate3DThemeItem> theme3D;
  std::vector<std::unique_ptr<BuildProgress>> buildProgressItems;
  std::vector<std::unique_ptr<BuildingInfo>> buildingInfo;
  int build0Index = 0, build1Index = 0;  // Its two work slots.

  Ref<Animator> lightAnim, cameraAnim;
  Ref<Object> openAnimEffect;
};

}  // namespace lumora
