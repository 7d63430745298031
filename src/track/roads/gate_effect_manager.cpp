/*
 * Lists the gate's children on loading; each enabling then shows the child whose name equals that
 * of ThemeChangeManager's _nextMap and hides the others, so without a match none shows.
 */
#include "track/roads/gate_effect_manager.h"

#include "track/theme/theme_change_manager.h"

namespace lumora {

LUMORA_COMPONENT(GateEffectManager);

void GateEffectManager::OnLoaded() {
  _effectList.assign(object()->children().begin(), object()->children().end());
}

void GateEffectManager::OnEnable() { ChangeEffect(ThemeChangeManager::Instance()._nextMap); }

void GateEffectManager::ChangeEffect(WorldMap map) {
  for (const auto& effect : _effectList) effect->SetActive(effect->name == EnumName(map));
}

}  // namespace lumora
