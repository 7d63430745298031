/*
 * Registers the lightning panel, which looks up its Animator when initialised.
 */
#include "track/weather/bad_weather_lightning.h"

#include "engine/animation/animator.h"

namespace lumora {

LUMORA_SCREEN(BadWeatherLightning);

void BadWeatherLightning::OnInit() { _burst = At<Animator>(""); }

}  // namespace lumora
