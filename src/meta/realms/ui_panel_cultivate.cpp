#include "meta/realms/ui_panel_cultivate.h"

#include "core/event_center.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "meta/realms/cultivate_component.h"
#include "meta/realms/cultivate_manager.h"
#include "meta/realms/realm_guide.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using realm_guide::IsDone;

bool MayStartHint() {
  return Player().FinishTutorialLevel && !TutorialManager::Instance().IsInTutorialNow();
}

}  // namespace

LUMORA_SCREEN(UIPanelCultivate);

void UIPanelCultivate::OnInit() {
  for (int i = 0; i < kWorldCount; ++i) {
    const auto world = WorldMap(i);
    const Ref<Object> root = At(fmt::format("Cultivate{}", EnumName(world)));
    map2Cutivate[world] = AddComponent<CultivateComponent>(root, {world});
  }
}

// The current realm registers its listeners last, in the theme pass. So when the opening begins,
// this panel draws the realm whole before the component hides the controls and animates it.
void UIPanelCultivate::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  EventCenter::UnRegisterAll(this);  // The hub opens it again without closing it.
  EventCenter::Register(EventTypes::CultivateThemeChange, this, &UIPanelCultivate::OnThemeChange);
  EventCenter::Register(EventTypes::OpenAnimBegin, this, &UIPanelCultivate::RefreshOpenAnimTheme);
  CultivateManager::Instance().Refresh(false);
  OnThemeChange();
}

void UIPanelCultivate::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  EventCenter::UnRegisterAll(this);
  if (Param<bool>(params).value_or(true)) return;
  for (const auto& [world, component] : map2Cutivate) component->Active3DTheme();
}

void UIPanelCultivate::OnThemeChange() {
  for (const auto& [world, component] : map2Cutivate) {
    if (world != Player().CurrentCultivateTheme()) {
      component->OnDisable({});
      continue;
    }
    if (world == WorldMap::Jungle && MayStartHint()) {
      realm_guide::Tell(IsDone(FirstEnterJungle) ? ThemeChangeInfo : FirstEnterJungle);
    }
    component->OnEnable({});
    if (world == WorldMap::Ice && !IsDone(GiveCoin) && MayStartHint()) {
      RefreshOpenAnimTheme();
      realm_guide::Tell(GiveCoin);
    }
  }
}

void UIPanelCultivate::RefreshOpenAnimTheme() { map2Cutivate.at(WorldMap::Ice)->RefreshSettings(); }

}  // namespace lumora
