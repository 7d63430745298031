/*
 * Passes each switch on to what carries it out: lightning is a UI panel opened and closed by its
 * type, and hail is left to HailStoneGenerator. No state is kept here.
 */
#include "track/weather/bad_weather_manager.h"

#include "core/ui/ui_manager.h"
#include "track/weather/hail_stone_generator.h"

namespace lumora {

void BadWeatherManager::LightningEnable() {
  UIManager::Instance().OpenUIPanel(UIPanelType::BadWeatherLightning);
}

void BadWeatherManager::LightningDisable() {
  UIManager::Instance().CloseUIPanel(UIPanelType::BadWeatherLightning);
}

void BadWeatherManager::HailStoneEnable() { HailStoneGenerator::OnEnable(); }

void BadWeatherManager::HailStoneDisable() { HailStoneGenerator::OnDisable(); }

void BadWeatherManager::DisableAll() {
  LightningDisable();
  HailStoneDisable();
}

}  // namespace lumora
